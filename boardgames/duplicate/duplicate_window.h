// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFDuplic: the window of a Duplicate Scrabble game. Every player plays the
// same draw on the same board; the best proposal goes on the board and each
// player scores his own. The rules are the engine's (duplicate::DuplicateGame):
// the tick (the caret blink period) runs the configuration, the search and
// the computer proposals; the window draws the board, the draw, the bag, the
// player table and the history, turns the player's typing and clicks into
// engine calls and the engine's codes into French messages.
#include <functional>
#include <memory>
#include <QStringList>

#include "boardgames/duplicate/duplicate_game.h"
#include "boardgames/family/window/game_hooks.h"
#include "framework/widgets/game_window.h"

class QAction;
class QLabel;
class QMenu;
class TDictionnaire;
class TFconfig;

namespace boardgame_ui {
class BoardView;
class ListPanel;
} // namespace boardgame_ui
namespace duplicate_ui {
class DuplicateBagPanel;
class DuplicateFile;
class DuplicateRefresh;
class DuplicateDrawPanel;
class DuplicatePlayersPanel;
struct ProposalFields;
} // namespace duplicate_ui

class TFDuplic : public TFLudorine, public boardgame_ui::GameHooks {
    Q_OBJECT
public:
    // dictionaryFile: the dictionary the window opens read only; empty for
    // the main window's.
    explicit TFDuplic(QWidget *parent = nullptr, const QString &dictionaryFile = QString());
    ~TFDuplic() override;

    static constexpr GameKindCode kGameKind = GameKindCode::Duplicate;
    // The caret blink period of the desktop: the pace of the window's tick.
    static int TickPeriod();

    // The settings dialog must be shown at the next tick.
    bool PendingConfiguration() const { return pendingConfiguration_; }

    duplicate::DuplicateGame &Game() { return *game_; }
    const duplicate::DuplicateGame &Game() const { return *game_; }
    TFconfig &Config() const { return *config_; }

    // --- Panels.
    QLabel *BoardStatus() const { return boardStatus_; } // the status line of "Plateau"
    boardgame_ui::BoardView *Board() const { return board_; }
    duplicate_ui::DuplicateDrawPanel *DrawPanel() const { return drawPanel_; } // "Tirage"
    duplicate_ui::DuplicatePlayersPanel *Players() const { return players_; }  // "Joueurs"
    duplicate_ui::DuplicateBagPanel *BagPanel() const { return bagPanel_; }    // "Masse"
    boardgame_ui::ListPanel *HistoryPanel() const { return historyPanel_; }    // "Historique"
    boardgame_ui::ListPanel *Proposals() const { return proposals_; }          // "Coups possibles"
    QMenu *Menu() const { return menu_; }
    QAction *MnouvellePartie() const { return mnouvellePartie_; }
    QAction *Mhisto() const { return mhisto_; }
    QAction *mprop() const { return mprop_; }
    QAction *Mchanger() const { return mchanger_; }

    // --- Commands.
    void NouvellePartie(); // Ctrl+N
    void ToggleHistory();  // Ctrl+H
    void ShowProposals();  // "Proposer un coup"
    void ChangeLetters();  // "Changer les lettres..."
    void Validate();       // "Valider": the end of the turn
    void SubmitProposal(); // "Ok"
    void SelectPlayer(int number);

    // One tick of the timer.
    void TempoTimer();
    // The end of the game: the winner, or the players tied at the top
    // named together.
    QString VictoryText() const;

    // --- The seven operations of a game window.
    bool LoadGame(savefile::TypedReader &reader, const QString &fileName) override;
    void SaveGame(savefile::TypedWriter &writer) override;
    void ExportText(QTextStream &out) override;
    void ExportPicture(QIODevice &out, int kind) override;
    void ShowHelp() override;
    void PrintPage(int target, PageCanvas &canvas) override;
    QMenu *GameMenu() override { return menu_; }
    void FormClose() override;
    QSize sizeHint() const override { return QSize(1100, 700); }

protected:
    void Tick() override { TempoTimer(); }

private:
    // The parts work on the window's state.
    friend class duplicate_ui::DuplicateFile;
    friend class duplicate_ui::DuplicateRefresh;

    void BuildMenu();
    void BuildPanels();
    void Configure();
    void AfterEndTurn(const duplicate::EndTurnResult &result);
    void ShowEnd();
    void ScoresToSettings();
    std::vector<boardgame::PlayerInfo> PlayersFromSettings() const;
    void ConnectHooks();
    void ShowFields(const duplicate::ProposalFields &fields);
    void ProposalEdited(const duplicate_ui::ProposalFields &fields);
    void SquareClicked(int col, int row);
    void BoardKey(int key, QChar letter);
    void AfterProposal(const std::optional<duplicate::ProposalCheck> &check, bool interactive);
    qint64 Now() const { return clock(); }

    bool pendingConfiguration_ = true;
    QLabel *boardStatus_ = nullptr;
    boardgame_ui::BoardView *board_ = nullptr;
    duplicate_ui::DuplicateDrawPanel *drawPanel_ = nullptr;
    duplicate_ui::DuplicatePlayersPanel *players_ = nullptr;
    duplicate_ui::DuplicateBagPanel *bagPanel_ = nullptr;
    boardgame_ui::ListPanel *historyPanel_ = nullptr;
    boardgame_ui::ListPanel *proposals_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *mnouvellePartie_ = nullptr;
    QAction *mhisto_ = nullptr;
    QAction *mprop_ = nullptr;
    QAction *mchanger_ = nullptr;
    std::unique_ptr<TDictionnaire> dictionary_;
    std::unique_ptr<duplicate::DuplicateGame> game_;
    std::unique_ptr<duplicate_ui::DuplicateRefresh> refresh_;
    std::unique_ptr<duplicate_ui::DuplicateFile> file_;
    TFconfig *config_ = nullptr;
    bool blinkOn_ = false;
    bool endShown_ = false;
};
