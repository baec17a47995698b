// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/common/word_game_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>
#include <QRandomGenerator>
#include <QTextStream>

#include "dictionary/dictionary.h"
#include "dictionary/game_dictionary.h"
#include "framework/core/dialog_service.h"
#include "framework/core/hidden_words_file.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/picture_export.h"
#include "framework/widgets/printed_game_page.h"
#include "wordgames/scene3d/scene_view.h"

// The order matters. dictionaryFile_ is resolved before both dictionaries open, and config_ is set
// up before HiddenWordsPath reads its commonWords option. runConfiguration defaults to the modal
// dialog and can be replaced.
WordGameWindow::WordGameWindow(QWidget *parent, GameKindCode kind, const QString &title,
                               const QString &dictionaryFile)
    : TFLudorine(parent)
{
    GameKind = kind;
    Title = title;
    setWindowTitle(Title);
    config_ = new TFconfig(this);
    config_->SetupForGame(kind, this);
    runConfiguration = [](TFconfig &config) { return config.ExecModal(); };
    dictionaryFile_ = GameDictionaryFile(dictionaryFile);
    dictionary_ = OpenGameDictionary(dictionaryFile_);
    hiddenWords_ = OpenGameDictionary(HiddenWordsPath());
    // Strong focus lets the window take keyboard focus, which its menu shortcuts need because they
    // are limited to the window and its children.
    setFocusPolicy(Qt::StrongFocus);
}

WordGameWindow::~WordGameWindow() = default;

QString WordGameWindow::HiddenWordsPath() const
{
    // The application's own directory is passed as the place to look for the hidden words file.
    return HiddenWordsFile(dictionaryFile_, config_->Options.commonWords,
                           {QCoreApplication::applicationDirPath()});
}

void WordGameWindow::OpenHiddenWords()
{
    // The newly opened dictionary replaces the previous one before the game is told through
    // HiddenWordsOpened.
    hiddenWords_ = OpenGameDictionary(HiddenWordsPath());
    HiddenWordsOpened();
}

scene3d::SceneView *WordGameWindow::MakeView(QBoxLayout *layout, const QString &objectName)
{
    // Without OpenGL no view is made and View stays null, which ClosedWithoutView then reports.
    if (!scene3d::OpenGLAvailable())
        return nullptr;
    View = new scene3d::SceneView(this);
    View->setObjectName(objectName);
    View->setMinimumSize(480, 400);
    layout->addWidget(View, 1);
    // A view can still find OpenGL missing after it is made. The window then warns and asks to be
    // closed later rather than closing in the middle of the signal.
    connect(View, &scene3d::SceneView::openGLMissing, this, [this] {
        Dialogs().message(
            QStringLiteral("OpenGL n'est pas disponible : la fenêtre « %1 » ne peut pas s'afficher.")
                .arg(Title),
            Title, MessageIcon::Warning);
        CloseLater();
    });
    return View;
}

bool WordGameWindow::ClosedWithoutView(const QString &board)
{
    // With a view there is nothing to report and the window stays open.
    if (View)
        return false;
    Dialogs().message(
        QStringLiteral("%1 est en 3D et ne peut pas s'afficher : OpenGL n'est pas disponible sur cet écran.")
            .arg(board),
        Title, MessageIcon::Warning);
    CloseLater();
    return true;
}

WordGameWindow::MenuActions WordGameWindow::MakeMenu(const QString &newGameText,
                                                     const QStringList &objectNames)
{
    Menu = new QMenu(Title, this);
    MenuActions actions;
    actions.newGame = Menu->addAction(newGameText);
    actions.newGame->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    actions.history = Menu->addAction(QStringLiteral("Afficher l'&historique"));
    actions.history->setCheckable(true);
    actions.history->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    actions.propose = Menu->addAction(QStringLiteral("&Proposer un coup"));
    actions.propose->setShortcut(QKeySequence(Qt::Key_F2));
    actions.propose->setEnabled(false);
    // Object names are matched to actions by position: new game, history, proposal. A missing name
    // leaves the action with an empty name.
    const QList<QAction *> all = Menu->actions();
    for (int i = 0; i < all.size(); ++i) {
        all[i]->setObjectName(objectNames.value(i));
        // Adding the actions to the window with this context keeps each shortcut to the window
        // that has focus, so several game windows can use Ctrl+N at once.
        all[i]->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    addActions(all);
    return actions;
}

void WordGameWindow::ExportGameLines(QTextStream &out, const QStringList &lines)
{
    TFLudorine::ExportText(out);
    config_->ExportSettingsText(out);
    for (const QString &line : lines)
        out << line << '\n';
}

std::uint32_t WordGameWindow::RandomSeed()
{
    // The generator's value is XOR-ed with the current milliseconds cut to 32 bits.
    return std::uint32_t(QRandomGenerator::global()->generate() ^
                         quint32(QDateTime::currentMSecsSinceEpoch()));
}

QImage WordGameWindow::ScenePicture()
{
    // Printing and export get a null picture when there is no view.
    return View ? View->Render() : QImage();
}

void WordGameWindow::ExportPicture(QIODevice &out, int kind)
{
    WritePicture(ScenePicture(), out, kind);
}

void WordGameWindow::PrintScenePage(int target, PageCanvas &canvas, const QStringList &rounds)
{
    // The base page is printed first. The scene picture, the player lines and the rounds follow in
    // bold 10-point Arial.
    TFLudorine::PrintPage(target, canvas);
    PrintPicturePlayersAndLines(target, canvas, ScenePicture(), PrintedPlayerLines(*config_), rounds,
                                {QStringLiteral("Arial"), 10, FontBold});
}
