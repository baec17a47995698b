// SPDX-License-Identifier: GPL-3.0-or-later
// ludorine-scrabble: lists the candidates of the move search for a rack on a
// board, or scores one move.
//
//   ludorine-scrabble moves DICT BOARDFILE RACK [--variant classic|duplicate|problem] [--bag N]
//   ludorine-scrabble score DICT BOARDFILE "H 8 CAFE"
//
// Exit status: 0 done, 2 bad arguments, a dictionary that cannot be read or
// fails the structure check, bad board file, rack or move.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "boardgames/family/engine/letters.h"
#include "boardgames/family/engine/move_search.h"
#include "boardgames/family/engine/text.h"
#include "boardgames/scrabble/scrabble_rules.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_check.h"
#include "tools/scrabble/board_file.h"
#include "tools/standard_options.h"

namespace {

using namespace boardgame;

// Printed to standard error by Usage, and to standard output by AnswerStandardOption for -h and
// --help.
constexpr const char *kUsage =
    "Usage : ludorine-scrabble moves DICO PLATEAU TIRAGE [--variant classic|duplicate|problem] [--bag N]\n"
    "        ludorine-scrabble score DICO PLATEAU \"H 8 CAFE\"\n"
    "\n"
    "  moves   liste les coups possibles avec le tirage (de 1 à 8 lettres, '*' ou '?' pour un joker)\n"
    "  score   donne la valeur d'un coup : \"H 8 MOT\" horizontal depuis la ligne H, colonne 8,\n"
    "          \"8 H MOT\" vertical\n"
    "\n"
    "PLATEAU : 15 lignes de 15 caractères, '.' case vide, A-Z lettre posée, a-z joker\n"
    "\n" LUDORINE_STANDARD_OPTIONS_TEXT "\n"
    "Codes de sortie :\n"
    "  0   la commande a réussi\n"
    "  2   ligne de commande, plateau, tirage ou coup incorrect, ou dictionnaire illisible\n"
    "      ou qui n'est pas un dictionnaire\n";

int Usage()
{
    std::cerr << kUsage;
    return 2;
}

// Puts the tool's name in front of the message and returns 2, so a caller can return its result
// directly as the exit status.
int Fail(const std::string &message)
{
    std::cerr << "ludorine-scrabble : " << message << "\n";
    return 2;
}

// The dictionary, once it passed the structure check the program makes at
// start-up; otherwise null and the reason in `error`.
std::unique_ptr<TDictionnaire> OpenDictionary(const std::string &path, std::string &error)
{
    // With the error_code overload, is_regular_file does not throw on a path it cannot inspect; it
    // returns false, and that reads as a missing dictionary.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing)) {
        error = "Dictionnaire introuvable : « " + path + " ».";
        return nullptr;
    }
    // The structure check runs before the dictionary is opened, so a file that fails it is never
    // passed to TDictionnaire::Create.
    if (const DictionaryCheck check = CheckDictionaryFile(path); !check.Sound()) {
        error = DictionaryRefusalText(path, check);
        return nullptr;
    }
    auto dico = TDictionnaire::Create(path, 'R');
    // Passing the check does not guarantee the open succeeds, so IsOpen is tested as well.
    if (!dico->IsOpen()) {
        error = "Impossible d'ouvrir le dictionnaire « " + path + " ».";
        return nullptr;
    }
    return dico;
}

// The dictionary and the board named by the first two arguments.
struct Position {
    std::unique_ptr<TDictionnaire> dico;
    // Empty until LoadPosition has read the board; the callers dereference it only after
    // LoadPosition returned 0.
    std::optional<Grid> grid;
};

// 0 when both were read; otherwise the exit status after the message.
int LoadPosition(const std::vector<std::string> &args, Position &position)
{
    std::string error;
    // The dictionary is loaded before the board, so a bad dictionary is reported even when the
    // board file is bad too. args[0] and args[1] are indexed without a check: Moves and Score test
    // the argument count first.
    position.dico = OpenDictionary(args[0], error);
    if (!position.dico)
        return Fail(error);
    // The board size is fixed at 15, as the usage text states.
    position.grid = scrabble_tool::ReadBoardFile(args[1], 15, error);
    if (!position.grid)
        return Fail(error);
    return 0;
}

// Rack letters, '*' or '?' for a joker, at most 8 (a Duplicate draw).
bool ParseRack(const std::string &text, std::string &rack)
{
    rack.clear();
    for (const char c : text) {
        // Each character is upper-cased first, so "cafe*" gives CAFE plus a joker. Any other
        // character, a space included, rejects the whole rack, and an empty text leaves `rack`
        // empty and returns false.
        const char u = Upper(c);
        if (IsUpperLetter(u))
            rack += u;
        else if (c == '*' || c == '?')
            rack += kJoker;
        else
            return false;
    }
    return !rack.empty() && rack.size() <= 8;
}

int Moves(const std::vector<std::string> &args)
{
    // DICT, BOARDFILE and RACK are required; options can only follow them.
    if (args.size() < 3)
        return Usage();
    Variant variant = Variant::Classic;
    int bag = 100;
    // Options are read in pairs from the fourth argument. An option without its value, or any
    // other word, goes to Usage, and a repeated option keeps its last value.
    for (std::size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "--variant" && i + 1 < args.size()) {
            const std::string &v = args[++i];
            if (v == "classic")
                variant = Variant::Classic;
            else if (v == "duplicate")
                variant = Variant::Duplicate;
            else if (v == "problem")
                variant = Variant::Problem;
            else
                return Fail("variante inconnue '" + v + "'");
        } else if (args[i] == "--bag" && i + 1 < args.size()) {
            try {
                // stoi reads the leading digits and ignores the rest, so "12x" gives 12. Only text
                // with no leading number, or a number out of int range, throws and reaches the
                // catch.
                bag = std::stoi(args[++i]);
            } catch (...) {
                return Fail("--bag attend un nombre");
            }
        } else {
            return Usage();
        }
    }
    Position position;
    // The options are checked before any file is read; the rack is checked only after the
    // dictionary and board have loaded.
    if (const int failed = LoadPosition(args, position))
        return failed;
    auto &dico = position.dico;
    const auto &grid = position.grid;
    std::string rack;
    if (!ParseRack(args[2], rack))
        return Fail("tirage incorrect '" + args[2] + "' : de 1 à 8 lettres, '*' ou '?' pour un joker");
    MoveSearch search(*dico, scrabble::Rules());
    SearchOptions options;
    options.maxTiles = 7;
    options.variant = variant;
    options.bagSize = bag;
    // An empty board marks the search as an opening move.
    options.opening = grid->PlayedCount() == 0;
    // Each candidate goes on its own line, its text converted to UTF-8.
    for (const Tcoup &move : search.GenerateMoves(*grid, rack, options))
        std::cout << Utf8(move.Text()) << "\n";
    return 0;
}

int Score(const std::vector<std::string> &args)
{
    // Exactly DICT, BOARDFILE and the move are allowed; score takes no options.
    if (args.size() != 3)
        return Usage();
    Position position;
    if (const int failed = LoadPosition(args, position))
        return failed;
    const auto &grid = position.grid;
    // "H 8 CAFE" (across from row H, column 8) or "8 H CAFE" (down).
    std::vector<std::string> parts;
    std::string part;
    // The appended space flushes the last part, and runs of spaces produce no empty parts, so " H
    // 8 CAFE " still gives three parts.
    for (const char c : args[2] + " ") {
        if (c == ' ') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (parts.size() != 3)
        return Fail("coup incorrect '" + args[2] + "' : attendu \"H 8 MOT\" ou \"8 H MOT\"");
    // A single letter, in either case, gives its 1-based row ("h" gives 8); anything else gives 0,
    // which tells Score that the move starts with a column number.
    auto rowOf = [](const std::string &s) {
        return s.size() == 1 && IsUpperLetter(Upper(s[0])) ? Upper(s[0]) - 'A' + 1 : 0;
    };
    // Only one or two digits reach stoi here, so it cannot throw; anything else gives 0.
    auto numberOf = [](const std::string &s) {
        if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos)
            return 0;
        return std::stoi(s);
    };
    char dir = 'H';
    int row = rowOf(parts[0]);
    int col = numberOf(parts[1]);
    // The first part is not a letter, so the move is read as "8 H CAFE": column first, then row,
    // going down. For "H 8 CAFE" this branch is skipped, leaving row 8, col 8 and direction 'H'.
    if (row == 0) {
        dir = 'V';
        col = numberOf(parts[0]);
        row = rowOf(parts[1]);
    }
    if (!grid->Inside(col, row))
        return Fail(Utf8(ErrorMessage(10)));
    const std::string &word = parts[2];
    // Each letter is checked against its own square. The word must be letters only, stay on the
    // board, and agree with any tile already there; the comparison ignores case, so a board joker
    // 'a' matches a typed A.
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int c = col + StepCol(dir) * int(i);
        const int r = row + StepRow(dir) * int(i);
        if (!IsUpperLetter(Upper(word[i])))
            return Fail(Utf8(ErrorMessage(18, word)));
        if (!grid->Inside(c, r))
            return Fail(Utf8(ErrorMessage(11)));
        const Square &sq = grid->At(c, r);
        if (sq.HasTile() && Upper(sq.letter) != Upper(word[i]))
            return Fail(Utf8(ErrorMessage(11)));
    }
    // Board letters keep the case of the board: a played joker stays at 0.
    std::string played = word;
    // For example, with a joker 'a' on the second square, "CAFE" becomes "CaFE"; the letters on
    // empty squares keep the case they were typed in.
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Square &sq = grid->At(col + StepCol(dir) * int(i), row + StepRow(dir) * int(i));
        if (sq.HasTile())
            played[i] = sq.letter;
    }
    // Scored with the classic layout and scoring rules whatever the board file holds; only the
    // score is printed.
    const Tcoup move =
        Tcoup::Placement(0, played, dir, col, row, *grid, BoardLayout::Classic(), ScoringRules::Classic());
    std::cout << move.Score << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    // Standard options are answered only when they come first; everything after the command goes
    // to Moves or Score.
    if (const std::optional<int> status = AnswerStandardOption(command, kUsage, "ludorine-scrabble"))
        return *status;
    // The program name and the command are dropped, so args[0] is DICT.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "moves")
        return Moves(args);
    if (command == "score")
        return Score(args);
    return Usage();
}
