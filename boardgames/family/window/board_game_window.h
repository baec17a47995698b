// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BoardGameWindow: the window layer every board game played in turn shares
// (classic Scrabble, Wordy...): one to four players, human or computer. A
// 50 ms tick animates the tiles and steps the turn driver; the human player
// drags tiles with the mouse or types the move in the input panel. Every
// rule is the engine's (boardgame::BoardGame with the game's GameRules);
// every pixel position is the game's geometry's.
//
// The window is the shell (menu, panels, commands, the players' settings
// and the history list) coordinating three parts, each a class of its own:
// the tile drag controller (mouse, drag and drop, the selected joker), the
// turn host (what the window does at each of the turn driver's steps, the
// computer player) and the file part (saved game, text and picture export,
// the printed page's lines). A game window gives only the variation point
// declared below: its look and geometry (given to the constructor), board
// picture, tile face, panels, report, printed page and a few moments of the
// game it adjusts.
#include <functional>
#include <memory>
#include <QImage>
#include <QStringList>
#include <string>
#include <vector>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/move_search.h"
#include "boardgames/family/engine/turn_driver.h"
#include "boardgames/family/geometry/board_game_geometry.h"
#include "boardgames/family/window/board_painter.h"
#include "boardgames/family/window/game_hooks.h"
#include "framework/core/game_kind.h"
#include "framework/widgets/game_window.h"
#include "framework/widgets/printed_game_page.h"

class QAction;
class QMenu;
class QPainter;
class TDictionnaire;
class TFconfig;

namespace boardgame_ui {
class InputPanel;
class ListPanel;
class BoardGameSurface;
class BoardGameFile;
class BoardGameTurnHost;
class TileDragController;
class TileViews;

// What a game window tells the layer about itself.
// The typing filters' rule: a text of other than one character (a key with
// no text) passes, and so do Backspace, the letters A to `last` in either
// case and, when asked, the digits.
bool KeyAccepted(const QString &text, QChar last, bool digits);

struct BoardGameLook {
    // The kind: its row of the game kinds table gives the title (caption and
    // title of the messages) and the help topic.
    GameKindCode kind = GameKindCode::None;
    QString menuTitle;  // "&Scrabble"
    QString coord1Hint; // tooltips of the coordinate fields
    QString coord2Hint;
    // The characters the coordinate fields take (keys without one always pass).
    bool (*coordinateKey)(const QString &text) = nullptr;
    // The characters the word field takes; every one when null.
    bool (*wordKey)(const QString &text) = nullptr;
    // The deal writes "Distribution des lettres..." then whose turn it is.
    bool dealStatus = true;
    // "Mélanger les lettres" stays enabled whoever plays.
    bool shuffleAlwaysEnabled = false;
    QString shuffleCaption = QStringLiteral("&Mélanger les lettres");
    // The shuffle first takes the tiles laid this turn back to the rack.
    bool shuffleReturnsLaidTiles = false;
    QString proposalsTitle = QStringLiteral("Coups possibles");
    // A double-click on a proposal copies it into the input fields.
    bool proposalsFillInput = true;
    // The input panel has its typing fields; without them only "Ok" shows.
    bool typingFields = true;
    // The players' times are counted.
    bool clock = true;
    // Only the current player's rack tiles are drawn (the racks share one place).
    bool onlyCurrentRack = false;
};

class BoardGameWindow : public TFLudorine, public GameHooks {
    Q_OBJECT
public:
    static constexpr int kTickMs = 50;
    // Room on the right of the surface for the proposals and history panels.
    static constexpr int kSidePanelsWidth = 262;
    // The side panels are never narrower unless the window is, nor lower
    // when they make way for the input panel.
    static constexpr int kSidePanelsMinWidth = 240;
    static constexpr int kSidePanelsMinHeight = 120;

    ~BoardGameWindow() override;

    // --- The parts (the players' names, levels, scores and times are the
    // settings'; the engine keeps copies for its texts and records).
    boardgame::TurnDriver &Driver() { return driver_; }
    const boardgame::TurnDriver &Driver() const { return driver_; }
    boardgame::BoardGame &Game() { return *game_; }
    const boardgame::BoardGame &Game() const { return *game_; }
    TFconfig &Config() const { return *config_; }
    const TDictionnaire &Dictionary() const { return *dictionary_; }
    const BoardGameGeometry &Geometry() const { return *geometry_; }
    const BoardGameLook &Look() const { return look_; }
    // Which tiles are selected; the places the game asks.
    const TileViews &Views() const { return *views_; }
    TileDragController &Drag() { return *drag_; }
    const TileDragController &Drag() const { return *drag_; }
    // The moves last proposed ("Coups possibles").
    const std::vector<boardgame::Tcoup> &Candidates() const { return candidates_; }
    // The tile the player holds or has selected; null for none.
    boardgame::TJeton *DraggedTile() const;
    // A tile's rectangle on the surface.
    static QRect TileBounds(const boardgame::TJeton &tile);

    // --- Controls.
    BoardGameSurface *Surface() const { return surface_; }
    InputPanel *Pnl_ctrl() const { return inputPanel_; }
    ListPanel *Proposals() const { return proposals_; }  // "Coups possibles"
    ListPanel *HistoryPanel() const { return history_; } // "Historique"
    QAction *MnouvellePartie() const { return newGameAction_; }
    QAction *Mhisto() const { return historyAction_; }
    QAction *mprop() const { return proposeAction_; }
    QAction *Arrangerleslettres() const { return shuffleAction_; }

    // --- Commands.
    void NouvellePartie();        // Ctrl+N
    void ToggleHistory();         // Ctrl+H
    void ProposeMoves();          // F2
    void ShuffleLetters();        // F8
    void BTvaliderClick();        // "Ok"
    void ProposalChosen(int row); // double-click in "Coups possibles"

    // One tick of the 50 ms timer.
    void TempoTimer();
    // Runs the turn driver through a deal still to come, at once: what
    // saving completes first.
    void CompletePendingDeal();
    void UpdateControls();
    void Redraw(bool full = true);
    // Milliseconds of the window's clock.
    std::int64_t Now() const { return clock(); }
    // The player to play is a human.
    bool CurrentIsHuman() const;
    // The game has ended and its end has been shown.
    bool Finished() const;
    // "Partie terminée. Victoire de « name » avec n points." for the best
    // score, or "Partie terminée. Égalité entre « A » et « B » avec n points."
    // when players share it.
    QString VictoryText() const;
    // "Scores finaux :" then one line per player, best first, with the
    // end-of-game adjustments counted.
    QStringList FinalScoreLines() const;

    // The composed game surface (what the window shows, every tile at its
    // resting place: what is printed and exported) and the board picture in
    // it.
    QImage SurfacePicture() const;
    QImage BoardArea() const;
    const QImage &BoardImage() const;
    // The status text for the point under the mouse.
    QString DescriptionAt(const QPoint &at) const;

    // --- The operations of a game window, the same for every board game.
    bool LoadGame(savefile::TypedReader &reader, const QString &fileName) final;
    void SaveGame(savefile::TypedWriter &writer) final;
    void ExportText(QTextStream &out) final;
    void ExportPicture(QIODevice &out, int kind) final;
    void ShowHelp() final;
    QMenu *GameMenu() final { return menu_; }
    // The game surface with the proposals and history panels beside it: the
    // size the main window opens the window at.
    QSize sizeHint() const final;
    void FormClose() final;

    // ========================================================================
    // The game's window variation point: what a game's window gives, and
    // the only virtuals it overrides. Its look and geometry go to the
    // constructor.
    // ------------------------------------------------------------------------
    // The board picture, drawn once per layout.
    virtual QImage MakeBoardPicture() const = 0;
    // A tile's face in its rectangle.
    virtual void DrawTileFace(QPainter &painter, const QRect &rect, const boardgame::TJeton &tile,
                              const TileLook &look) const = 0;
    // What lies between the background and the tiles: the player panels
    // and the bag area (the default), or a game's own panels.
    virtual void DrawPanels(QPainter &painter) const;
    // The status text over a place that is not a square, the bag or a rack
    // tile; empty for none.
    virtual QString OtherDescriptionAt(const QPoint &) const { return QString(); }
    // The printed page (target 0 = preview, 1 = printer); most games print
    // File().PrintBoardPage's.
    void PrintPage(int target, PageCanvas &canvas) override = 0;
    // The players' configuration was confirmed (the players are in the game).
    virtual void Configured() {}
    // The geometry followed a new surface size: every tile is placed again.
    virtual void LaidOut();
    // The reading of a saved game ended, whether it succeeded or not (the
    // window then holds the game read, or the game it kept or started again).
    virtual void GameLoaded() {}
    // The turn passes to the next player.
    virtual void PlayerChanging() {}
    // The game is about to be saved (saving) or exported as text.
    virtual void BeforeOutput(bool /*saving*/) {}
    // ========================================================================

protected:
    // dictionaryFile: the dictionary the window opens read only; empty for
    // the main window's. The game window calls Start() at the end of its
    // constructor, its drawing being then ready.
    BoardGameWindow(QWidget *parent, const BoardGameLook &look, std::unique_ptr<boardgame::BoardGame> game,
                    std::unique_ptr<BoardGameGeometry> geometry, const QString &dictionaryFile);
    void Start();
    BoardGameGeometry &MutableGeometry() { return *geometry_; }
    BoardGameFile &File() { return *file_; }

    // The game and the geometry as the game window's own classes.
    template <typename G> G &GameAs() { return static_cast<G &>(*game_); }
    template <typename G> const G &GameAs() const { return static_cast<const G &>(*game_); }
    template <typename T> const T &GeometryAs() const { return static_cast<const T &>(*geometry_); }

    void Tick() final { TempoTimer(); }
    void resizeEvent(QResizeEvent *event) final;
    bool focusNextPrevChild(bool next) final;

private:
    // The parts work on the window's state.
    friend class TileDragController;
    friend class BoardGameTurnHost;
    friend class BoardGameFile;

    void BuildMenu();
    // After the engine recorded moves: history lines, status, scores, redraw.
    void MovesRecorded();
    void AddTimeToCurrent();
    // Settings -> engine: players, current player, draw mode.
    void TakePlayersFromSettings();
    void ScoresToSettings();
    void RebuildHistoryList();
    // The fields of the input panel from the tiles laid this turn.
    void ReadPlacedTiles();

    BoardGameLook look_;
    std::unique_ptr<BoardGameGeometry> geometry_;
    std::unique_ptr<boardgame::BoardGame> game_;
    std::unique_ptr<TDictionnaire> dictionary_;
    std::unique_ptr<boardgame::MoveSearch> search_;
    boardgame::TurnDriver driver_;
    std::unique_ptr<TileViews> views_;
    std::unique_ptr<TileDragController> drag_;
    std::unique_ptr<BoardGameTurnHost> turnHost_;
    std::unique_ptr<BoardGameFile> file_;
    std::vector<boardgame::Tcoup> candidates_;
    TFconfig *config_ = nullptr;
    mutable QImage boardPicture_;
    int historyShown_ = 0; // moves already in the history list

    BoardGameSurface *surface_ = nullptr;
    InputPanel *inputPanel_ = nullptr;
    ListPanel *proposals_ = nullptr;
    ListPanel *history_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *newGameAction_ = nullptr;
    QAction *historyAction_ = nullptr;
    QAction *proposeAction_ = nullptr;
    QAction *shuffleAction_ = nullptr;
};

} // namespace boardgame_ui
