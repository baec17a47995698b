// SPDX-License-Identifier: GPL-3.0-or-later
// KeyWord's rules on a board built from the game's own table: the scoring
// by colour, the key word, the check of the laid tiles, the end of game,
// the computer's choice by level and the text report.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "boardgames/family/engine/text.h"
#include "boardgames/keyword/keyword_key.h"
#include "boardgames/keyword/keyword_report.h"
#include "boardgames/keyword/keyword_rules.h"
#include "boardgames/keyword/keyword_validation.h"

using namespace keyword;
using boardgame::Grid;
using boardgame::Tcoup;

namespace {

// Square codes, row A to S, columns 1 to 19.
const int kCodes[19][19] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 13, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 11, 2},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 1, 12, 1, 1, 1, 1, 1, 3, 2, 2, 2, 2, 2, 14, 2, 2, 2},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 1, 1, 1, 12, 1, 1, 1, 2, 2, 2, 2, 14, 2, 2, 2, 2, 2},
    {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 1, 1, 1, 1, 1, 14, 0, 0, 0, 13, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 1, 1, 1, 1, 0, 0, 0, 5, 0, 0, 0, 2, 2, 2, 2, 2, 2},
    {4, 1, 2, 3, 4, 1, 0, 0, 5, 5, 5, 0, 0, 3, 2, 1, 3, 3, 2},
    {4, 4, 4, 4, 4, 4, 0, 0, 0, 5, 0, 0, 0, 3, 3, 3, 3, 3, 3},
    {4, 4, 4, 4, 4, 4, 4, 11, 0, 0, 0, 12, 3, 3, 3, 3, 3, 3, 3},
    {4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3},
    {4, 4, 4, 4, 4, 13, 4, 4, 4, 4, 3, 3, 3, 11, 3, 3, 3, 3, 3},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {4, 4, 4, 13, 4, 4, 4, 4, 4, 2, 3, 3, 3, 3, 3, 11, 3, 3, 3},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {4, 12, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 14, 3},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
};

// Builds the layout once, on the first call, and every test shares it afterwards. The codes are
// copied row by row, row A first and each row from column 1 to 19. The five (col, row) pairs are
// the squares coded 5 in kCodes: I10, J9 to J11 and K10.
const boardgame::BoardLayout &Layout()
{
    static const boardgame::BoardLayout layout = [] {
        std::vector<int> codes;
        for (const auto &row : kCodes)
            codes.insert(codes.end(), std::begin(row), std::end(row));
        // The first word must cover one of these arms. J9 to J11 is the arm that the validation
        // tests lay on.
        return boardgame::BoardLayout(kBoardSize, codes, {{10, 9}, {9, 10}, {10, 10}, {11, 10}, {10, 11}});
    }();
    return layout;
}

// Rows by letter: Row('J') is 10.
constexpr int Row(char letter)
{
    // Row('A') is 1 and Row('S') is 19, which matches the 19 rows of kCodes.
    return letter - 'A' + 1;
}

// Plays `word` on the grid from (col, row) in direction dir.
void PlayWord(Grid &grid, int col, int row, char dir, const std::string &word)
{
    // Each letter is placed as a played tile. The position then moves one step along dir, so 'H'
    // walks the columns and 'V' walks the rows.
    for (const char letter : word) {
        grid.Play(col, row, letter);
        col += boardgame::StepCol(dir);
        row += boardgame::StepRow(dir);
    }
}

// Builds a word move from the direction letter ('H' or 'V') and its first square. Every other
// field of the move keeps its default.
Tcoup Word(char dir, int col, int row, const std::string &word)
{
    Tcoup move;
    move.Kind = dir;
    move.Col = col;
    move.Row = row;
    move.Word = word;
    return move;
}

// Takes the row letter first, as the game writes squares such as J10, but LaidTile holds the
// column before the row.
LaidTile At(char row, int col, char letter)
{
    return {col, Row(row), letter};
}

// The indices a computer of `level` picks over 400 seeds.
std::set<std::size_t> Picks(std::size_t count, const std::vector<std::size_t> &keyAt, int level)
{
    // Every candidate is the same word, so only the forms flags tell them apart. Any difference
    // between the picks therefore comes from the level, the key and the seed.
    const std::vector<Tcoup> candidates(count, Word('H', 1, 1, "MOT"));
    std::vector<bool> forms(count, false);
    // Marks the candidates that form the key word. Every index in keyAt must be below count.
    for (const std::size_t i : keyAt)
        forms[i] = true;
    std::set<std::size_t> picks;
    // Each seed from 1 to 400 gets a fresh source. The returned set is therefore every index the
    // level can reach, not how often each one comes up.
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        boardgame::Random random(seed);
        picks.insert(PickComputerIndex(candidates, forms, level, random));
    }
    return picks;
}

} // namespace

TEST(KeyWordScoring, LaidLettersScoreByTheirSquareAndTheMoversColour)
{
    const Grid empty(kBoardSize);
    // Row B from column 16: blue, blue, red key, blue.
    EXPECT_EQ(ScoreMove(empty, Layout(), 16, Row('B'), 'H', "ABCD", kRed), 5 + 5 + 50 + 5);
    // Row B, columns 16 to 19, is coded 2, 2, 11, 2. A blue mover scores 10 on each blue square
    // and 25 on the red key square, which is another colour's key.
    EXPECT_EQ(ScoreMove(empty, Layout(), 16, Row('B'), 'H', "ABCD", kBlue), 10 + 10 + 25 + 10);
    // A1 is coded 1, a red square, so a red mover scores 10 for the single letter.
    EXPECT_EQ(ScoreMove(empty, Layout(), 1, Row('A'), 'H', "A", kRed), 10);
    EXPECT_EQ(ScoreMove(empty, Layout(), 16, Row('D'), 'H', "A", kRed), 25); // green key
    // The green key square (code 14) is worth 50 to green and 25 to any other colour.
    EXPECT_EQ(ScoreMove(empty, Layout(), 16, Row('D'), 'H', "A", kGreen), 50);
    // The cross and the neutral centre belong to nobody; down column 1 from I: red, green, green.
    EXPECT_EQ(ScoreMove(empty, Layout(), 9, Row('J'), 'H', "CLE", kRed), 15);
    EXPECT_EQ(ScoreMove(empty, Layout(), 1, Row('I'), 'V', "ABC", kGreen), 5 + 10 + 10);
    // Past the edge the word scores nothing.
    EXPECT_EQ(ScoreMove(empty, Layout(), 18, Row('A'), 'H', "ABC", kBlue), 0);
    // The word would need rows R, S and a twentieth row, which is off the board. The whole word
    // then scores 0, not just the missing letter. The same holds for ABC from A18 across.
    EXPECT_EQ(ScoreMove(empty, Layout(), 1, Row('R'), 'V', "ABC", kGreen), 0);

    // The Scoring object must give the same result as ScoreMove for each colour. The loop relies
    // on the colours being consecutive integers from kRed to kGreen.
    const Scoring scoring;
    for (int colour = kRed; colour <= kGreen; ++colour)
        EXPECT_EQ(scoring.WordScore(empty, Layout(), 16, Row('B'), 'H', "ABCD", colour),
                  ScoreMove(empty, Layout(), 16, Row('B'), 'H', "ABCD", colour));
    // Every letter, including a joker's lowercase letter and the bare '*', is worth the same 5.
    // Only the square and the colour change a letter's points.
    for (const char letter : std::string("AKZz*"))
        EXPECT_EQ(scoring.letterValue(letter), 5) << letter;
    // Laying every tile of the rack earns no extra bonus.
    EXPECT_EQ(scoring.bingoBonus, 0);
}

TEST(KeyWordScoring, PlayedLettersAndCrossWordsScoreNothing)
{
    Grid grid(kBoardSize);
    grid.Play(18, Row('B'), 'C');
    // The C already on the red key square is not the move's own. Only A, B and D are scored, on
    // blue squares at 5 each for red, so the 50 of the key square is lost.
    EXPECT_EQ(ScoreMove(grid, Layout(), 16, Row('B'), 'H', "ABCD", kRed), 15);
    // A tile laid this turn is the move's own.
    grid.At(19, Row('B')) = {'D', boardgame::SquareState::Pending, false};
    // A Pending tile counts as laid this turn. The score stays 15, just as when D was still to be
    // laid.
    EXPECT_EQ(ScoreMove(grid, Layout(), 16, Row('B'), 'H', "ABCD", kRed), 15);
    Grid crossed(kBoardSize);
    PlayWord(crossed, 1, Row('C'), 'H', "ABC");
    PlayWord(crossed, 1, Row('E'), 'H', "DEF");
    // XYZ on row D forms AXD, BYE and CZF downwards, yet only its three letters count. They sit on
    // red squares (codes 1, 1, 1) at 10 each, which gives 30.
    EXPECT_EQ(ScoreMove(crossed, Layout(), 1, Row('D'), 'H', "XYZ", kRed), 30);
}

TEST(KeyWordKey, FormedAsTheMainWordOrAPerpendicularWord)
{
    Grid before(kBoardSize);
    // The key is matched without regard to case, and the key found comes back in uppercase. The
    // down word covers I10 to K10.
    EXPECT_EQ(CheckKey(before, Word('V', 10, Row('I'), "cLe"), "cle"), "CLE");
    // Only the exact key counts: CLEF holds CLE but does not form it.
    EXPECT_EQ(CheckKey(before, Word('H', 9, Row('J'), "CLEF"), "CLE"), "");
    // With no key drawn, no word is a key.
    EXPECT_EQ(CheckKey(before, Word('H', 9, Row('J'), "CLE"), ""), "");
    // A penalty move has no word on the board, so it never forms the key.
    EXPECT_EQ(CheckKey(before, Tcoup::MakePenalty(1, "C L E ", -15), "CLE"), "");

    before.Play(5, Row('D'), 'C');
    before.Play(5, Row('F'), 'E');
    // ALU across row E puts its L (or a joker's l) between C and E.
    EXPECT_EQ(CheckKey(before, Word('H', 4, Row('E'), "ALU"), "CLE"), "CLE");
    EXPECT_EQ(CheckKey(before, Word('H', 5, Row('E'), "lU"), "CLE"), "CLE");
    EXPECT_EQ(CheckKey(before, Word('H', 4, Row('E'), "ALU"), "OUI"), "");
    // Starting at column 6, ALU puts no letter in column 5, so the C and the E stay apart.
    EXPECT_EQ(CheckKey(before, Word('H', 6, Row('E'), "ALU"), "CLE"), "");
    before.Play(5, Row('G'), 'S'); // CLES is not CLE
    // The whole perpendicular word must equal the key. With S below E it reads CLES, so nothing is
    // formed.
    EXPECT_EQ(CheckKey(before, Word('H', 4, Row('E'), "ALU"), "CLE"), "");
}

TEST(KeyWordKey, KeyBonusComesOnTopOfTheLaidLettersOnly)
{
    Grid before(kBoardSize);
    PlayWord(before, 9, Row('J'), 'H', "CLE");
    // UN under the E of CLE forms EU downwards: 5 + 5, no cross-word points, 50 for the key.
    const Tcoup un = Word('H', 11, Row('K'), "UN");
    // U lands on K11 under the E of CLE and N on K12. Both squares are coded 0, so red scores 5 +
    // 5, and EU as the key adds 50.
    const KeyedScore keyed = ScoreWithKey(before, Layout(), un, kRed, "EU");
    EXPECT_EQ(keyed.score, 60);
    EXPECT_EQ(keyed.keyFormed, "EU");
    EXPECT_EQ(ScoreWithKey(before, Layout(), un, kRed, "OUI").score, 10);
    // A bonus, penalty or pass keeps its own score whatever the key, because only a word on the
    // board can form it.
    EXPECT_EQ(ScoreWithKey(before, Layout(), Tcoup::MakeBonus(1, 85), kRed, "EU").score, 85);
    EXPECT_EQ(ScoreWithKey(before, Layout(), Tcoup::MakePenalty(1, "A B ", -10), kRed, "EU").score, -10);
    EXPECT_EQ(ScoreWithKey(before, Layout(), Tcoup::MakePass(1), kRed, "EU").score, 0);
}

TEST(KeyWordKey, DrawnIndexStaysInsideTheCandidatesAndNoneMeansNoKey)
{
    boardgame::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(DrawKeyIndex(5, random));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    // A count of zero or below gives index 0 rather than failing.
    EXPECT_EQ(DrawKeyIndex(0, random), 0);
    EXPECT_EQ(DrawKeyIndex(-3, random), 0);

    const std::vector<std::string> words = {"cle", "OUI"};
    // CurrentKey uppercases the stored word, and an index outside the list gives an empty key.
    EXPECT_EQ(CurrentKey(words, 0), "CLE");
    EXPECT_EQ(CurrentKey(words, 2), "");
    EXPECT_EQ(CurrentKey(words, -1), "");
    // With no candidates, the index 0 drawn for an empty list still yields no key, so no move can
    // earn the key bonus.
    const std::string none = CurrentKey({}, DrawKeyIndex(0, random));
    EXPECT_EQ(none, "");
    EXPECT_EQ(CheckKey(Grid(kBoardSize), Word('H', 9, Row('J'), "CLE"), none), "");
}

TEST(KeyWordEndOfGame, GoingOutEarnsTheTilesLeftElseFivePerTileIsLost)
{
    // Player 2 is the first with an empty rack and takes the only bonus move: 50 plus 5 for each
    // of the 7 tiles left (ABC and DEFG), which is 85. Player 4's rack is empty too, but gets
    // nothing, and no penalties follow.
    const std::vector<Tcoup> out = EndOfGameMoves({"ABC", "", "DEFG", ""});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].Kind, boardgame::Bonus);
    EXPECT_EQ(out[0].Player, 2);
    EXPECT_EQ(out[0].Text(), "Bonus  85 pts.");
    // Empty slots shown as spaces are not tiles.
    EXPECT_EQ(EndOfGameMoves({"A B", "  "}).at(0).Score, 60);

    // With nobody out, each player gets a penalty of 5 per tile, a bare joker '*' included. The
    // tiles are written apart with spaces, as in "C * D E" for -20.
    const std::vector<Tcoup> stuck = EndOfGameMoves({"AB", "C*DE"});
    ASSERT_EQ(stuck.size(), 2u);
    EXPECT_EQ(stuck[0].Text(), "Penalit\xE9 A B -10 pts.");
    EXPECT_EQ(stuck[1].Player, 2);
    EXPECT_EQ(stuck[1].Score, -20);
    EXPECT_EQ(stuck[1].Word, "C * D E");
}

TEST(KeyWordComputer, KeyFormingCandidateInsideTheWindowIsPreferred)
{
    // Level 5 picks index 0 on every seed, although candidate 3 forms the key.
    EXPECT_EQ(Picks(50, {3}, 5), (std::set<std::size_t>{0}));
    // The last candidate of each level's window; a later one is ignored.
    const std::size_t lastInWindow[5] = {0, 199, 32, 16, 8};
    for (int level = 1; level <= 4; ++level) {
        const std::size_t at = lastInWindow[level];
        EXPECT_EQ(Picks(200, {at, std::min<std::size_t>(at + 1, 199)}, level), (std::set<std::size_t>{at}))
            << "level " << level;
    }
    // With two key-forming candidates in level 4's window, the earlier one (2) wins over the later
    // one (6).
    EXPECT_EQ(Picks(200, {6, 2}, 4), (std::set<std::size_t>{2}));
}

TEST(KeyWordComputer, WithoutAKeyInTheWindowTheLevelPicksAtRandomInItsRange)
{
    // Each level's random range is half the last index of its window, for example level 4 picks
    // among 0 to 3 while its window ends at 8.
    const std::size_t range[5] = {0, 32, 16, 8, 4};
    for (int level = 2; level <= 4; ++level) {
        // The key sits at 2 × range + 1, one place past the window, for example 9 for level 4. It
        // is ignored, and the level falls back to a random pick.
        const std::set<std::size_t> picks = Picks(200, {2 * range[level] + 1}, level);
        EXPECT_LT(*picks.rbegin(), range[level]) << "level " << level;
        // The largest pick stays below range and the set has range members, so every index from 0
        // to range - 1 is reached.
        EXPECT_EQ(picks.size(), range[level]) << "level " << level;
    }
    EXPECT_EQ(Picks(200, {}, 1).size(), 32u);
    // With fewer candidates than level 2's range of 16, the picks stop at the last candidate.
    EXPECT_EQ(Picks(3, {}, 2), (std::set<std::size_t>{0, 1, 2}));
    boardgame::Random random(1);
    // An empty candidate list gives index 0.
    EXPECT_EQ(PickComputerIndex({}, {}, 1, random), 0u);
}

TEST(KeyWordValidation, FirstMoveNeedsThreeTilesOnAFullArmOfTheCross)
{
    const Grid empty(kBoardSize);
    EXPECT_EQ(ValidateLaid(empty, {}, true).code, kNothingLaid);
    // A first move needs at least three tiles. This check comes before the one on the arm of the
    // cross.
    EXPECT_EQ(ValidateLaid(empty, {At('J', 10, 'L'), At('J', 11, 'E')}, true).code, kFirstWordTooShort);
    // J8 to J10 covers only J9 and J10 of the arm J9 to J11, so the arm is not full.
    EXPECT_EQ(ValidateLaid(empty, {At('J', 8, 'C'), At('J', 9, 'L'), At('J', 10, 'E')}, true).code,
              kCrossArmNotCovered);
    // A joker without a letter is reported before anything else, and selected.
    const LaidMove joker = ValidateLaid(empty, {At('J', 10, 'L'), At('J', 11, '*')}, true);
    EXPECT_EQ(joker.code, kJokerWithoutLetter);
    EXPECT_EQ(joker.joker, (boardgame::SquarePos{11, Row('J')}));

    // The tiles are given out of order. The move is read from its topmost square, I10, downwards,
    // and CLE is the only word it forms.
    const LaidMove down = ValidateLaid(empty, {At('K', 10, 'E'), At('I', 10, 'C'), At('J', 10, 'L')}, true);
    EXPECT_EQ(down.code, 0);
    EXPECT_EQ(down.direction, 'V');
    EXPECT_EQ(boardgame::SquarePos(down.col, down.row), (boardgame::SquarePos{10, Row('I')}));
    EXPECT_EQ(down.words, (std::vector<std::string>{"CLE"}));
    // A longer word passes if it covers a whole arm: SOcLE runs from J7 to J11. The joker's
    // lowercase c is kept in the word.
    const LaidMove across = ValidateLaid(
        empty, {At('J', 11, 'E'), At('J', 7, 'S'), At('J', 9, 'c'), At('J', 10, 'L'), At('J', 8, 'O')}, true);
    EXPECT_EQ(across.code, 0);
    EXPECT_EQ(across.direction, 'H');
    EXPECT_EQ(across.col, 7);
    EXPECT_EQ(across.word, "SOcLE");
}

TEST(KeyWordValidation, LaterMovesMustTouchThePlayedWords)
{
    Grid played(kBoardSize);
    PlayWord(played, 9, Row('J'), 'H', "CLE");
    // Tiles on A1 and A2 share no side with the played CLE.
    EXPECT_EQ(ValidateLaid(played, {At('A', 1, 'O'), At('A', 2, 'U')}, false).code, kNotConnected);
    // A corner is not a contact.
    EXPECT_EQ(ValidateLaid(played, {At('K', 12, 'U'), At('K', 13, 'N')}, false).code, kNotConnected);

    // F and S extend CLE, so the word starts at the played C in column 9 and not at the first laid
    // tile.
    const LaidMove extended = ValidateLaid(played, {At('J', 13, 'S'), At('J', 12, 'F')}, false);
    EXPECT_EQ(extended.code, 0);
    EXPECT_EQ(extended.col, 9);
    EXPECT_EQ(extended.words, (std::vector<std::string>{"CLEFS"}));
    const LaidMove beside = ValidateLaid(played, {At('K', 11, 'U'), At('K', 12, 'N')}, false);
    EXPECT_EQ(beside.code, 0);
    // The main word UN comes first, then the cross word EU that it forms under the E of CLE.
    EXPECT_EQ(beside.words, (std::vector<std::string>{"UN", "EU"}));
    // One tile under E reads down through it.
    const LaidMove single = ValidateLaid(played, {At('K', 11, 'T')}, false);
    EXPECT_EQ(single.code, 0);
    EXPECT_EQ(single.direction, 'V');
    EXPECT_EQ(single.row, Row('J'));
    EXPECT_EQ(single.word, "ET");
}

TEST(KeyWordValidation, TilesOutsideOneWordAreRefused)
{
    const Grid empty(kBoardSize);
    // I10, J10 and J11 form an L and lie on no single line.
    EXPECT_EQ(ValidateLaid(empty, {At('I', 10, 'C'), At('J', 10, 'L'), At('J', 11, 'E')}, true).code,
              kNotAligned);
    // J11 stays empty between L and E, so the tiles do not make one word.
    EXPECT_EQ(ValidateLaid(empty, {At('J', 9, 'C'), At('J', 10, 'L'), At('J', 12, 'E')}, true).code,
              kNotAligned); // a gap
    Grid played(kBoardSize);
    PlayWord(played, 9, Row('J'), 'H', "CLE");
    EXPECT_EQ(ValidateLaid(played, {At('K', 11, 'T'), At('I', 12, 'A')}, false).code, kNotAligned);
    // J9 already holds the C of CLE.
    EXPECT_EQ(ValidateLaid(played, {At('J', 9, 'A')}, false).code, kNotAligned);
    // Column 20 lies off the board, and that is reported as kNotAligned as well.
    EXPECT_EQ(ValidateLaid(played, {{20, 1, 'A'}}, false).code, kNotAligned);
}

TEST(KeyWordValidation, MessagesInTheCodePage)
{
    // The texts are in the single-byte code page. A hex escape takes in every hex digit that
    // follows it, so "\xE9" is closed and "es" starts a new literal, or the e would join the
    // escape.
    EXPECT_EQ(ErrorText(kFirstWordTooShort), "Le premier mot plac\xE9 doit avoir au moins 3 lettres !");
    EXPECT_EQ(ErrorText(kCrossArmNotCovered), "Les trois premi\xE8res lettres du premier mot doivent \xEAtre "
                                              "plac\xE9"
                                              "es sur la croix centrales");
    EXPECT_EQ(ErrorText(kNotConnected), "Chaque mot pos\xE9 doit \xEAtre raccord\xE9 \xE0 un mot existant !");
    EXPECT_EQ(ErrorText(kJokerWithoutLetter), "Vous devez indiquez quelles sont les lettres remplac\xE9"
                                              "es parles jokers.");
    EXPECT_EQ(ErrorText(kNotAligned).substr(0, 25), "Les lettres pos\xE9"
                                                    "es lors d");
    // Both kNothingLaid and a code outside the listed ones give an empty text.
    EXPECT_EQ(ErrorText(kNothingLaid), "");
    EXPECT_EQ(ErrorText(5), "");
}

TEST(KeyWordReport, BoardPictureMovesAndClosingLine)
{
    Grid grid(kBoardSize);
    // The lowercase e stands for a joker and appears lowercase in the board picture.
    PlayWord(grid, 9, Row('J'), 'H', "CLe");
    std::vector<std::unique_ptr<Tcoup>> moves;
    moves.push_back(std::make_unique<Tcoup>(Word('H', 9, Row('J'), "CLe")));
    moves.back()->Player = 1;
    moves.back()->Score = 15;
    moves.back()->MoveNumber = 1;
    moves.push_back(std::make_unique<Tcoup>(Tcoup::MakeBonus(2, 85)));
    moves.back()->MoveNumber = 2;
    const std::vector<std::string> names = {"Anne", "Ordinateur"};

    const std::vector<std::string> lines =
        ReportLines(grid, moves, [&names](int player) { return names[std::size_t(player - 1)]; });
    // There are 27 lines: a first line, a rule, the rows A to S (row r on line r + 1), a rule, the
    // column numbers, a blank line, one line per move and a closing blank line.
    ASSERT_EQ(lines.size(), 27u);
    // Five spaces of margin, then two characters for each of the 19 columns.
    const std::string rule = "     " + std::string(38, '_');
    EXPECT_EQ(lines[1], rule);
    EXPECT_EQ(lines[21], rule);
    // Each square is shown as its letter, or '-' when empty, followed by '|'.
    EXPECT_EQ(lines[Row('J') + 1], "  J  |-|-|-|-|-|-|-|-|C|L|e|-|-|-|-|-|-|-|-|");
    EXPECT_EQ(lines[20].substr(0, 6), "  S  |");
    // The column numbers show only their last digit, so columns 10 to 19 read 0 to 9.
    EXPECT_EQ(lines[22], "      1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 ");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 23, lines.end()),
              (std::vector<std::string>{"", "1 Anne J 9 CLe 15 pts.", "2 Ordinateur Bonus  85 pts.", ""}));
}
