// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/board_game_window.h"

#include <algorithm>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QResizeEvent>

#include "boardgames/family/engine/final_ranking.h"
#include "boardgames/family/engine/proposals.h"
#include "boardgames/family/window/board_game_file.h"
#include "boardgames/family/window/board_game_menu.h"
#include "boardgames/family/window/board_game_surface.h"
#include "boardgames/family/window/board_game_turn_host.h"
#include "boardgames/family/window/input_panel.h"
#include "boardgames/family/window/list_panel.h"
#include "boardgames/family/window/tile_drag_controller.h"
#include "boardgames/family/window/tile_rect.h"
#include "boardgames/family/window/tile_views.h"
#include "dictionary/dictionary.h"
#include "dictionary/game_dictionary.h"
#include "framework/core/code_page_text.h"
#include "framework/core/dialog_service.h"
#include "framework/core/end_of_game_text.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/help_window.h"
#include "framework/widgets/picture_export.h"

namespace boardgame_ui {

BoardGameWindow::BoardGameWindow(QWidget *parent, const BoardGameLook &look,
                                 std::unique_ptr<boardgame::BoardGame> game,
                                 std::unique_ptr<BoardGameGeometry> geometry, const QString &dictionaryFile)
    : TFLudorine(parent), look_(look), geometry_(std::move(geometry)), game_(std::move(game)),
      views_(std::make_unique<TileViews>(*geometry_)), drag_(std::make_unique<TileDragController>(*this)),
      turnHost_(std::make_unique<BoardGameTurnHost>(*this)), file_(std::make_unique<BoardGameFile>(*this))
{
    // The game kind's row gives the window title, and the settings are set up for that kind before
    // the players are read from them.
    GameKind = look.kind;
    Title = FindGameKindRow(look.kind)->Title;
    setWindowTitle(Title);
    config_ = new TFconfig(this);
    config_->SetupForGame(look.kind, this);
    // The random source is reseeded and the tile views are handed to the game as its places before
    // any tile is drawn.
    game_->random.Reseed(seedSource());
    game_->SetPlaces(views_.get());

    // The move search needs both the dictionary and the game's rules, so it is built after the
    // dictionary is opened; LaidOut builds it again.
    dictionary_ = OpenGameDictionary(dictionaryFile);
    search_ = std::make_unique<boardgame::MoveSearch>(*dictionary_, game_->Rules());

    surface_ = new BoardGameSurface(this);
    inputPanel_ = new InputPanel(surface_);
    // Without a coordinate key in the look, the input panel keeps its own.
    if (look.coordinateKey != nullptr)
        inputPanel_->coordinateKey = look.coordinateKey;
    inputPanel_->wordKey = look.wordKey;
    inputPanel_->SetTypingFields(look.typingFields);
    inputPanel_->Coord1->setToolTip(look.coord1Hint);
    inputPanel_->Coord2->setToolTip(look.coord2Hint);
    // The input panel is sized from the geometry and stays hidden until UpdateControls finds a
    // human to play.
    const PixelPoint panelSize = geometry_->InputPanelSize();
    inputPanel_->resize(panelSize.x, panelSize.y);
    inputPanel_->hide();
    connect(inputPanel_, &InputPanel::validate, this, &BoardGameWindow::BTvaliderClick);
    proposals_ = new ListPanel(look.proposalsTitle, this);
    proposals_->setObjectName(QStringLiteral("Coups_possibles"));
    proposals_->hide();
    // A double-clicked proposal is passed on by its row, which ProposalChosen checks against the
    // list.
    connect(proposals_->List, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { ProposalChosen(proposals_->List->row(item)); });
    history_ = new ListPanel(QStringLiteral("Historique"), this);
    history_->setObjectName(QStringLiteral("Historique"));
    history_->hide();
    BuildMenu();
    // The players are read from the settings only at the end, once the settings, the game and the
    // panels exist.
    TakePlayersFromSettings();
}

// Anything that is not exactly one character is accepted. A single character passes if it is a
// backspace (code 8), a digit when digits are allowed, or an ASCII letter from A up to `last` in
// either case. With last 'O', 'k' passes, while 'p' (upper 'P') and 'é' (not below 128) are
// refused.
bool KeyAccepted(const QString &text, QChar last, bool digits)
{
    if (text.size() != 1)
        return true;
    const QChar c = text.at(0);
    const QChar upper = c.toUpper();
    return c == QChar(8) || (digits && c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (upper >= QLatin1Char('A') && upper <= last && c.unicode() < 128);
}

BoardGameWindow::~BoardGameWindow() = default;

void BoardGameWindow::Start()
{
    // The window can shrink no further than the game surface. Its preferred size adds the side
    // panels' width.
    const PixelPoint surface = geometry_->SurfaceSize();
    setMinimumSize(surface.x, surface.y);
    resize(sizeHint());
    // The driver starts counting its phase from the current time before the first tick is
    // scheduled.
    driver_.Restart(Now());
    StartTicks(kTickMs);
}

QSize BoardGameWindow::sizeHint() const
{
    const PixelPoint surface = geometry_->SurfaceSize();
    return QSize(surface.x + kSidePanelsWidth, surface.y);
}

void BoardGameWindow::BuildMenu()
{
    const BoardGameMenu common = BuildBoardGameMenu(
        this, history_, look_.menuTitle, [this] { NouvellePartie(); }, [this] { ToggleHistory(); });
    menu_ = common.menu;
    newGameAction_ = common.newGame;
    historyAction_ = common.history;
    proposeAction_ = AddMenuCommand(
        this, menu_, "mprop", QStringLiteral("&Proposer un coup"), QKeySequence(Qt::Key_F2),
        QStringLiteral("Lister les coups possibles avec vos lettres"), [this] { ProposeMoves(); });
    shuffleAction_ = AddMenuCommand(
        this, menu_, "Arrangerleslettres", look_.shuffleCaption, QKeySequence(Qt::Key_F8),
        QStringLiteral("Mélanger les lettres de votre chevalet"), [this] { ShuffleLetters(); });
}

QRect BoardGameWindow::TileBounds(const boardgame::TJeton &tile)
{
    return ToQRect(tile.Bounds);
}

void BoardGameWindow::LaidOut()
{
    // The cached board picture is dropped so that BoardImage draws it again at the new size.
    boardPicture_ = QImage();
    // The search follows the game's rules (a board whose size was chosen).
    search_ = std::make_unique<boardgame::MoveSearch>(*dictionary_, game_->Rules());
    // Every tile is aimed at its place in the new layout and moved straight there, so no tile
    // animates in from the old one.
    for (const auto &tile : game_->Tiles()) {
        game_->Aim(tile.get());
        tile->Bounds = tile->Target;
    }
    const PixelPoint panelSize = geometry_->InputPanelSize();
    inputPanel_->resize(panelSize.x, panelSize.y);
    UpdateControls();
}

void BoardGameWindow::resizeEvent(QResizeEvent *event)
{
    TFLudorine::resizeEvent(event);
    // The geometry is given the new size unless the window is closing, and LaidOut runs only when
    // the geometry reports a change.
    if (!Closing && geometry_->Resize(width(), height()))
        LaidOut();
    surface_->setGeometry(rect());
    // The side panels lie beside the game surface when there is room for
    // them, otherwise over its right part, where they leave the input panel
    // uncovered when the room left is enough: a panel asked for always shows.
    const int width = std::min(std::max(kSidePanelsMinWidth, this->width() - geometry_->SurfaceSize().x - 10),
                               this->width() - 12);
    const int x = std::max(0, this->width() - width - 6);
    int top = 8;
    int bottom = height() - 8;
    const PixelPoint input = geometry_->InputPanelAt(game_->CurrentPlayer);
    const PixelPoint inputSize = geometry_->InputPanelSize();
    // The input panel is considered only when it overlaps the panels' column horizontally.
    if (input.x < x + width && input.x + inputSize.x > x) {
        const int above = input.y - 6;
        const int below = input.y + inputSize.y + 6;
        // The panels move to whichever side of the input panel has more room, and only if both
        // panels fit there at their minimum height with the 6-pixel gap.
        const int room = std::max(above - top, bottom - below);
        if (room >= 2 * kSidePanelsMinHeight + 6) {
            if (above - top == room)
                bottom = above;
            else
                top = below;
        }
    }
    // The height left after the 6-pixel gap is split in two: proposals above, history below, which
    // takes the odd pixel.
    const int half = std::max(0, (bottom - top - 6) / 2);
    proposals_->setGeometry(x, top, width, half);
    history_->setGeometry(x, top + half + 6, width, std::max(0, bottom - top - 6 - half));
}

bool BoardGameWindow::focusNextPrevChild(bool next)
{
    // Tab gives up a selected joker rather than moving the focus.
    if (drag_->JokerSelected())
        return true;
    return TFLudorine::focusNextPrevChild(next);
}

bool BoardGameWindow::CurrentIsHuman() const
{
    // A player is human when the number lies within the settings' player count and its level is 0.
    // Any out-of-range number counts as not human.
    const int current = game_->CurrentPlayer;
    return current >= 1 && current <= config_->PlayerCount &&
           config_->Players[std::size_t(current)].Level == 0;
}

const QImage &BoardGameWindow::BoardImage() const
{
    // The board picture is built on first use and kept until LaidOut clears it.
    if (boardPicture_.isNull())
        boardPicture_ = MakeBoardPicture();
    return boardPicture_;
}

void BoardGameWindow::DrawPanels(QPainter &painter) const
{
    surface_->DrawPlayerPanels(painter);
}

QImage BoardGameWindow::SurfacePicture() const
{
    return surface_->Picture();
}

QImage BoardGameWindow::BoardArea() const
{
    // The board area is cut from the full picture, whose tiles are at their resting places, not
    // from the screen.
    const boardgame::TileRect area = geometry_->BoardPicture();
    return SurfacePicture().copy(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
}

void BoardGameWindow::Redraw(bool full)
{
    // A partial redraw covers only the current player's panel frame; the tick uses it when no tile
    // is moving.
    if (full) {
        surface_->update();
    } else {
        const boardgame::TileRect panel = geometry_->Panel(game_->CurrentPlayer).frame;
        surface_->update(QRect(panel.Left, panel.Top, panel.Right - panel.Left, panel.Bottom - panel.Top));
    }
}

// --- Commands -------------------------------------------------------------

void BoardGameWindow::NouvellePartie()
{
    // The new game is not the file's game: it has no name until saved.
    if (ReplaceByUnnamedGame())
        driver_.Restart(Now());
}

void BoardGameWindow::ToggleHistory()
{
    history_->Toggle(historyAction_);
}

void BoardGameWindow::ProposeMoves()
{
    // Proposals are made only for a human during the driver's phase 1, outside a finished game.
    if (Closing || GameOver || !CurrentIsHuman() || driver_.Phase != 1)
        return;
    proposals_->hide();
    proposals_->List->clear();
    // Whether any tile is laid this turn is noted before the search, so the input fields can be
    // refilled from those tiles afterwards.
    bool laid = false;
    for (const auto &tile : game_->Tiles())
        laid = laid || tile->IsPending();
    SetBusy(1);
    candidates_ = game_->GenerateMoves(*search_, game_->CurrentPlayer);
    SetBusy(0);
    for (const std::string &line : boardgame::ProposalLines(candidates_))
        proposals_->List->addItem(FromCodePage(line));
    if (laid)
        ReadPlacedTiles();
    proposals_->show();
    proposals_->raise();
    Redraw();
}

void BoardGameWindow::ProposalChosen(int row)
{
    // A proposal fills the input fields only if the look allows it, the row exists and the input
    // panel is shown. A line that cannot be read as fields leaves the fields unchanged.
    if (!look_.proposalsFillInput || row < 0 || row >= proposals_->List->count() || !inputPanel_->isVisible())
        return;
    const auto fields = boardgame::FieldsFromProposal(ToCodePage(proposals_->List->item(row)->text()));
    if (!fields)
        return;
    inputPanel_->Activate();
    inputPanel_->Coord1->setText(FromCodePage(fields->coord1));
    inputPanel_->Coord2->setText(FromCodePage(fields->coord2));
    inputPanel_->Mot->setText(FromCodePage(fields->word));
}

void BoardGameWindow::ShuffleLetters()
{
    if (Closing || GameOver || !CurrentIsHuman())
        return;
    // Depending on the look, tiles laid this turn go back to the rack before it is shuffled.
    if (look_.shuffleReturnsLaidTiles)
        game_->ReturnPendingTiles();
    game_->ShuffleRack(game_->CurrentPlayer);
    Redraw();
}

void BoardGameWindow::BTvaliderClick()
{
    // The proposals are hidden only when the driver takes the validation request.
    if (driver_.RequestValidation())
        proposals_->hide();
}

void BoardGameWindow::UpdateControls()
{
    const bool human = CurrentIsHuman() && !GameOver;
    proposeAction_->setEnabled(human);
    // Depending on the look, shuffling can stay enabled when it is not a human's turn.
    shuffleAction_->setEnabled(human || look_.shuffleAlwaysEnabled);
    if (!human) {
        inputPanel_->hide();
        return;
    }
    // The input panel moves to the current player's place and is cleared at each call, so an
    // earlier player's input is not left in it.
    const PixelPoint at = geometry_->InputPanelAt(game_->CurrentPlayer);
    inputPanel_->move(at.x, at.y);
    inputPanel_->Clear();
    inputPanel_->show();
    inputPanel_->raise();
    if (inputPanel_->FieldsEnabled())
        inputPanel_->Coord1->setFocus();
}

void BoardGameWindow::FormClose()
{
    TFLudorine::FormClose();
    config_->hide();
}

// --- Players: settings and engine ----------------------------------------

void BoardGameWindow::TakePlayersFromSettings()
{
    // The game holds 1 to 4 players, indexed from 0, while the settings index them from 1, hence n
    // - 1 against n.
    const int count = std::clamp(config_->PlayerCount, 1, 4);
    game_->Players.resize(std::size_t(count));
    for (int n = 1; n <= count; ++n) {
        boardgame::PlayerInfo &player = game_->Players[std::size_t(n - 1)];
        const Tjoueur &settings = config_->Players[std::size_t(n)];
        player.Name = ToCodePage(settings.Name);
        player.Level = settings.Level;
        player.Score = settings.Score;
    }
    game_->CurrentPlayer = std::clamp(config_->CurrentPlayer, 1, count);
    const GameKindRow *kind = FindGameKindRow(look_.kind);
    // TopWord games take their draw option from a separate setting. The value 1 means a manual
    // draw; any other value means automatic.
    const int draw = kind != nullptr && kind->Options == GameOptionSet::TopWord
                         ? config_->Options.ddlb_tirage_topword
                         : config_->Options.ddlb_tirage;
    game_->drawMode = draw == 1 ? boardgame::DrawMode::Manual : boardgame::DrawMode::Automatic;
}

void BoardGameWindow::ScoresToSettings()
{
    for (int n = 1; n <= game_->PlayerCount(); ++n)
        config_->Players[std::size_t(n)].Score = game_->Player(n).Score;
}

void BoardGameWindow::AddTimeToCurrent()
{
    const qint64 now = Now();
    // Without a clock, only the phase start is moved. With one, the elapsed time is added: a phase
    // start of 1000 and a now of 4500 add 3500 ms. A negative difference adds nothing, and the
    // total is capped at INT32_MAX.
    if (!look_.clock) {
        driver_.PhaseStart = now;
        return;
    }
    const int current = game_->CurrentPlayer;
    if (current >= 1 && current <= 4) {
        std::int32_t &time = config_->Players[std::size_t(current)].TimeMs;
        time =
            std::int32_t(std::min<qint64>(INT32_MAX, time + std::max<qint64>(0, now - driver_.PhaseStart)));
    }
    // Resetting the phase start makes the next call count only from now, so no time is credited
    // twice.
    driver_.PhaseStart = now;
}

void BoardGameWindow::RebuildHistoryList()
{
    history_->List->clear();
    for (const auto &move : game_->History())
        history_->List->addItem(FromCodePage(game_->HistoryLine(*move)));
    // The shown count matches the moves now listed, so MovesRecorded appends only later moves.
    historyShown_ = game_->MoveCount();
    if (Finished())
        history_->List->addItems(FinalScoreLines());
}

void BoardGameWindow::MovesRecorded()
{
    const auto &history = game_->History();
    // Only moves past the shown count are added: with 3 shown and 5 recorded, entries 3 and 4 are
    // appended.
    for (; historyShown_ < int(history.size()); ++historyShown_)
        history_->List->addItem(FromCodePage(game_->HistoryLine(*history[std::size_t(historyShown_)])));
    history_->List->scrollToBottom();
    if (!history.empty())
        ShowStatus(FromCodePage(game_->StatusText(*history.back())));
    ScoresToSettings();
    Modified = true;
    Redraw();
}

bool BoardGameWindow::Finished() const
{
    return GameOver && driver_.Phase == -2;
}

QString BoardGameWindow::VictoryText() const
{
    std::vector<FinalScore> scores;
    // The scores are listed in the order FinalRanking gives the players.
    for (int player : boardgame::FinalRanking(game_->Players))
        scores.push_back({FromCodePage(game_->PlayerName(player)), game_->Player(player).Score});
    return EndOfGameText(scores);
}

QStringList BoardGameWindow::FinalScoreLines() const
{
    QStringList lines;
    for (const std::string &line : game_->FinalScoreLines())
        lines << FromCodePage(line);
    return lines;
}

boardgame::TJeton *BoardGameWindow::DraggedTile() const
{
    return drag_->DraggedTile();
}

void BoardGameWindow::TempoTimer()
{
    if (Closing)
        return;
    // While any tile is still moving, the window redraws fully and the driver does not advance on
    // that tick.
    drag_->Blink();
    if (drag_->Animate()) {
        Redraw();
        return;
    }
    driver_.Tick(*turnHost_);
    if (!Closing)
        Redraw(false);
}

void BoardGameWindow::CompletePendingDeal()
{
    if (Closing)
        return;
    // Three steps at most: next player, turn start, deal; the bound keeps a
    // driver in an unforeseen state from looping.
    for (int step = 0; step < 6 && driver_.DealPending(game_->IsGameOver()); ++step)
        driver_.Tick(*turnHost_);
}

void BoardGameWindow::ReadPlacedTiles()
{
    if (!CurrentIsHuman() || GameOver)
        return;
    inputPanel_->SetFields(game_->ReadPlacedTiles());
}

QString BoardGameWindow::DescriptionAt(const QPoint &at) const
{
    // The hovered place is tested in order: a board square, the bag, whatever OtherDescriptionAt
    // reports, and then the racks. The first that answers wins.
    if (const auto square = geometry_->HoverSquare(at.x(), at.y()))
        return FromCodePage(game_->SquareDescription(square->col, square->row));
    if (BoardGameGeometry::Inside(geometry_->BagArea(), at.x(), at.y())) {
        QString letters;
        for (const boardgame::TJeton *tile : game_->Bag())
            letters += QChar::fromLatin1(tile->Letter);
        return QStringLiteral("%1 lettres dans la masse. ").arg(game_->BagSize()) + QLatin1Char(' ') +
               letters;
    }
    if (const QString other = OtherDescriptionAt(at); !other.isEmpty())
        return other;
    if (BoardGameGeometry::Inside(geometry_->RacksArea(), at.x(), at.y())) {
        // Only tiles on a rack or set aside for an exchange are described here; tiles elsewhere
        // give no text.
        for (const auto &tile : game_->Tiles())
            if ((tile->State == boardgame::OnRack || tile->State == boardgame::InExchange) &&
                tile->HitTest(at.x(), at.y()))
                return FromCodePage(tile->Description([this](int p) { return game_->PlayerName(p); }));
    }
    return QString();
}

// --- The operations of a game window ----------------------------------------

bool BoardGameWindow::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    const bool loaded = file_->Load(reader, fileName);
    // GameLoaded runs whether or not the load succeeded, and the load's result is returned
    // unchanged.
    GameLoaded();
    return loaded;
}

void BoardGameWindow::SaveGame(savefile::TypedWriter &writer)
{
    BeforeOutput(true);
    file_->Save(writer);
}

void BoardGameWindow::ExportText(QTextStream &out)
{
    BeforeOutput(false);
    file_->ExportText(out);
}

void BoardGameWindow::ExportPicture(QIODevice &out, int kind)
{
    file_->ExportPicture(out, kind);
}

void BoardGameWindow::ShowHelp()
{
    ShowHelpTopic(QStringLiteral("Ludorine.chm::/") + QLatin1String(FindGameKindRow(look_.kind)->HelpTopic));
}

} // namespace boardgame_ui
