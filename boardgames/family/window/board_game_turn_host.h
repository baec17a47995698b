// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BoardGameTurnHost: what a board-game window does at each step of the turn
// driver (new game, configuration, deal, next player, the human's
// validation, the computer's search and move, the end of the game). The
// driver asks, the host answers through the window's game, settings and
// panels; the computer player's search is kept between its two steps.
#include <string>

#include "boardgames/family/engine/computer_player.h"
#include "boardgames/family/engine/turn_driver.h"

namespace boardgame_ui {

class BoardGameWindow;

class BoardGameTurnHost : public boardgame::TurnHost {
public:
    explicit BoardGameTurnHost(BoardGameWindow &window) : window_(window) {}

    std::int64_t Now() const override;
    void NewGame() override;
    bool Configure() override;
    void Deal() override;
    bool IsGameOver() override;
    void GameOverFound() override;
    void NextPlayer() override;
    void TurnChanged() override;
    void TurnStarting() override;
    bool CurrentIsHuman() override;
    void HumanThinking() override;
    bool ValidateHumanMove() override;
    void SearchComputerMove() override;
    bool PlayComputerMove() override;
    void EndOfGame() override;

private:
    // The engine's question to confirm a move, asked through the dialogs.
    boardgame::Confirm ConfirmHook() const;

    BoardGameWindow &window_;
    boardgame::ComputerPlayer computer_; // the computer's turn, searched then played
};

} // namespace boardgame_ui
