// SPDX-License-Identifier: GPL-3.0-or-later
// TFPendu: creation, the table view, the panels, the menu, input and the tick.
#include "wordgames/hangman/pendu_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>

#include "framework/core/code_page_text.h"
#include "framework/core/dialog_service.h"
#include "framework/core/main_window_link.h"
#include "framework/core/tick_driver.h"
#include "framework/widgets/config_dialog.h"
#include "wordgames/hangman/pendu_answer_panel.h"
#include "wordgames/hangman/pendu_history_panel.h"
#include "wordgames/hangman/pendu_scene.h"
#include "wordgames/hangman/pendu_texts.h"
#include "wordgames/hangman/pendu_window_file.h"
#include "wordgames/hangman/pendu_word_panel.h"
#include "wordgames/scene3d/scene_view.h"

// The game is made before the panels, whose handlers call it. ConnectGame runs after the panels,
// because its hooks drive P_masque and P_rep. If ClosedWithoutView returns true, the ticks are
// never started.
TFPendu::TFPendu(QWidget *parent, const QString &dictionaryFile)
    : WordGameWindow(parent, kGameKind, QStringLiteral("Pendu"), dictionaryFile),
      elapsed_(std::make_unique<QElapsedTimer>())
{
    elapsed_->start();
    // Milliseconds since construction plus one, so the first reading is 1, never 0.
    clock = [this] { return elapsed_->elapsed() + 1; };
    game_ = std::make_unique<hangman::PenduGame>(*config_, Dictionary(), HiddenWords(), RandomSeed());
    BuildPanels();
    BuildMenu();
    ConnectGame();
    resize(820, 620);
    if (ClosedWithoutView(QStringLiteral("La table du Pendu")))
        return;
    StartTicks(kTickMs);
}

TFPendu::~TFPendu() = default;

// Hands the newly read hidden words to the game.
void TFPendu::HiddenWordsOpened()
{
    game_->SetHiddenWords(HiddenWords());
}

// Without OpenGL, View stays null, there is no scene, and the word and answer panels sit on the
// window itself. With it, those panels are children of the view and lie over the table.
void TFPendu::BuildPanels()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QWidget *host = this;
    if (scene3d::OpenGLAvailable()) {
        View = new scene3d::SceneView(this);
        View->setObjectName(QStringLiteral("GLSceneViewer1"));
        View->setMinimumSize(480, 400);
        layout->addWidget(View, 1);
        scene_ = std::make_unique<hangman::PenduScene>(*View);
        connect(View, &scene3d::SceneView::picked, this, [this](const QString &name) { ViewPicked(name); });
        // The scores keep to the view's right edge as it narrows.
        connect(View, &scene3d::SceneView::resized, this, [this] { Redraw(); });
        // The view reports that it could not open OpenGL: the player is warned and the window
        // closes.
        connect(View, &scene3d::SceneView::openGLMissing, this, [this] {
            Dialogs().message(
                QStringLiteral("OpenGL n'est pas disponible : la table du Pendu ne peut pas s'afficher."),
                Title, MessageIcon::Warning);
            CloseLater();
        });
        host = View;
    }
    JvHisto = new hangman_ui::HistoryPanel(this);
    layout->addWidget(JvHisto);
    P_masque = new hangman_ui::WordPanel(host);
    P_rep = new hangman_ui::AnswerPanel(host);
    connect(P_masque->B_valider, &QPushButton::clicked, this, &TFPendu::B_validerClick);
    connect(P_masque->B_propo, &QPushButton::clicked, this, [this] {
        game_->OtherProposal();
        Redraw();
    });
    connect(P_rep->b_reponse, &QPushButton::clicked, this, &TFPendu::b_reponseClick);
    // Checkbox i stands for word position i + 1. Toggling it marks that position in the game and
    // redraws the box with the mask's character there.
    for (int i = 0; i < 12; ++i)
        connect(P_rep->CKB[std::size_t(i)], &QCheckBox::toggled, this, [this, i](bool checked) {
            game_->MarkPosition(i + 1, checked);
            P_rep->SetBox(i + 1, QChar::fromLatin1(game_->Masque[std::size_t(i)]), checked);
        });
    // Closing the floating history unchecks its menu item, so the two stay in step. MHisto is only
    // set in BuildMenu, and the handler reads it only when the panel closes.
    connect(JvHisto, &wordgame_ui::FloatingPanel::closed, this, [this] { MHisto->setChecked(false); });
}

void TFPendu::BuildMenu()
{
    const MenuActions actions =
        MakeMenu(QStringLiteral("&Nouvelle Partie"),
                 {QStringLiteral("essai2"), QStringLiteral("MHisto"), QStringLiteral("etat1")});
    essai2 = actions.newGame;
    MHisto = actions.history;
    etat1 = actions.propose;
    connect(essai2, &QAction::triggered, this, &TFPendu::NouvellePartie);
    connect(MHisto, &QAction::toggled, JvHisto, &QWidget::setVisible);
    connect(etat1, &QAction::triggered, this, &TFPendu::ProposerUnCoup);
}

// The game reaches the window only through these hooks. Those that write HUD texts do nothing when
// there is no view.
void TFPendu::ConnectGame()
{
    hangman::PenduHooks &h = game_->hooks;
    h.status = [this](const QString &text) { ShowStatus(text); };
    h.title = [this](const QString &text) {
        if (View)
            View->SetText(QStringLiteral("HUDText1"), text);
    };
    h.scores = [this](bool shown) { ShowScores(shown); };
    h.runConfiguration = [this] {
        const bool ok = runConfiguration(*config_);
        if (ok)
            OpenHiddenWords();
        return ok;
    };
    h.closeWindow = [this] { CloseLater(); };
    h.showWordPanel = [this](const std::string &mask, const std::string &word) {
        if (View)
            View->SetText(QStringLiteral("HUDText1"), QStringLiteral("Proposez un mot."));
        P_masque->Ask(FromCodePage(mask), FromCodePage(word), game_->AllComputers());
    };
    h.hideWordPanel = [this] {
        P_masque->hide();
        setFocus();
    };
    h.showMarkPanel = [this] {
        P_rep->AskMarks(QChar::fromLatin1(game_->LettreJouee), FromCodePage(game_->Masque));
    };
    // The answer panel gets the word only when every player is a computer or the word holds no
    // '*'; otherwise it gets an empty string.
    h.showMissingPanel = [this] {
        const bool known = game_->AllComputers() || game_->MotATrouver.find('*') == std::string::npos;
        P_rep->AskMissing(FromCodePage(game_->Masque), known ? FromCodePage(game_->MotATrouver) : QString());
    };
    h.hideAnswerPanel = [this] {
        P_rep->hide();
        setFocus();
    };
    h.confirm = [this](const QString &question) {
        return Dialogs().question(question, Title) == Answer::Yes;
    };
    h.confirmOrCancel = [this](const QString &question) {
        const Answer answer = Dialogs().question(question, Title, QuestionButtons::YesNoCancel);
        // Yes gives 1, No gives 0, and any other answer gives -1.
        return answer == Answer::Yes ? 1 : answer == Answer::No ? 0 : -1;
    };
    h.message = [this](const QString &text) { Dialogs().message(text, Title); };
    h.playerChanged = [this] { EnableProposals(); };
    h.historyChanged = [this] {
        RefillHistory();
        Modified = true;
    };
}

// Proposing a move is offered only to a human current player while the game is running.
void TFPendu::EnableProposals()
{
    etat1->setEnabled(!config_->Players[std::size_t(config_->CurrentPlayer)].IsComputer && !GameOver);
}

// Four score texts exist. Those past PlayerCount are hidden, and shown false hides all four.
void TFPendu::ShowScores(bool shown)
{
    if (!View)
        return;
    for (int player = 1; player <= 4; ++player) {
        const QString name = QStringLiteral("ScoreJ%1").arg(player);
        const bool present = shown && player <= config_->PlayerCount;
        View->SetVisible(name, present);
        if (present)
            View->SetText(name, QStringLiteral("%1 : %2")
                                    .arg(config_->Players[std::size_t(player)].Name)
                                    .arg(config_->Players[std::size_t(player)].Score));
    }
}

// Rebuilds the list from scratch from the game's history.
void TFPendu::RefillHistory()
{
    JvHisto->LbHisto->clear();
    for (const hangman::thisto &round : game_->Historique)
        JvHisto->LbHisto->addItem(hangman::HistoryLine(round, *config_));
}

void TFPendu::Redraw()
{
    if (scene_)
        scene_->Show(*game_);
}

bool TFPendu::PanelShown() const
{
    return P_masque->isVisible() || P_rep->isVisible();
}

// Pausing first makes the game finish its top action. The window and the game keep the same flag.
// The view's clock stops, so scene time does not run on while paused.
void TFPendu::SetPaused(bool paused)
{
    if (paused)
        game_->FinishTop();
    Paused = paused;
    game_->Paused = paused;
    if (View) {
        View->SetVisible(QStringLiteral("HUDPause"), paused);
        if (paused)
            View->Clock().Stop();
        else
            View->Clock().Start();
        View->update();
    }
    ShowStatus(game_->StatusText());
}

// Repeats the check of EnableProposals before asking the game.
void TFPendu::ProposerUnCoup()
{
    if (config_->Players[std::size_t(config_->CurrentPlayer)].IsComputer || GameOver)
        return;
    Dialogs().message(game_->ProposedMove(), Title);
}

// The game returns the text to show. The edit is rewritten only if the panel is still visible
// after the call.
void TFPendu::B_validerClick()
{
    const std::string shown = game_->SetterWord(ToCodePage(P_masque->Edit_masque->text()));
    if (P_masque->isVisible())
        P_masque->Edit_masque->setText(FromCodePage(shown));
    Modified = true;
}

// 'R' ends the marking of positions. 'W' sends the text of every box in order. A missingFocus
// above 0 names a 1-based box, which is reset to '*' and selected for retyping. Any other kind
// only marks the game as modified.
void TFPendu::b_reponseClick()
{
    hangman::Taction *top = game_->Top();
    if (top && top->kind == 'R') {
        game_->MarksDone();
    } else if (top && top->kind == 'W') {
        std::vector<std::string> boxes;
        for (QLineEdit *box : P_rep->Edit_L)
            boxes.push_back(ToCodePage(box->text()));
        game_->MissingLetters(boxes);
        if (game_->missingFocus > 0) {
            QLineEdit *box = P_rep->Edit_L[std::size_t(game_->missingFocus - 1)];
            box->setText(QStringLiteral("*"));
            box->setFocus();
            box->selectAll();
        }
    }
    Modified = true;
}

// With no view, or while closing or after the game ends, keys go to the base window. Any key while
// paused resumes; the Pause key toggles. Arrows turn the table one degree or move the camera 0.2.
// Other typed text goes to the game only while no panel is shown, and only its first character.
void TFPendu::keyPressEvent(QKeyEvent *event)
{
    if (Closing || GameOver || !View) {
        TFLudorine::keyPressEvent(event);
        return;
    }
    View->Step();
    const int key = event->key();
    if (key == Qt::Key_Pause || Paused) {
        SetPaused(!Paused);
    } else if (key == Qt::Key_Escape) {
        game_->FinishTop();
    } else if (key == Qt::Key_Left) {
        scene_->TurnTable(1);
    } else if (key == Qt::Key_Right) {
        scene_->TurnTable(-1);
    } else if (key == Qt::Key_Up) {
        scene_->RaiseCamera(0.2f);
    } else if (key == Qt::Key_Down) {
        scene_->RaiseCamera(-0.2f);
    } else if (key == Qt::Key_Home) {
        scene_->ResetView();
    } else if (!PanelShown() && !event->text().isEmpty()) {
        const QChar c = event->text().at(0);
        // A character with no Latin-1 form reaches the game as 0.
        if (game_->CharacterKey(c.toLatin1()))
            Modified = true;
    }
    if (!Paused)
        ShowStatus(game_->StatusText());
    Redraw();
    event->accept();
}

// Picks are ignored while the word panel is up, and a pick resumes a paused game. A human turn
// ending on a letter tile lights that tile red. When the top action is 'R', the answer boxes are
// refreshed, checked where the mask holds a letter.
void TFPendu::ViewPicked(const QString &name)
{
    if (Closing || GameOver || P_masque->isVisible())
        return;
    View->Step();
    setFocus();
    if (Paused)
        SetPaused(false);
    const bool human = game_->HumanTurn();
    game_->Click(ToCodePage(name));
    if (human && name.startsWith(QStringLiteral("Lettre")) && !game_->HumanTurn()) {
        View->SetEmission(name, QColor(255, 0, 0));
        Modified = true;
    }
    if (hangman::Taction *top = game_->Top(); top && top->kind == 'R')
        for (int i = 0; i < int(game_->Masque.size()); ++i)
            P_rep->SetBox(i + 1, QChar::fromLatin1(game_->Masque[std::size_t(i)]),
                          game_->Masque[std::size_t(i)] != '*');
    Redraw();
}

// Keeps any visible panel placed against the new size.
void TFPendu::resizeEvent(QResizeEvent *event)
{
    TFLudorine::resizeEvent(event);
    if (P_masque && P_masque->isVisible())
        P_masque->ShowCentred();
    if (P_rep && P_rep->isVisible())
        P_rep->Place();
}

// Gaining activation restarts the ticks, but it resumes play only in all-computer games. Losing it
// pauses and stops the ticks unless the game is over.
void TFPendu::Activated(bool active)
{
    if (Closing || !View)
        return;
    if (active) {
        StartTicks(kTickMs);
        if (config_->AllComputers && Paused)
            SetPaused(false);
    } else if (!GameOver) {
        SetPaused(true);
        StopTicks();
    }
}

// Top-level activation is followed only while no sub-window frame is being watched, and only when
// followActivation is set.
void TFPendu::changeEvent(QEvent *event)
{
    TFLudorine::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !subWindowWatched_ && followActivation)
        Activated(isActiveWindow());
}

// The first show inside a sub-window connects once. After that, only changes of that frame's
// active state call Activated.
void TFPendu::showEvent(QShowEvent *event)
{
    TFLudorine::showEvent(event);
    // Inside the main window, the game follows its own frame's activation.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()); frame && !subWindowWatched_) {
        subWindowWatched_ = true;
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    if ((before & Qt::WindowActive) != (now & Qt::WindowActive) && followActivation)
                        Activated(now & Qt::WindowActive);
                });
    }
}

// When ReplaceByUnnamedGame returns false, nothing changes. Otherwise panels close, flags reset,
// the game restarts unpaused, and ticks resume.
void TFPendu::NouvellePartie()
{
    if (!ReplaceByUnnamedGame())
        return;
    P_masque->hide();
    P_rep->hide();
    Closing = false;
    GameOver = false;
    game_->NewGame();
    SetPaused(false);
    RefillHistory();
    Redraw();
    StartTicks(kTickMs);
}

// Paused is set so that Tempo returns at once from now on.
void TFPendu::FormClose()
{
    game_->Close();
    StopTicks();
    P_masque->hide();
    P_rep->hide();
    if (View)
        View->Clock().Stop();
    Paused = true;
    TFLudorine::FormClose();
}

// Redraws first, so the picture shows the current state of the game.
QImage TFPendu::ScenePicture()
{
    Redraw();
    return WordGameWindow::ScenePicture();
}

// Each tick gives the game the window's millisecond clock and the view's scene time. The
// typed-letter flag is cleared here once it has marked the game modified. GameOver is copied from
// the game every tick.
void TFPendu::Tempo()
{
    if (Closing || Paused || !View)
        return;
    View->Step();
    game_->Tick(clock(), View->Clock().Now());
    if (game_->typedLetterPlayed) {
        game_->typedLetterPlayed = false;
        Modified = true;
    }
    GameOver = game_->GameOver;
    EnableProposals();
    Redraw();
}

// --- Files and pages.

void TFPendu::SaveGame(savefile::TypedWriter &writer)
{
    // A PenduWindowFile made on this window carries out each file and page operation.
    PenduWindowFile(*this).SaveGame(writer);
}

bool TFPendu::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    return PenduWindowFile(*this).LoadGame(reader, fileName);
}

void TFPendu::ExportText(QTextStream &out)
{
    PenduWindowFile(*this).ExportText(out);
}

void TFPendu::ShowHelp()
{
    PenduWindowFile(*this).ShowHelp();
}

void TFPendu::PrintPage(int target, PageCanvas &canvas)
{
    PenduWindowFile(*this).PrintPage(target, canvas);
}
