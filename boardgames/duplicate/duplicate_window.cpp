// SPDX-License-Identifier: GPL-3.0-or-later
// TFDuplic: creation, panels, menu, the tick and the end of a turn; the
// panels are refreshed and the game saved by its parts.
#include "boardgames/duplicate/duplicate_window.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include "boardgames/duplicate/duplicate_bag_panel.h"
#include "boardgames/duplicate/duplicate_draw_panel.h"
#include "boardgames/duplicate/duplicate_file.h"
#include "boardgames/duplicate/duplicate_input_panel.h"
#include "boardgames/duplicate/duplicate_player_table.h"
#include "boardgames/duplicate/duplicate_players_panel.h"
#include "boardgames/duplicate/duplicate_refresh.h"
#include "boardgames/family/window/board_game_menu.h"
#include "boardgames/family/window/board_view.h"
#include "boardgames/family/window/drawn_letters_prompt.h"
#include "boardgames/family/window/game_hooks.h"
#include "boardgames/family/window/list_panel.h"
#include "dictionary/dictionary.h"
#include "dictionary/game_dictionary.h"
#include "framework/core/code_page_text.h"
#include "framework/core/dialog_service.h"
#include "framework/core/end_of_game_text.h"
#include "framework/core/main_window_link.h"
#include "framework/core/tick_driver.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/help_window.h"

// Half the system cursor flash time, clamped to 100 to 1000 ms; a flash time of 1060 gives 530.
// When the flash time is not positive, 500 is used. Since blinkOn_ flips every tick, the board
// cursor blinks at about the system rate.
int TFDuplic::TickPeriod()
{
    const int flash = QApplication::cursorFlashTime();
    return flash > 0 ? std::clamp(flash / 2, 100, 1000) : 500;
}

// Order matters: the game needs the dictionary, and the hooks are set before NewGame. The panels
// must exist before refresh_->All. pendingConfiguration_ makes the first tick open the
// configuration dialog instead of playing.
TFDuplic::TFDuplic(QWidget *parent, const QString &dictionaryFile)
    : TFLudorine(parent), refresh_(std::make_unique<duplicate_ui::DuplicateRefresh>(*this)),
      file_(std::make_unique<duplicate_ui::DuplicateFile>(*this))
{
    GameKind = kGameKind;
    Title = QStringLiteral("Duplicate");
    setWindowTitle(Title);
    config_ = new TFconfig(this);
    config_->SetupForGame(kGameKind, this);

    dictionary_ = OpenGameDictionary(dictionaryFile);
    game_ = std::make_unique<duplicate::DuplicateGame>(
        dictionary_.get(), seedSource(), boardgame::BoardLayout::Classic(), boardgame::FrenchTileSet());
    ConnectHooks();

    BuildPanels();
    BuildMenu();
    game_->NewGame();
    refresh_->All();
    resize(sizeHint());
    pendingConfiguration_ = true;
    StartTicks(TickPeriod());
}

TFDuplic::~TFDuplic() = default;

bool TFDuplic::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    return file_->Load(reader, fileName);
}

void TFDuplic::SaveGame(savefile::TypedWriter &writer)
{
    file_->Save(writer);
}

void TFDuplic::ExportText(QTextStream &out)
{
    file_->ExportText(out);
}

void TFDuplic::ExportPicture(QIODevice &out, int kind)
{
    file_->ExportPicture(out, kind);
}

void TFDuplic::PrintPage(int target, PageCanvas &canvas)
{
    file_->PrintPage(target, canvas);
}

void TFDuplic::ShowHelp()
{
    ShowHelpTopic(QStringLiteral("Ludorine.chm::/Duplicate.htm"));
}

void TFDuplic::ConnectHooks()
{
    // The hooks capture this and call back into the window for seeds, the clock, questions and the
    // drawn-letters prompt.
    game_->seedSource = [this] { return seedSource(); };
    game_->clock = [this] { return std::int32_t(Now()); };
    // Only an explicit Yes returns true; EndTurn treats any other answer as a declined pass.
    game_->confirm = [](const std::string &question) {
        return Dialogs().question(FromCodePage(question), QStringLiteral("Scrabble")) == Answer::Yes;
    };
    game_->drawPrompt = &boardgame_ui::AskDrawnLetters;
}

void TFDuplic::BuildPanels()
{
    auto *plateau = new QGroupBox(QStringLiteral("Plateau"), this);
    board_ = new boardgame_ui::BoardView(plateau);
    board_->setObjectName(QStringLiteral("Plateau"));
    boardStatus_ = new QLabel(plateau);
    boardStatus_->setObjectName(QStringLiteral("StatutPlateau"));
    boardStatus_->setMinimumWidth(100);
    auto *plateauLayout = new QVBoxLayout(plateau);
    plateauLayout->setContentsMargins(4, 4, 4, 4);
    plateauLayout->addWidget(board_, 1);
    plateauLayout->addWidget(boardStatus_);
    // The board reports hover text through the status label, and asks the game to describe a
    // square, converting its code-page text.
    board_->showStatus = [this](const QString &text) { boardStatus_->setText(text); };
    board_->describeSquare = [this](int col, int row) {
        return FromCodePage(game_->SquareDescription(col, row));
    };
    connect(board_, &boardgame_ui::BoardView::squareClicked, this, &TFDuplic::SquareClicked);
    connect(board_, &boardgame_ui::BoardView::keyTyped, this,
            [this](boardgame_ui::BoardView::Key key, QChar letter) { BoardKey(int(key), letter); });

    drawPanel_ = new duplicate_ui::DuplicateDrawPanel(this);
    players_ = new duplicate_ui::DuplicatePlayersPanel(this);
    bagPanel_ = new duplicate_ui::DuplicateBagPanel(this);
    duplicate_ui::DuplicateInputPanel *input = players_->Input;
    connect(input, &duplicate_ui::DuplicateInputPanel::playerNumberChanged, this, &TFDuplic::SelectPlayer);
    connect(input, &duplicate_ui::DuplicateInputPanel::proposalChanged, this, &TFDuplic::ProposalEdited);
    connect(input, &duplicate_ui::DuplicateInputPanel::okClicked, this, &TFDuplic::SubmitProposal);
    connect(input, &duplicate_ui::DuplicateInputPanel::validateClicked, this, &TFDuplic::Validate);
    // Choosing a row in the table sets the input's number before selecting, so the input and the
    // active player agree.
    connect(players_->Table, &duplicate_ui::DuplicatePlayerTable::playerChosen, this, [this](int player) {
        players_->Input->SetPlayerNumber(player);
        SelectPlayer(player);
    });

    // The board on the left, the draw, the players and the bag on the right.
    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(drawPanel_);
    sideLayout->addWidget(players_, 3);
    sideLayout->addWidget(bagPanel_, 1);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(plateau);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(splitter);

    // The history and the proposals float above the window, as in the
    // classic game.
    historyPanel_ = new boardgame_ui::ListPanel(QStringLiteral("Historique"), this);
    historyPanel_->setObjectName(QStringLiteral("Historique"));
    historyPanel_->setGeometry(60, 60, 320, 360);
    historyPanel_->hide();
    proposals_ = new boardgame_ui::ListPanel(QStringLiteral("Coups possibles"), this);
    proposals_->setObjectName(QStringLiteral("Coups_possibles"));
    proposals_->setGeometry(40, 40, 300, 360);
    proposals_->hide();
}

void TFDuplic::BuildMenu()
{
    const boardgame_ui::BoardGameMenu common = boardgame_ui::BuildBoardGameMenu(
        this, historyPanel_, QStringLiteral("&Scrabble"), [this] { NouvellePartie(); },
        [this] { ToggleHistory(); });
    menu_ = common.menu;
    mnouvellePartie_ = common.newGame;
    mhisto_ = common.history;
    mprop_ = boardgame_ui::AddMenuCommand(
        this, menu_, "mprop_", QStringLiteral("&Proposer un coup"), QKeySequence(Qt::Key_F2),
        QStringLiteral("Lister les coups possibles avec le tirage"), [this] { ShowProposals(); });
    mchanger_ = boardgame_ui::AddMenuCommand(
        this, menu_, "mchanger_", QStringLiteral("&Changer les lettres..."), QKeySequence(),
        QStringLiteral("Remettre le tirage dans le sac et tirer de nouveau"), [this] { ChangeLetters(); });
}

// --- Commands -------------------------------------------------------------

void TFDuplic::NouvellePartie()
{
    // Nothing is reset when ReplaceByUnnamedGame returns false. Otherwise pendingConfiguration_
    // makes the next tick run the configuration again before play.
    if (!ReplaceByUnnamedGame())
        return;
    game_->NewGame();
    GameOver = false;
    endShown_ = false;
    pendingConfiguration_ = true;
    historyPanel_->List->clear();
    proposals_->hide();
    proposals_->List->clear();
    players_->Input->ClearFields();
    refresh_->All();
}

void TFDuplic::ToggleHistory()
{
    historyPanel_->Toggle(mhisto_);
}

void TFDuplic::ShowProposals()
{
    // The same guard is used by the commands: no action while closing, after the end, or before
    // configuration.
    if (Closing || GameOver || pendingConfiguration_)
        return;
    refresh_->Proposals();
    proposals_->move(40, 40);
    proposals_->show();
    proposals_->raise();
}

void TFDuplic::ChangeLetters()
{
    if (Closing || GameOver || pendingConfiguration_)
        return;
    // The old proposals and input fields belong to the previous draw, so they are cleared along
    // with the redeal.
    game_->RedealDraw();
    proposals_->hide();
    proposals_->List->clear();
    players_->Input->ClearFields();
    Modified = true;
    refresh_->All();
}

void TFDuplic::Validate()
{
    if (Closing || GameOver || pendingConfiguration_)
        return;
    // EndTurn may stop at an unplayed player; AfterEndTurn decides what to show for each outcome.
    AfterEndTurn(game_->EndTurn());
}

void TFDuplic::SubmitProposal()
{
    const duplicate_ui::ProposalFields fields = players_->Input->Fields();
    // A submitted proposal is interactive: it may show a warning, refill the fields and mark the
    // game modified.
    AfterProposal(game_->SubmitProposal(
                      {ToCodePage(fields.coord1), ToCodePage(fields.coord2), ToCodePage(fields.word)}),
                  true);
}

void TFDuplic::SelectPlayer(int number)
{
    // GameOver is not checked here, so a player can still be selected after the end.
    if (Closing || pendingConfiguration_)
        return;
    // A number of 0 or less is passed as an empty string. The input then shows ActivePlayer, which
    // the game may have set to a different number.
    const duplicate::ProposalFields fields = game_->SelectPlayer(number > 0 ? std::to_string(number) : "");
    players_->Input->SetPlayerNumber(game_->ActivePlayer());
    ShowFields(fields);
    // The quiet check may have moved the best mark: every row again.
    refresh_->Table();
    refresh_->Board();
    refresh_->Draw();
    refresh_->Commands();
}

void TFDuplic::ProposalEdited(const duplicate_ui::ProposalFields &fields)
{
    // Edits while typing only refresh the display, with no dialog and no Modified flag.
    AfterProposal(
        game_->EditProposal({ToCodePage(fields.coord1), ToCodePage(fields.coord2), ToCodePage(fields.word)}),
        false);
}

void TFDuplic::AfterProposal(const std::optional<duplicate::ProposalCheck> &check, bool interactive)
{
    // No check means the game had nothing to report, so nothing is redrawn.
    if (!check)
        return;
    // Every row: the best mark may have moved to another player.
    refresh_->Table();
    refresh_->Board();
    refresh_->Draw();
    if (!interactive)
        return;
    const duplicate::PlayerRow &row = game_->Player(game_->ActivePlayer()).Current;
    // When the check is valid, the fields are replaced by what the game stored in the active row.
    if (check->Valid())
        ShowFields({row.Coord1, row.Coord2, row.Word});
    const std::string message = check->Message();
    if (!message.empty())
        Dialogs().message(FromCodePage(message), QStringLiteral("Scrabble"), MessageIcon::Warning);
    Modified = true;
}

void TFDuplic::ShowFields(const duplicate::ProposalFields &fields)
{
    players_->Input->SetFields(
        {FromCodePage(fields.coord1), FromCodePage(fields.coord2), FromCodePage(fields.word)});
}

void TFDuplic::SquareClicked(int col, int row)
{
    // Clicks with a column or row below 1, or refused by ClickSquare, clear the cursor. Focus goes
    // to the board so keys typed next reach BoardKey.
    if (col < 1 || row < 1 || !game_->ClickSquare(col, row))
        game_->ClearCursor();
    board_->setFocus();
    refresh_->Board();
}

void TFDuplic::BoardKey(int key, QChar letter)
{
    using Key = boardgame_ui::BoardView::Key;
    std::optional<duplicate::ProposalFields> fields;
    switch (Key(key)) {
    case Key::Letter:
        // Letters are passed as Latin-1 chars. Space, Delete and Backspace send 0, and cursor keys
        // only move the cursor, so fields are refreshed only when something was typed.
        fields = game_->TypeOnBoard(char(letter.toLatin1()));
        break;
    case Key::Space:
    case Key::Delete:
    case Key::Backspace:
        fields = game_->TypeOnBoard(0);
        break;
    default:
        if (const auto move = boardgame_ui::BoardView::CursorKeyOf(Key(key)))
            game_->MoveCursor(*move);
        break;
    }
    if (fields) {
        ShowFields(*fields);
        refresh_->Table();
        refresh_->Draw();
    }
    refresh_->Board();
}

// --- The tick ---------------------------------------------------------------

void TFDuplic::TempoTimer()
{
    // The order of checks matters. After the end, ShowEnd is called on every tick and shows its
    // dialog only once. Configuration runs from the first tick after it is requested, not from the
    // constructor or NouvellePartie.
    if (Closing)
        return;
    if (GameOver) {
        ShowEnd();
        return;
    }
    if (pendingConfiguration_) {
        pendingConfiguration_ = false;
        Configure();
        return;
    }
    const duplicate::TickResult result = game_->Tick();
    if (result.searched)
        refresh_->Proposals();
    if (result.proposedBy > 0) {
        refresh_->Table();
        refresh_->Board();
        refresh_->Draw();
    }
    if (result.endTurn)
        AfterEndTurn(*result.endTurn);
    // Either flag counts as the end, so an end reached inside the game's tick also stops the
    // window.
    if (result.gameOver || game_->GameOver) {
        GameOver = true;
        ShowEnd();
        return;
    }
    // The blink flips every tick, and the cursor is drawn only while the game has one. The draw
    // clock updates on every tick.
    blinkOn_ = !blinkOn_;
    board_->SetCursorShown(blinkOn_ && game_->Cursor().has_value());
    drawPanel_->SetElapsed(Now() - game_->DrawStart());
}

void TFDuplic::Configure()
{
    ShowStatus(QStringLiteral("Configuration"));
    // Scores are cleared before the dialog, so a new game starts its totals from what the settings
    // then hold.
    config_->ClearScores();
    const bool ok = runConfiguration(*config_);
    // Closing is checked again after the dialog returns, because the window may have started
    // closing while it was open. Cancelling the dialog closes the window.
    if (Closing)
        return;
    if (!ok) {
        Closing = true;
        CloseLater();
        return;
    }
    // Option 1 selects manual draws and any other value automatic; the variant is clamped to 0 to
    // 3 before the cast.
    game_->drawMode = config_->Options.ddlb_tirage_duplic == 1 ? boardgame::DrawMode::Manual
                                                               : boardgame::DrawMode::Automatic;
    const int variant = std::clamp(config_->Options.ddlb_vari_duplic, 0, 3);
    game_->StartGame(PlayersFromSettings(), duplicate::DuplicateVariant(variant));
    GameOver = game_->GameOver;
    endShown_ = false;
    ScoresToSettings();
    historyPanel_->List->clear();
    proposals_->hide();
    proposals_->List->clear();
    players_->Input->SetPlayerNumber(1);
    // This works because TempoTimer cleared pendingConfiguration_ before calling Configure;
    // otherwise SelectPlayer would return at once.
    SelectPlayer(1);
    refresh_->All();
    ShowStatus(QString());
}

std::vector<boardgame::PlayerInfo> TFDuplic::PlayersFromSettings() const
{
    std::vector<boardgame::PlayerInfo> players;
    // The count is clamped to 1 to kMaxPlayers; settings players are indexed from 1, and their
    // totals carry over into the game.
    const int count = std::clamp(config_->PlayerCount, 1, duplicate::DuplicateGame::kMaxPlayers);
    for (int n = 1; n <= count; ++n) {
        const Tjoueur &settings = config_->Players[std::size_t(n)];
        players.push_back({ToCodePage(settings.Name), settings.Level, settings.Score, {}});
    }
    return players;
}

void TFDuplic::ScoresToSettings()
{
    // Totals are written back so that the settings and the configuration dialog hold the current
    // scores.
    for (int n = 1; n <= game_->PlayerCount(); ++n)
        config_->Players[std::size_t(n)].Score = game_->Player(n).Info.Score;
}

void TFDuplic::AfterEndTurn(const duplicate::EndTurnResult &result)
{
    using Outcome = duplicate::EndTurnResult::Outcome;
    // NotYetPlayed names the player and leaves the turn open. PassDeclined and Ignored change
    // nothing and show nothing.
    switch (result.outcome) {
    case Outcome::NotYetPlayed:
        Dialogs().message(FromCodePage(result.Message(game_->PlayerName(result.player))),
                          QStringLiteral("Scrabble"), MessageIcon::Information);
        return;
    case Outcome::PassDeclined:
    case Outcome::Ignored:
        return;
    case Outcome::Played:
    case Outcome::NoMoveKept:
        break;
    }
    // Only a finished turn reaches here: the settings get the new totals and the old proposals and
    // fields are cleared.
    ScoresToSettings();
    Modified = true;
    proposals_->hide();
    proposals_->List->clear();
    players_->Input->ClearFields();
    refresh_->All();
    if (result.gameOver || game_->GameOver) {
        GameOver = true;
        ShowEnd();
    }
}

// Each player's name and total, in player order, go to EndOfGameText.
QString TFDuplic::VictoryText() const
{
    std::vector<FinalScore> scores;
    for (int n = 1; n <= game_->PlayerCount(); ++n)
        scores.push_back({FromCodePage(game_->PlayerName(n)), game_->Player(n).Info.Score});
    return EndOfGameText(scores);
}

void TFDuplic::ShowEnd()
{
    // endShown_ keeps the final dialog from repeating on later ticks. It is cleared again by
    // NouvellePartie and Configure.
    if (endShown_)
        return;
    endShown_ = true;
    refresh_->All();
    const QString victory = VictoryText();
    ShowStatus(victory);
    if (!victory.isEmpty())
        Dialogs().message(victory, Title);
    ShowStatus(victory);
}

void TFDuplic::FormClose()
{
    // The configuration dialog is hidden as well, since it may still be open when the window
    // closes.
    TFLudorine::FormClose();
    config_->hide();
}
