// SPDX-License-Identifier: GPL-3.0-or-later
// TFPhilo: creation, the board view, the panels, the menu, input and the tick.
#include "wordgames/philosophe/philo_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTreeWidget>

#include "framework/core/code_page_text.h"
#include "framework/core/dialog_service.h"
#include "framework/core/main_window_link.h"
#include "framework/core/tick_driver.h"
#include "framework/widgets/config_dialog.h"
#include "wordgames/philosophe/philo_board.h"
#include "wordgames/philosophe/philo_history_panel.h"
#include "wordgames/philosophe/philo_mark_panel.h"
#include "wordgames/philosophe/philo_proposals_panel.h"
#include "wordgames/philosophe/philo_texts.h"
#include "wordgames/philosophe/philo_window_file.h"
#include "wordgames/philosophe/philo_word_panel.h"
#include "wordgames/scene3d/scene_view.h"

// Half the desktop's caret flash time, kept within 100 to 1000 ms. For example, 1060 gives 530 and
// 3000 gives 1000. A flash time of 0 or less, meaning no blinking, gives 500.
int TFPhilo::TickPeriod()
{
    const int flash = QApplication::cursorFlashTime();
    return flash > 0 ? std::clamp(flash / 2, 100, 1000) : 500;
}

TFPhilo::TFPhilo(QWidget *parent, const QString &dictionaryFile)
    : WordGameWindow(parent, kGameKind, QStringLiteral("Philosophe"), dictionaryFile)
{
    // The game is built first, because the panels, menu and hooks below all refer to game_.
    game_ = std::make_unique<philosophe::PhiloGame>(*config_, Dictionary(), HiddenWords(), RandomSeed());
    BuildPanels();
    BuildMenu();
    ConnectGame();
    resize(900, 620);
    // When the window closes for lack of a board view, it returns before any tick is started.
    if (ClosedWithoutView(QStringLiteral("Le plateau de Philosophe")))
        return;
    // State -1 marks the game as initialising until the ticks take it on.
    game_->Etat = -1;
    ShowStatus(QStringLiteral("Initialisation du jeu. Veuillez patienter."));
    StartTicks(TickPeriod());
}

TFPhilo::~TFPhilo() = default;

// Each time the hidden-words list is opened, the game is given the new list.
void TFPhilo::HiddenWordsOpened()
{
    game_->SetHiddenWords(HiddenWords());
}

void TFPhilo::BuildPanels()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Without OpenGL, View and board_ both stay null. Each later use checks one of them, and
    // board_ exists exactly when View does.
    if (scene3d::OpenGLAvailable()) {
        View = new scene3d::SceneView(this);
        View->setObjectName(QStringLiteral("Vue3D"));
        View->setMinimumSize(480, 400);
        layout->addWidget(View, 1);
        board_ = std::make_unique<philosophe::PhiloBoard>(*View);
        connect(View, &scene3d::SceneView::picked, this, [this](const QString &name) { ViewPicked(name); });
        // The players' names keep to the view's right edge as it narrows.
        connect(View, &scene3d::SceneView::resized, this, [this] { Redraw(); });
        connect(View, &scene3d::SceneView::openGLMissing, this, [this] {
            Dialogs().message(
                QStringLiteral("OpenGL n'est pas disponible : le plateau de Philosophe ne peut pas "
                               "s'afficher."),
                Title, MessageIcon::Warning);
            CloseLater();
        });
    }
    JvProp = new philosophe_ui::ProposalsPanel(this);
    Jvhisto = new philosophe_ui::HistoryPanel(this);
    auto *side = new QVBoxLayout;
    side->addWidget(JvProp, 1);
    side->addWidget(Jvhisto, 1);
    layout->addLayout(side);
    // The word and mark panels are children of the view when there is one, so ShowCentred places
    // them over the board.
    JvChoix_mot = new philosophe_ui::WordPanel(View ? static_cast<QWidget *>(View) : this);
    JvReponse = new philosophe_ui::MarkPanel(View ? static_cast<QWidget *>(View) : this);

    connect(JvChoix_mot->Btn_mot, &QPushButton::clicked, this, &TFPhilo::Btn_motClick);
    connect(JvReponse->Btn_rep, &QPushButton::clicked, this, &TFPhilo::Btn_repClick);
    connect(JvProp->LB_prop, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { game_->TakeListedWord(ToCodePage(item->text())); });
    // Closing the history panel unchecks its menu action, so the menu and the panel stay in step.
    connect(Jvhisto, &wordgame_ui::FloatingPanel::closed, this, [this] { Mhisto->setChecked(false); });
}

void TFPhilo::BuildMenu()
{
    const MenuActions actions =
        MakeMenu(QStringLiteral("&Nouvelle partie"),
                 {QStringLiteral("MnouvellePartie"), QStringLiteral("Mhisto"), QStringLiteral("mprop")});
    MnouvellePartie = actions.newGame;
    Mhisto = actions.history;
    mprop = actions.propose;
    connect(MnouvellePartie, &QAction::triggered, this, &TFPhilo::NouvellePartie);
    connect(Mhisto, &QAction::toggled, this, &TFPhilo::ToggleHistory);
    connect(mprop, &QAction::triggered, this, &TFPhilo::ProposerUnCoup);
}

void TFPhilo::ConnectGame()
{
    // The game polls this to stop its work while the window closes or is paused.
    game_->halted = [this] { return Closing || Paused; };
    philosophe::PhiloHooks &h = game_->hooks;
    h.status = [this](const QString &text) { ShowStatus(text); };
    h.busy = [this](bool on) { SetBusy(on ? 1 : 0); };
    // After an accepted configuration, the scores and the round history are cleared, the tree
    // emptied and the hidden words reopened. The result tells the game whether the configuration
    // was accepted.
    h.runConfiguration = [this] {
        const bool ok = runConfiguration(*config_);
        if (ok) {
            config_->ClearScores();
            game_->Manches.clear();
            RefillHistory();
            OpenHiddenWords();
        }
        return ok;
    };
    h.closeWindow = [this] { CloseLater(); };
    h.showWordPanel = [this](const std::string &text) {
        // The hint on keeping the word secret is offered only in state 1.
        JvChoix_mot->Ask(FromCodePage(text), game_->Etat == 1);
    };
    h.hideWordPanel = [this] { JvChoix_mot->hide(); };
    h.showMarkPanel = [this](int length, bool withMisplaced) { JvReponse->Ask(length, withMisplaced); };
    h.hideMarkPanel = [this] { JvReponse->hide(); };
    h.hideProposals = [this] { JvProp->hide(); };
    h.confirm = [this](const QString &question) {
        return Dialogs().question(question, Title) == Answer::Yes;
    };
    h.message = [this](const QString &text) { Dialogs().message(text, Title); };
    h.beep = [] { QApplication::beep(); };
    h.redraw = [this] { Redraw(); };
    h.validated = [this] {
        if (board_)
            board_->ButtonJump();
    };
    h.animationClock = [this](bool running) {
        if (!View)
            return;
        if (running)
            View->Clock().Start();
        else
            View->Clock().Stop();
    };
    h.playerChanged = [this] {
        EnableProposals();
        Redraw();
    };
    h.roundAdded = [this] {
        RefillHistory();
        Redraw();
    };
}

void TFPhilo::EnableProposals()
{
    const int player = config_->CurrentPlayer;
    // Players is indexed by the current player number. Proposals are offered only to a human
    // player.
    mprop->setEnabled(!config_->Players[std::size_t(player)].IsComputer);
}

void TFPhilo::Redraw()
{
    if (board_)
        board_->Show(*game_, *config_);
}

void TFPhilo::RefillHistory()
{
    QTreeWidget *tree = Jvhisto->Tree;
    tree->clear();
    for (const philosophe::TManche &round : game_->Manches) {
        auto *node = new QTreeWidgetItem(tree, {philosophe::RoundNodeText(round, *config_)});
        for (const philosophe::TEssai &essai : round.Essais)
            new QTreeWidgetItem(node, {philosophe::ProposalNodeText(essai, game_->AvecMalPlacees)});
    }
    tree->expandAll();
}

void TFPhilo::ToggleHistory(bool shown)
{
    Jvhisto->setVisible(shown);
}

void TFPhilo::ProposerUnCoup()
{
    // The list is filled only while a human is guessing and the game is not over.
    if (!game_->HumanGuesses() || GameOver)
        return;
    JvProp->LB_prop->clear();
    for (const std::string &word : game_->PossibleMoves())
        JvProp->LB_prop->addItem(FromCodePage(word));
    JvProp->show();
}

void TFPhilo::Btn_motClick()
{
    // Paused stops TempoTimer and makes halted true while the game checks the word. The earlier
    // value is restored, so a paused game stays paused.
    const bool wasPaused = Paused;
    Paused = true;
    const auto answer = game_->SetterWord(ToCodePage(JvChoix_mot->Edit_mot->text()));
    Paused = wasPaused;
    // Only in states 1 and 3 does the panel react: an accepted word closes it, and a refused one
    // puts the game's text back, selected for retyping.
    if (game_->Etat == 1 || game_->Etat == 3) {
        if (answer.accepted) {
            JvChoix_mot->hide();
        } else {
            JvChoix_mot->Edit_mot->setText(FromCodePage(answer.text));
            JvChoix_mot->Edit_mot->setFocus();
            JvChoix_mot->Edit_mot->selectAll();
        }
    }
    Modified = true;
    Redraw();
}

void TFPhilo::Btn_repClick()
{
    // The indexes are the counts, because MarkPanel::Ask lists 0 to the length in order.
    game_->HumanMarks(JvReponse->CB_bp->currentIndex(), JvReponse->CB_mp->currentIndex());
    Modified = true;
    // The focus returns to the window so the next keys reach keyPressEvent.
    setFocus();
}

bool TFPhilo::HumanAtKeyboard() const
{
    return !Closing && !Paused && !GameOver;
}

void TFPhilo::Input()
{
    if (View)
        View->Step();
    setFocus();
}

void TFPhilo::keyPressEvent(QKeyEvent *event)
{
    // Keys the player may not use now go to the base window's handling.
    if (!HumanAtKeyboard()) {
        TFLudorine::keyPressEvent(event);
        return;
    }
    Input();
    philosophe::Key key = philosophe::Key::Other;
    char letter = 0;
    // Delete, Space and Clear all erase. Only a single letter A to Z after upper-casing counts as
    // a letter, and anything else is Key::Other.
    switch (event->key()) {
    case Qt::Key_Backspace:
        key = philosophe::Key::Backspace;
        break;
    case Qt::Key_Left:
        key = philosophe::Key::Left;
        break;
    case Qt::Key_Right:
        key = philosophe::Key::Right;
        break;
    case Qt::Key_Home:
        key = philosophe::Key::Home;
        break;
    case Qt::Key_End:
        key = philosophe::Key::End;
        break;
    case Qt::Key_Delete:
    case Qt::Key_Space:
    case Qt::Key_Clear:
        key = philosophe::Key::Delete;
        break;
    case Qt::Key_Insert:
        key = philosophe::Key::Insert;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = philosophe::Key::Enter;
        break;
    default: {
        const QString text = event->text().toUpper();
        if (text.size() == 1 && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z')) {
            key = philosophe::Key::Letter;
            letter = char(text[0].unicode());
        }
    }
    }
    // Whether a human was guessing is read before KeyDown, since the key may end the proposal.
    // Only recognised keys during a human guess mark the game modified.
    const bool played = game_->HumanGuesses();
    game_->KeyDown(key, letter);
    if (played && key != philosophe::Key::Other)
        Modified = true;
    event->accept();
}

void TFPhilo::ViewPicked(const QString &name)
{
    if (!HumanAtKeyboard())
        return;
    Input();
    // Read before Click for the same reason: the click may end the human's proposal.
    const bool guessing = game_->HumanGuesses();
    game_->Click(ToCodePage(name));
    // A click on the board during a proposal plays on at once.
    if (guessing && !name.isEmpty() && Ticks())
        Ticks()->fire();
}

void TFPhilo::resizeEvent(QResizeEvent *event)
{
    TFLudorine::resizeEvent(event);
    // Both centred panels are placed again over the resized window while they are visible.
    for (wordgame_ui::FloatingPanel *panel : {static_cast<wordgame_ui::FloatingPanel *>(JvChoix_mot),
                                              static_cast<wordgame_ui::FloatingPanel *>(JvReponse)})
        if (panel && panel->isVisible())
            panel->ShowCentred();
}

void TFPhilo::ShowPanelsOfState()
{
    JvChoix_mot->hide();
    JvReponse->hide();
    // The word panel shows, with its hint, when a human sets the word for a computer guesser, or
    // in state 3 at step 1. The mark panel shows in state 2 at step 2.
    const bool setterWaits = game_->Etat == 1 && game_->Etape == 1 && !config_->AllComputers &&
                             config_->Players[std::size_t(config_->CurrentPlayer)].IsComputer;
    if (setterWaits || (game_->Etat == 3 && game_->Etape == 1))
        JvChoix_mot->Ask(FromCodePage(game_->MotSecret), setterWaits);
    else if (game_->Etat == 2 && game_->Etape == 2)
        JvReponse->Ask(game_->LongueurMot, game_->AvecMalPlacees);
}

void TFPhilo::NouvellePartie()
{
    // If the current game is not given up, nothing changes.
    if (!ReplaceByUnnamedGame())
        return;
    JvChoix_mot->hide();
    JvReponse->hide();
    JvProp->hide();
    // The flags are cleared before NewGame, so halted is false while the game restarts.
    Closing = false;
    Paused = false;
    GameOver = false;
    game_->NewGame();
    // A word panel the new game asked for through its hooks is hidden again here.
    JvChoix_mot->hide();
    RefillHistory();
    Redraw();
    StartTicks(TickPeriod());
}

void TFPhilo::FormClose()
{
    // The ticks stop first, so no tick drives the game or the clock while the window closes.
    StopTicks();
    if (View) {
        View->Clock().Stop();
        View->setEnabled(false);
    }
    TFLudorine::FormClose();
}

void TFPhilo::SetBusy(int state)
{
    TFLudorine::SetBusy(state);
    // The view shows the wait cursor only for busy state 1.
    if (View)
        View->setCursor(state == 1 ? Qt::WaitCursor : Qt::ArrowCursor);
}

QImage TFPhilo::ScenePicture()
{
    // The board is redrawn first, so the picture shows the current state of the game.
    Redraw();
    return WordGameWindow::ScenePicture();
}

void TFPhilo::TempoTimer()
{
    // No tick acts while closing or paused, which Btn_motClick relies on when it pauses around the
    // setter's word.
    if (Closing || Paused)
        return;
    if (View) {
        View->Step();
        // The board's button and blinking follow the view clock's last step before the game's own
        // tick.
        board_->ButtonStep(View->Clock().LastStep());
        board_->Blink(*game_);
    }
    game_->Tick();
    // The window keeps its own copy of the end of game, which HumanAtKeyboard and ProposerUnCoup
    // read. The proposals action is then disabled.
    GameOver = game_->GameOver;
    if (GameOver)
        mprop->setEnabled(false);
}

// --- Files and pages.

void TFPhilo::SaveGame(savefile::TypedWriter &writer)
{
    // The file operations below each build a PhiloWindowFile on this window, a friend class, and
    // hand the call to it.
    PhiloWindowFile(*this).SaveGame(writer);
}

bool TFPhilo::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    return PhiloWindowFile(*this).LoadGame(reader, fileName);
}

void TFPhilo::ExportText(QTextStream &out)
{
    PhiloWindowFile(*this).ExportText(out);
}

void TFPhilo::ShowHelp()
{
    PhiloWindowFile(*this).ShowHelp();
}

void TFPhilo::PrintPage(int target, PageCanvas &canvas)
{
    PhiloWindowFile(*this).PrintPage(target, canvas);
}
