// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dealer of a board game: a new game's bag built from the tile set and
// shuffled, the draw with its vowel/consonant balance (or by hand), the
// shuffle of a rack, the exchange of tiles, and the set-up of a position
// from the bag (tests, tools).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "boardgames/family/engine/game_state.h"
#include "boardgames/family/engine/laid_tiles.h"
#include "boardgames/family/engine/move.h"

namespace boardgame {

// The manual draw's text prompt: title, label, default answer; nullopt when
// cancelled. The window connects it to its dialog service (and switches the
// capital lock on before asking).
using DrawPrompt = std::function<std::optional<std::string>(
    const std::string &title, const std::string &label, const std::string &defaultAnswer)>;

struct ExchangeCheck {
    int code = 0; // 0: valid; otherwise 1 to 4
    std::string detail;
    std::vector<TJeton *> tiles; // matched, in matching order (error 4: the tiles to frame)
};

class Dealer {
public:
    Dealer(GameState &state, LaidTiles &laid) : state_(state), laid_(laid) {}

    // The tiles the bag must hold for an exchange.
    static constexpr int kExchangeBagMinimum = 7;

    // History and board cleared, scores reset, new bag shuffled.
    void NewGame();
    void BuildBag();
    void ShuffleBag(bool thorough);
    // Fills every empty rack slot of players 1..N.
    void DrawTiles(const DrawPrompt &prompt);
    void DrawTilesFor(int player, const DrawPrompt &prompt);
    void ShuffleRack(int player);
    ExchangeCheck CheckExchange(const std::string &request) const;
    // Gives the checked tiles back to the bag; the exchange to record.
    Tcoup Exchange(const ExchangeCheck &check);
    bool TakeFromBag(char letter, int player, int slot);
    bool PlayFromBag(char letter, int col, int row);
    void EmptyRack(int player);

private:
    // The manual draw of `empty` tiles (fewer when the bag holds fewer).
    void DrawChosen(int player, int empty, const DrawPrompt &prompt);

    GameState &state_;
    LaidTiles &laid_;
};

} // namespace boardgame
