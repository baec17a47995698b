// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One board game played in turn (classic Scrabble, Wordy...): its seats
// (players, current player, random source, draw mode) and every action the
// game window turns mouse, keyboard and timer events into. It coordinates
// the parts that do the work on a shared GameState: the dealer, the tiles
// laid this turn, the validation of the human move, the move recorder and
// the saved record. What differs between the games is their GameRules and
// the virtuals a game overrides. Nothing here shows anything: questions go
// through callbacks, errors come back as codes (text.h gives their French
// messages).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boardgames/family/engine/board_layout.h"
#include "boardgames/family/engine/dealer.h"
#include "boardgames/family/engine/game_record.h"
#include "boardgames/family/engine/game_rules.h"
#include "boardgames/family/engine/game_state.h"
#include "boardgames/family/engine/grid.h"
#include "boardgames/family/engine/input_result.h"
#include "boardgames/family/engine/laid_tiles.h"
#include "boardgames/family/engine/letters.h"
#include "boardgames/family/engine/move.h"
#include "boardgames/family/engine/move_history.h"
#include "boardgames/family/engine/move_recorder.h"
#include "boardgames/family/engine/move_search.h"
#include "boardgames/family/engine/move_validator.h"
#include "boardgames/family/engine/racks.h"
#include "boardgames/family/engine/random.h"
#include "boardgames/family/engine/tile.h"
#include "boardgames/family/engine/tile_bag.h"
#include "boardgames/family/engine/tile_board.h"

namespace savefile {
class TypedWriter;
class TypedReader;
} // namespace savefile

namespace boardgame {

class BoardGame {
public:
    BoardGame(std::uint64_t seed, const GameRules &rules);
    BoardGame(const BoardGame &) = delete;
    BoardGame &operator=(const BoardGame &) = delete;
    virtual ~BoardGame() = default;

    Random random;
    DrawMode drawMode = DrawMode::Automatic;
    std::vector<PlayerInfo> Players; // players 1..N at indices 0..N-1
    int CurrentPlayer = 1;

    const GameRules &Rules() const { return *state_.rules; }
    const BoardLayout &Layout() const { return *state_.layout; }
    // Where the tiles are drawn; none: they keep their rectangles.
    void SetPlaces(const TilePlaces *places) { state_.places = places; }
    const TilePlaces *Places() const { return state_.places; }
    // The tile's target for its state and place.
    void Aim(TJeton *tile) { state_.Aim(tile); }
    int RackSize() const { return state_.rackSize; }
    int PlayerCount() const { return int(Players.size()); }
    const PlayerInfo &Player(int number) const { return Players[std::size_t(number - 1)]; }
    std::string PlayerName(int number) const { return state_.PlayerName(number); }
    void NextPlayer() { CurrentPlayer = CurrentPlayer >= PlayerCount() ? 1 : CurrentPlayer + 1; }

    // Containers.
    const std::vector<TJeton *> &Bag() const { return state_.bag.Tiles(); }
    int BagSize() const { return state_.bag.Size(); }
    TJeton *RackTile(int player, int slot) const { return state_.RackTile(player, slot); }
    // The top tile of a square (null when empty).
    TJeton *At(int col, int row) const { return state_.At(col, row); }
    // A tile of a square's stack by level (1: the top) and the stack's height.
    TJeton *StackTile(int col, int row, int level) const { return state_.StackTile(col, row, level); }
    int StackHeight(int col, int row) const { return state_.StackHeight(col, row); }
    // The highest played tile of a square and how many played tiles it holds
    // (a tile laid this turn may lie on top of them).
    TJeton *PlayedAt(int col, int row) const { return state_.PlayedAt(col, row); }
    int PlayedHeight(int col, int row) const { return state_.PlayedHeight(col, row); }
    std::vector<TJeton *> BoardTiles() const { return state_.board.AllTiles(); }
    const std::vector<std::unique_ptr<TJeton>> &Tiles() const { return state_.tiles; }
    const std::vector<std::unique_ptr<Tcoup>> &History() const { return state_.history.Moves(); }
    int MoveCount() const { return state_.history.Count(); }
    // Rack letters in slot order (a joker as its letter or '*').
    std::string RackText(int player) const { return state_.RackText(player); }
    // The rack for the search: a joker is always '*'.
    std::string RackLetters(int player) const { return state_.RackLetters(player); }

    // The board as the rules see it; with includePending, the tiles laid this
    // turn too.
    Grid Snapshot(bool includePending = true) const { return state_.Snapshot(includePending); }

    // Bag, draw, rack (the dealer).
    // History and board cleared, scores reset, new bag shuffled.
    virtual void NewGame() { dealer_.NewGame(); }
    void BuildBag() { dealer_.BuildBag(); }
    void ShuffleBag(bool thorough) { dealer_.ShuffleBag(thorough); }
    // Fills every empty rack slot of players 1..N.
    void DrawTiles(const DrawPrompt &prompt = {}) { dealer_.DrawTiles(prompt); }
    void DrawTilesFor(int player, const DrawPrompt &prompt = {}) { dealer_.DrawTilesFor(player, prompt); }
    void ShuffleRack(int player) { dealer_.ShuffleRack(player); }
    ExchangeCheck CheckExchange(const std::string &request) const { return dealer_.CheckExchange(request); }
    // Gives the checked tiles back and records the exchange.
    const Tcoup &ExecuteExchange(const ExchangeCheck &check) { return RecordMove(dealer_.Exchange(check)); }

    // Setting up a position (tests, tools): the first bag tile with the
    // letter ('*' or a lower-case letter for a joker) goes to a rack slot or
    // is played on a square with no move (on top of its stack when it may
    // cover it). False when the bag has none or the place is taken.
    bool TakeFromBag(char letter, int player, int slot) { return dealer_.TakeFromBag(letter, player, slot); }
    bool PlayFromBag(char letter, int col, int row) { return dealer_.PlayFromBag(letter, col, row); }
    // Every tile of the rack back to the bag.
    void EmptyRack(int player) { dealer_.EmptyRack(player); }

    // Mouse moves of the current turn (the tiles laid this turn).
    // Whether a tile of the current turn may be laid on a square: an empty
    // one, its own, or a played tile of another letter on a stack with room
    // (a tile laid this turn is never covered).
    bool CanPlace(const TJeton *tile, int col, int row) const { return laid_.CanPlace(tile, col, row); }
    // Lays a tile on a square when CanPlace allows it.
    bool PlaceTile(TJeton *tile, int col, int row) { return laid_.Place(tile, col, row); }
    // Takes a tile laid this turn off the top of its stack to be dragged
    // elsewhere (it keeps its rectangle; its state is OnRack); false for a
    // tile that is not the top of a stack laid this turn.
    bool LiftTile(TJeton *tile) { return laid_.Lift(tile); }
    // Sets every board tile's level and stack height and aims it (the lower
    // tiles jump to their place, the top glides); a tile laid this turn on a
    // tile of its own letter goes back to its rack.
    void NormaliseStacks() { laid_.NormaliseStacks(); }
    // Takes a tile laid this turn back to its rack slot.
    void ReturnToRack(TJeton *tile) { laid_.ReturnToRack(tile); }
    void ReturnPendingTiles() { laid_.ReturnPending(); }
    // After a refused move: the tiles laid this turn stay where they are,
    // back to their plain laid state; the others go to their places (tiles
    // taken out of the exchange area slide home).
    void ResumeTurn() { laid_.ResumeTurn(); }
    // Puts a tile of the current turn (on its rack or laid on the board) in
    // the exchange area; false when the bag holds fewer tiles than a rack,
    // the exchange then being impossible.
    bool PutInExchange(TJeton *tile) { return laid_.PutInExchange(tile); }
    // Exchanges the contents of two slots of a rack (either may be empty);
    // the tiles jump to their new slots at once.
    void SwapSlots(int player, int a, int b) { laid_.SwapSlots(player, a, b); }

    // The human move (the validator): exchange, pass or word.
    // dictionary: the words are looked up there; a missing one is confirmed
    // through `confirm` (null: every word is accepted).
    virtual InputResult ValidateInput(const InputFields &input, const TDictionnaire *dictionary,
                                      const Confirm &confirm)
    {
        return validator_.Validate(input, dictionary, confirm);
    }
    // The fields from the tiles laid this turn, with the provisional score.
    virtual InputFields ReadPlacedTiles();

    // Who the scoring sees for a player: the player, or a game's side.
    virtual int Side(int player) const { return player; }
    // A word move just scored on `grid` (the board with its tiles): a game's
    // own bonus is added here.
    virtual void Scored(Tcoup &move, const Grid &grid) const;
    // Candidates for a player's rack (tiles laid this turn go back first).
    std::vector<Tcoup> GenerateMoves(const MoveSearch &search, int player);
    // The candidates a computer chooses from: the search's when it finds a
    // word; otherwise the exchange of the whole rack when the game and the
    // bag allow one, else a pass (so that the game moves on and ends).
    std::vector<Tcoup> ComputerMoves(const MoveSearch &search, int player);
    // Whether the current rules and bag allow an exchange (the human's too).
    bool CanExchange() const;
    // The tiles the bag must hold for an exchange.
    static constexpr int kExchangeBagMinimum = Dealer::kExchangeBagMinimum;
    // A computer's choice by level among the candidates.
    virtual const Tcoup &PickComputerMove(const std::vector<Tcoup> &candidates, int level);
    // Records a candidate for the current player and moves its tiles.
    const Tcoup &PlayComputerMove(const Tcoup &candidate);

    // History (the move recorder).
    virtual const Tcoup &RecordMove(Tcoup move) { return recorder_.Record(std::move(move)); }
    // Records a word move made of the tiles the current player laid this
    // turn (the caller checked it) and fixes them on the board.
    const Tcoup &PlayLaidTiles(Tcoup move) { return recorder_.PlayLaidTiles(std::move(move)); }
    // "%s joue « %s »."
    std::string StatusText(const Tcoup &move) const { return recorder_.StatusText(move); }
    // "%d %s (%s)"
    std::string HistoryLine(const Tcoup &move) const { return recorder_.HistoryLine(move); }
    // The lines of the text export after the settings: here the board
    // picture, an empty line and a line per move; a game draws its own.
    virtual std::vector<std::string> ReportLines() const { return recorder_.ReportLines(); }
    // The lines the text export adds after ReportLines, `over` telling
    // whether the game has ended: none here.
    virtual std::vector<std::string> FinalLines(bool over) const;
    // "Scores finaux :" and a line per player from the best score down
    // ("1. Anne : 312 points"), in code-page bytes.
    std::vector<std::string> FinalScoreLines() const;
    // Over when the bag is empty and a rack too, or when every player just
    // passed with an empty bag (more than 10 moves played); and, bag or no
    // bag, when every player passed or exchanged in kScorelessRounds rounds
    // in a row.
    bool IsGameOver() const { return recorder_.IsGameOver(); }
    static constexpr int kScorelessRounds = MoveRecorder::kScorelessRounds;
    // The passes and exchanges that end the history (the end-of-game
    // adjustments after them left out).
    int ScorelessTurns() const { return recorder_.ScorelessTurns(); }
    virtual void ApplyEndOfGame() { recorder_.ApplyEndOfGame(); }
    std::string SquareDescription(int col, int row) const;

    // Saved-game payload between the game kind and the turn phase: move
    // counter, bag, history, board, racks, last move texts (the saved record).
    void Write(savefile::TypedWriter &out) const { record_.Write(out); }
    // Throws savefile::ReadError on a damaged payload, the game being then
    // empty. Players must hold the game's players: owners and moves are
    // checked against them (GameRecord::Read says what else).
    void Read(savefile::TypedReader &in) { record_.Read(in); }

protected:
    friend class GameRecord;
    // The players' part of the payload (their last move texts) and what a
    // game keeps after it (nothing here).
    virtual void WritePlayers(savefile::TypedWriter &out) const;
    virtual void ReadPlayers(savefile::TypedReader &in);
    // What a game saves right after the bag's size (nothing here).
    virtual void WriteHead(savefile::TypedWriter &) const {}
    virtual void ReadHead(savefile::TypedReader &) {}
    virtual void WriteTail(savefile::TypedWriter &) const {}
    virtual void ReadTail(savefile::TypedReader &) {}
    [[noreturn]] static void Refuse(const char *what);
    // Another board for the same tiles (a game whose board size is chosen):
    // the tiles on the board go back to the bag.
    void ChangeRules(const GameRules &rules) { state_.ChangeRules(rules); }

private:
    GameState state_;
    LaidTiles laid_;
    Dealer dealer_;
    MoveValidator validator_;
    MoveRecorder recorder_;
    GameRecord record_;
};

} // namespace boardgame
