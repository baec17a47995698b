// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/keyword/keyword_game.h"

#include <algorithm>

#include "boardgames/family/engine/placement_checks.h"
#include "boardgames/family/engine/text.h"
#include "boardgames/keyword/keyword_board.h"
#include "boardgames/keyword/keyword_key.h"
#include "boardgames/keyword/keyword_report.h"
#include "boardgames/keyword/keyword_rules.h"
#include "boardgames/keyword/keyword_validation.h"
#include "dictionary/dictionary.h"
#include "framework/savefile/typed_stream.h"

namespace keyword {

namespace {
// Key candidates and texts kept in a saved game: far more than a game draws.
constexpr std::size_t kMostCandidates = 1000;
} // namespace

// The layout is built once on first use and shared through Rules; the one square listed is J10,
// the middle of the cross.
const boardgame::BoardLayout &Layout()
{
    static const boardgame::BoardLayout layout(kBoardSize, SquareKinds(), {{10, 10}});
    return layout;
}

// The leading space lets callers append the name directly after a coordinate; neutral and unknown
// kinds give an empty string, with no space.
std::string SquareText(const boardgame::BoardLayout &layout, int col, int row)
{
    const std::string name = boardgame::CodePage(SquareName(layout.Code(col, row)));
    return name.empty() ? std::string() : " " + name;
}

const boardgame::GameRules &Rules()
{
    static const Scoring scoring;
    // The scoring object is a function-local static so the pointer stored in the rules stays
    // valid. The two opening starts are I10 going down and J9 going across, the first squares of
    // the cross's two arms.
    static const boardgame::GameRules rules = [] {
        boardgame::GameRules r;
        r.layout = &Layout();
        r.tileSet = boardgame::FrenchTileSet();
        r.scoring = &scoring;
        r.rackSize = kRackSize;
        r.exchangeAllowed = false;
        r.minFirstWord = 3;
        r.movesKeepRack = false;
        r.movesKeepKey = true;
        r.jokerValue = kTileValue;
        r.manualDrawOfTheLastTiles = true;
        r.questionTitle = boardgame::CodePage("La clé");
        r.squareText = &SquareText;
        r.readTile = &TJeton::Read;
        r.newTile = &TJeton::Make;
        r.openingStarts = {{'V', 10, 9}, {'H', 9, 10}};
        r.openingMinLength = 4;
        return r;
    }();
    return rules;
}

std::string Game::Key() const
{
    return CurrentKey(KeyCandidates, KeyIndex);
}

// A key is drawn at a new game and again each time a recorded move forms one; an empty candidate
// list is passed on as a count of zero.
void Game::DrawKey()
{
    KeyIndex = DrawKeyIndex(int(KeyCandidates.size()), random);
}

void Game::AssignColours()
{
    // Player 1's colour is drawn in 1..4, and the loop stops at the shorter of the players and the
    // colours, clearing each player's last move text.
    const std::vector<int> colours = PlayerColours(PlayerCount(), 1 + random.Below(4));
    for (int p = 0; p < PlayerCount() && p < int(colours.size()); ++p) {
        Players[std::size_t(p)].Colour = colours[std::size_t(p)];
        Players[std::size_t(p)].LastMoveText.clear();
    }
}

void Game::NewGame()
{
    MoveInfo.clear();
    BoardGame::NewGame();
    // Without a dictionary there are no candidates, and Key depends on CurrentKey for that case.
    KeyCandidates = dictionary_ != nullptr ? dictionary_->RandomWords(100, 3, 3) : std::vector<std::string>();
    DrawKey();
}

int Game::Side(int player) const
{
    return player >= 1 && player <= PlayerCount() ? Player(player).Colour : 0;
}

// Only squares already played are copied, so the move's own tiles are left out when CheckKey reads
// the key. The bonus is added only when it returns a non-empty word.
void Game::Scored(Tcoup &move, const boardgame::Grid &grid) const
{
    // The key is read on the board without the move's own tiles.
    boardgame::Grid before(grid.Size());
    for (int row = 1; row <= grid.Size(); ++row)
        for (int col = 1; col <= grid.Size(); ++col)
            if (grid.At(col, row).IsPlayed())
                before.At(col, row) = grid.At(col, row);
    move.KeyFormed = CheckKey(before, move, Key());
    if (!move.KeyFormed.empty())
        move.Score += kKeyBonus;
}

const Tcoup &Game::RecordMove(Tcoup move)
{
    // Scored has already read the old key when the move was built; the key is redrawn only after
    // the move is recorded, so the next move faces the new one.
    const Tcoup &recorded = BoardGame::RecordMove(std::move(move));
    if (!recorded.KeyFormed.empty())
        DrawKey();
    return recorded;
}

boardgame::InputFields Game::ReadPlacedTiles()
{
    boardgame::InputFields fields = BoardGame::ReadPlacedTiles();
    MoveInfo.clear();
    if (!fields.word.empty())
        MoveInfo = fields.coord1 + " " + fields.coord2 + " " + fields.word + " " + fields.score + " pts.";
    return fields;
}

boardgame::InputResult Game::ValidateInput(const boardgame::InputFields &, const TDictionnaire *dictionary,
                                           const boardgame::Confirm &confirm)
{
    boardgame::InputResult result;
    const int player = CurrentPlayer;
    std::vector<LaidTile> laid;
    // Each pending rack tile is marked Placed and dropped from the window's selection before
    // validation. A joker still without a letter is passed as '*', so ValidateLaid can report
    // kJokerWithoutLetter.
    for (int slot = 1; slot <= RackSize(); ++slot)
        if (TJeton *tile = static_cast<TJeton *>(RackTile(player, slot));
            tile != nullptr && tile->IsPending()) {
            tile->State = boardgame::Placed;
            if (const boardgame::TilePlaces *places = Places())
                places->Released(*tile);
            laid.push_back({tile->Col, tile->Row,
                            tile->IsJoker && tile->Letter == boardgame::kJoker ? '*' : tile->Letter});
        }
    const boardgame::Grid played = Snapshot(false);
    const LaidMove move = ValidateLaid(played, laid, played.PlayedCount() == 0);
    // With nothing laid, the turn passes only when a confirm callback exists and returns true;
    // otherwise the default result is returned and no move is recorded.
    if (move.code == kNothingLaid) {
        if (!confirm || !confirm(boardgame::CodePage("Voulez vous passer votre tour ?")))
            return result;
        result.move = &RecordMove(Tcoup::MakePass(player));
        result.outcome = boardgame::InputResult::Played;
        return result;
    }
    if (move.code != 0) {
        result.outcome = boardgame::InputResult::Error;
        result.code = move.code;
        result.text = ErrorText(move.code);
        if (move.code == kJokerWithoutLetter)
            if (boardgame::TJeton *joker = At(move.joker.col, move.joker.row))
                result.highlight.push_back(joker);
        return result;
    }
    // Each word missing from the dictionary needs its own confirmation; one refusal, or no confirm
    // callback, returns the default result with nothing played.
    for (const std::string &word : move.words)
        if (dictionary != nullptr && !dictionary->Contains(boardgame::UpperCase(word)) &&
            !(confirm &&
              confirm("Le mot " + word +
                      boardgame::CodePage(" ne figure pas dans le dictionnaire. Confirmez-vous ce mot ?"))))
            return result;
    const boardgame::Grid grid = Snapshot(true);
    // The placement is built on the snapshot that includes the laid tiles and scored by the
    // player's colour; Scored then adds the key bonus before the tiles are played.
    Tcoup placement = Tcoup::Placement(player, move.word, move.direction, move.col, move.row, grid, Layout(),
                                       *Rules().scoring, Side(player));
    Scored(placement, grid);
    result.move = &PlayLaidTiles(std::move(placement));
    result.outcome = boardgame::InputResult::Played;
    MoveInfo.clear();
    return result;
}

const Tcoup &Game::PickComputerMove(const std::vector<Tcoup> &candidates, int level)
{
    std::vector<bool> formsKey;
    for (const Tcoup &move : candidates)
        formsKey.push_back(!move.KeyFormed.empty());
    // formsKey runs parallel to candidates, and at() throws if the picked index falls outside
    // them.
    const Tcoup &chosen = candidates.at(keyword::PickComputerIndex(candidates, formsKey, level, random));
    MoveInfo = chosen.Text();
    return chosen;
}

void Game::ApplyEndOfGame()
{
    std::vector<std::string> racks;
    // The rack texts of players 1..PlayerCount are read before any end-of-game move is recorded.
    for (int p = 1; p <= PlayerCount(); ++p)
        racks.push_back(RackText(p));
    for (Tcoup &move : EndOfGameMoves(racks))
        RecordMove(std::move(move));
}

std::vector<std::string> Game::ReportLines() const
{
    return keyword::ReportLines(Snapshot(), History(), [this](int p) { return PlayerName(p); });
}

void Game::WritePlayers(savefile::TypedWriter &out) const
{
    out.WriteListBegin();
    for (const boardgame::PlayerInfo &p : Players) {
        out.WriteInteger(p.Colour);
        out.WriteString(p.LastMoveText);
    }
    out.WriteListEnd();
}

void Game::ReadPlayers(savefile::TypedReader &in)
{
    in.ReadListBegin();
    std::size_t count = 0;
    while (!in.EndOfList()) {
        const int colour = in.ReadInteger();
        std::string text = in.ReadString();
        // Each entry needs a colour in 1..4 and must fit in Players; the list must then hold
        // exactly one entry per player.
        if (count >= Players.size() || colour < 1 || colour > 4)
            Refuse("player colour");
        Players[count].Colour = colour;
        Players[count++].LastMoveText = std::move(text);
    }
    in.ReadListEnd();
    if (count != Players.size())
        Refuse("players");
}

// The order written here (candidate list, key index, MoveInfo) is the order ReadTail reads.
void Game::WriteTail(savefile::TypedWriter &out) const
{
    out.WriteListBegin();
    for (const std::string &word : KeyCandidates)
        out.WriteString(word);
    out.WriteListEnd();
    out.WriteInteger(KeyIndex);
    out.WriteString(MoveInfo);
}

void Game::ReadTail(savefile::TypedReader &in)
{
    KeyCandidates.clear();
    in.ReadListBegin();
    while (!in.EndOfList()) {
        std::string word = in.ReadString();
        // A candidate must be non-empty, at most 15 characters, with every character a letter once
        // upper-cased; the list may hold at most kMostCandidates words.
        if (KeyCandidates.size() >= kMostCandidates || word.empty() || word.size() > 15)
            Refuse("key candidates");
        for (const char c : word)
            if (!boardgame::IsUpperLetter(boardgame::Upper(c)))
                Refuse("key candidate letter");
        KeyCandidates.push_back(std::move(word));
    }
    in.ReadListEnd();
    KeyIndex = in.ReadInteger();
    // The index must point into the list, except that 0 is accepted when the list is empty.
    if (KeyIndex < 0 || (KeyIndex >= int(KeyCandidates.size()) && !(KeyIndex == 0 && KeyCandidates.empty())))
        Refuse("key index");
    MoveInfo = in.ReadString();
}

} // namespace keyword
