// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"

#include "app/about_box.h"
#include "app/dictionary_location.h"
#include "app/file_type_registration.h"
#include "app/game_kinds.h"
#include "app/logo_area.h"
#include "app/program_pictures.h"
#include "app/splash_form.h"
#include "app/tool_windows.h"
#include "app/version.h"
#include "app/window_arrangement.h"
#include "framework/core/tick_driver.h"
#include "framework/widgets/game_window.h"
#include "framework/widgets/help_window.h"
#include "framework/widgets/recent_documents.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

// Builds the start-up environment from the running program: its full path, three dictionary
// folders in search order, the user data home and system data folders from file_type, and the
// arguments exactly as the caller passed them.
TMainForm::Environment TMainForm::DefaultEnvironment(const QStringList &arguments)
{
    Environment environment;
    environment.programPath = QCoreApplication::applicationFilePath();
    // Next to the program (the build folder), then the data folder of the
    // installation the program runs from, then the configured one.
    const QString programDir = QCoreApplication::applicationDirPath();
    // cleanPath folds the "/.." away, so a program in /opt/x/bin yields /opt/x followed by the
    // relative data folder.
    environment.dictionaryFolders = {
        programDir, QDir::cleanPath(programDir + QStringLiteral("/../" LUDORINE_RELATIVE_DATA_DIR)),
        QStringLiteral(LUDORINE_DATA_DIR)};
    environment.dataHome = file_type::UserDataHome();
    environment.systemData = file_type::SystemDataFolders();
    environment.arguments = arguments;
    return environment;
}

// Actions must be built before the menus and the toolbar, because both fetch them by object name
// through Action() and dereference the result; the form also registers itself through SetMainForm
// so that other windows can reach it.
TMainForm::TMainForm(Environment environment, QWidget *parent)
    : QMainWindow(parent), environment_(std::move(environment)), mdi_(new LogoArea(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ProgramTitle);
    setWindowIcon(ProgramIcon());
    setCentralWidget(mdi_);
    // Each activation swaps the game menu in the bar, refreshes the status text and re-enables the
    // file commands (OnSubWindowActivated).
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TMainForm::OnSubWindowActivated);
    BuildActions();
    BuildMenus();
    BuildToolBar();
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    SetMainForm(this);
    resize(1024, 768);

    // The default asks the kind's registered factory and builds the window without a parent;
    // AddGameWindow later puts it in the MDI area, and a null result makes NewGame open nothing.
    CreateGameWindow = [](GameKindCode kind) -> TFLudorine * {
        const GameWindowFactory create = GameWindowFactoryOf(kind);
        return create ? create(nullptr) : nullptr;
    };
    // A game marks itself modified as it is played: "Enregistrer" follows
    // without every game having to tell the main window.
    auto *commandsTimer = new QTimer(this);
    // Polling every 250 ms means the enabled state of Save lags a change in a game by at most a
    // quarter of a second; the timer is a child of the form and stops with it.
    connect(commandsTimer, &QTimer::timeout, this, &TMainForm::UpdateFileCommands);
    commandsTimer->start(250);
}

// Subscriptions are cut first because the MDI area may report activations while its subwindows are
// torn down, and OnSubWindowActivated would then run on a half-destroyed form.
TMainForm::~TMainForm()
{
    // The game windows close with the frame: no more activation news.
    disconnect(mdi_, nullptr, this, nullptr);
    // Only a dictionary that was actually located is remembered for the next start.
    if (!DictionaryFileName.isEmpty())
        DictionaryLocation::SaveToPrimaryStore(DictionaryFileName);
    // The global link is cleared only when it still points here, so a main form registered later
    // is left in place.
    if (MainForm() == this)
        SetMainForm(nullptr);
}

// Save and Print start disabled because no game is open yet; the letter tables are built before
// the dictionary search, and an empty search result makes the caller end the program.
bool TMainForm::Initialize()
{
    Action(QStringLiteral("FileSaveItem"))->setEnabled(false);
    Action(QStringLiteral("Imprimer1"))->setEnabled(false);
    ReadVersion();
    Tables = LetterTables::Build();
    DictionaryLocation location(environment_.dictionaryFolders);
    DictionaryFileName = location.LocateAtStartup();
    if (DictionaryFileName.isEmpty())
        return false;
    // The form stays hidden until ShowAfterSplash shows it.
    hide();
    // File type registration is skipped when there is no user data home.
    if (!environment_.dataHome.isEmpty())
        file_type::RegisterFileType(environment_.programPath, environment_.dataHome, environment_.systemData);
    return true;
}

void TMainForm::ReadVersion()
{
    // A build-time version of zero or one characters after trimming keeps the default Version from
    // the header; anything longer replaces it.
    const QString version = QStringLiteral(LUDORINE_VERSION).trimmed();
    if (version.size() > 1)
        Version = version;
    LegalText = QStringLiteral(LUDORINE_LEGAL_TEXT);
}

// --- Actions and menus ---------------------------------------------------

QAction *TMainForm::MakeAction(const char *objectName, const QString &caption, const QString &hint,
                               const QKeySequence &shortcut)
{
    // Each action is owned by the form and stored in actions_ under its object name; a second
    // action with the same name would replace the map entry.
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(objectName));
    // Example: "Ouvrir|Ouvrir une partie enregistrée" gives the tooltip "Ouvrir" and the status
    // tip "Ouvrir une partie enregistrée"; a hint without '|' is used for both.
    if (!hint.isEmpty()) {
        // "short|long": the short part is the tooltip, the long one goes to
        // the status bar.
        const int bar = hint.indexOf(QLatin1Char('|'));
        action->setToolTip(bar < 0 ? hint : hint.left(bar));
        action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    }
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    actions_[action->objectName()] = action;
    return action;
}

// Returns null for an unknown name; most callers in this file dereference the result directly, so
// the names they use must match those given to MakeAction.
QAction *TMainForm::Action(const QString &objectName) const
{
    const auto found = actions_.find(objectName);
    return found == actions_.end() ? nullptr : found->second;
}

void TMainForm::BuildActions()
{
    // One action per game kind, in GameKindRows order; it is enabled only when the kind has a
    // window factory, and the kind code is captured by value for the trigger.
    for (const GameKindRow &kind : GameKindRows()) {
        QAction *action = MakeAction(kind.MenuName, kind.MenuCaption, kind.Hint);
        const GameKindCode code = kind.Code;
        action->setEnabled(bool(GameWindowFactoryOf(code)));
        connect(action, &QAction::triggered, this, [this, code] { NewGame(code); });
    }
    connect(MakeAction("FileOpenItem", QStringLiteral("&Ouvrir"),
                       QStringLiteral("Ouvrir|Ouvrir une partie enregistrée"),
                       QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { FileOpen(); });
    // Closing goes straight to the MDI area; the WA_DeleteOnClose flag set in AddGameWindow then
    // frees the subwindow.
    connect(MakeAction("FileCloseItem", QStringLiteral("&Fermer"),
                       QStringLiteral("Fermer|Fermer la fenêtre active")),
            &QAction::triggered, mdi_, &QMdiArea::closeActiveSubWindow);
    // SaveCommand decides between saving to the game's file and asking for a name.
    connect(MakeAction("FileSaveItem", QStringLiteral("&Enregistrer"),
                       QStringLiteral("Enregistrer|Enregistrer la partie active"),
                       QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { SaveCommand(ActiveGameWindow()); });
    connect(MakeAction("FileSaveAsItem", QStringLiteral("Enregistrer &sous..."),
                       QStringLiteral("Enregistrer sous|Enregistrer la partie active sous un autre nom")),
            &QAction::triggered, this, [this] { FileSaveAs(ActiveGameWindow()); });
    connect(MakeAction("Imprimer1", QStringLiteral("&Imprimer..."),
                       QStringLiteral("Imprimer|Imprimer la partie active"),
                       QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, [this] { FilePrint(ActiveGameWindow()); });
    connect(MakeAction("FileExitItem", QStringLiteral("&Quitter"), QStringLiteral("Quitter|Quitter Ludorine"),
                       QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &TMainForm::Quit);

    // The tool windows are modal above the main window (tool_windows.cpp).
    connect(MakeAction("Recherche", QStringLiteral("Recherche de mots..."),
                       QStringLiteral("Recherche|Rechercher des mots dans le dictionnaire")),
            &QAction::triggered, this, [this] { OpenWordSearch(this); });
    connect(MakeAction("ProblemesScrabble", QStringLiteral("Problèmes de Scrabble..."),
                       QStringLiteral("Problèmes|Résoudre des problèmes de Scrabble")),
            &QAction::triggered, this, [this] { OpenScrabbleProblems(this); });
    connect(MakeAction("Dictionnaire1", QStringLiteral("Dictionnaire..."),
                       QStringLiteral("Dictionnaire|Gérer le dictionnaire")),
            &QAction::triggered, this, [this] { OpenDictionaryManager(this); });

    connect(MakeAction("WindowCascadeItem", QStringLiteral("&Cascade"),
                       QStringLiteral("Cascade|Disposer les fenêtres en cascade")),
            &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
    // "Mosaïque horizontale" stacks the windows one above another, so it calls TileHorizontally,
    // which tiles with Qt::Vertical.
    connect(MakeAction(
                "WindowTileItem", QStringLiteral("Mosaïque &horizontale"),
                QStringLiteral("Mosaïque horizontale|Disposer les fenêtres les unes au-dessus des autres")),
            &QAction::triggered, this, &TMainForm::TileHorizontally);
    connect(MakeAction("WindowTileItem2", QStringLiteral("Mosaïque &verticale"),
                       QStringLiteral("Mosaïque verticale|Disposer les fenêtres côte à côte")),
            &QAction::triggered, this, &TMainForm::TileVertically);
    // Minimises every subwindow in the area, game or not.
    connect(MakeAction("WindowMinimizeItem", QStringLiteral("&Tout réduire"),
                       QStringLiteral("Tout réduire|Réduire toutes les fenêtres")),
            &QAction::triggered, this, [this] {
                for (QMdiSubWindow *window : mdi_->subWindowList())
                    window->showMinimized();
            });
    connect(MakeAction("WindowArrangeItem", QStringLiteral("Tout ré&organiser"),
                       QStringLiteral("Tout réorganiser|Ranger les fenêtres réduites")),
            &QAction::triggered, this, &TMainForm::ArrangeIcons);

    connect(MakeAction("Aide1", QStringLiteral("Aide sur Ludorine"), QStringLiteral("Aide|Aide sur Ludorine"),
                       QKeySequence(Qt::Key_F1)),
            &QAction::triggered, this, &TMainForm::ShowHelp);
    connect(MakeAction("LudorinesurleWeb1", QStringLiteral("Ludorine sur le &Web..."),
                       QStringLiteral("Web|Ouvrir la page de Ludorine sur le Web")),
            &QAction::triggered, this, [] { QDesktopServices::openUrl(QUrl(AboutBox::WebPage())); });
    connect(MakeAction("HelpAboutItem", QStringLiteral("&A propos..."),
                       QStringLiteral("A propos|A propos de Ludorine")),
            &QAction::triggered, this, &TMainForm::ShowAbout);

    // The standard edit actions act on the focused text field.
    const std::pair<const char *, const char *> edits[] = {
        {"EditCut", "cut"}, {"EditCopy", "copy"}, {"EditPaste", "paste"}};
    const QString captions[] = {QStringLiteral("Cou&per"), QStringLiteral("&Copier"),
                                QStringLiteral("Co&ller")};
    const QKeySequence keys[] = {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste};
    // The three arrays are read in parallel: index i pairs an object name, a slot name, a caption
    // and a standard key.
    for (int i = 0; i < 3; ++i) {
        QAction *action = MakeAction(edits[i].first, captions[i], QString(), keys[i]);
        // With this context, and with the action added to the form itself, the shortcut fires only
        // while the focus is inside the main window.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        const char *slot = edits[i].second;
        connect(action, &QAction::triggered, this, [this, slot] { EditAction(slot); });
        addAction(action);
    }

    const std::pair<const char *, ToolPicture> icons[] = {{"FileOpenItem", ToolPicture::Open},
                                                          {"FileSaveItem", ToolPicture::Save},
                                                          {"Imprimer1", ToolPicture::Print},
                                                          {"WindowCascadeItem", ToolPicture::Cascade},
                                                          {"WindowTileItem", ToolPicture::TileHorizontal},
                                                          {"WindowTileItem2", ToolPicture::TileVertical},
                                                          {"Aide1", ToolPicture::Help}};
    // The icons are attached only after every action exists, since Action() is dereferenced here
    // without a check.
    for (const auto &[name, picture] : icons)
        Action(QString::fromLatin1(name))->setIcon(ToolIcon(picture));
}

// Calls the named slot ("cut", "copy" or "paste") on the focused widget through the meta-object
// system; with no focus widget nothing happens, and a widget lacking that slot makes invokeMethod
// fail quietly.
void TMainForm::EditAction(const char *slot)
{
    if (QWidget *focus = QApplication::focusWidget())
        QMetaObject::invokeMethod(focus, slot);
}

void TMainForm::BuildMenus()
{
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&Fichier"));
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    QMenu *newGame = fileMenu_->addMenu(QStringLiteral("&Nouveau jeu"));
    newGame->setObjectName(QStringLiteral("NouveauJeu"));
    QMenu *scrabble = nullptr;
    // Kinds flagged InScrabbleMenu go into a "Scrabble" submenu that is created at the first such
    // kind, so the submenu never appears empty; the other kinds go directly under "Nouveau jeu".
    for (const GameKindRow &kind : GameKindRows()) {
        QAction *action = Action(QString::fromLatin1(kind.MenuName));
        if (!kind.InScrabbleMenu) {
            newGame->addAction(action);
            continue;
        }
        if (!scrabble) {
            scrabble = newGame->addMenu(QStringLiteral("Scrabble"));
            scrabble->setObjectName(QStringLiteral("Scrabble"));
        }
        scrabble->addAction(action);
    }
    for (const char *name : {"FileOpenItem", "FileCloseItem", "FileSaveItem", "FileSaveAsItem"})
        fileMenu_->addAction(Action(QString::fromLatin1(name)));
    // This separator anchors the recent-files list: FillRecentFiles inserts its entries before it
    // each time the menu opens, keeping them between "Enregistrer sous" and "Imprimer".
    recentFilesEnd_ = fileMenu_->addSeparator();
    connect(fileMenu_, &QMenu::aboutToShow, this, &TMainForm::FillRecentFiles);
    fileMenu_->addAction(Action(QStringLiteral("Imprimer1")));
    fileMenu_->addSeparator();
    fileMenu_->addAction(Action(QStringLiteral("FileExitItem")));

    QMenu *tools = menuBar()->addMenu(QStringLiteral("Outils"));
    tools->setObjectName(QStringLiteral("Outils"));
    for (const char *name : {"Recherche", "ProblemesScrabble", "Dictionnaire1"})
        tools->addAction(Action(QString::fromLatin1(name)));

    // The disabled "Jeu" entry holds the place of the active game's own menu; ShowGameMenuOf hides
    // it while a game menu stands in its slot.
    gameMenuPlaceholder_ = menuBar()->addMenu(QStringLiteral("Jeu"));
    gameMenuPlaceholder_->setObjectName(QStringLiteral("Jeu"));
    gameMenuPlaceholder_->setEnabled(false);

    windowMenu_ = menuBar()->addMenu(QStringLiteral("Fe&nêtre"));
    windowMenu_->setObjectName(QStringLiteral("Fenetre"));
    for (const char *name : {"WindowCascadeItem", "WindowTileItem", "WindowTileItem2", "WindowMinimizeItem",
                             "WindowArrangeItem"})
        windowMenu_->addAction(Action(QString::fromLatin1(name)));
    // The window list is rebuilt every time the menu is about to open, so it always matches the
    // open subwindows.
    connect(windowMenu_, &QMenu::aboutToShow, this, &TMainForm::FillWindowMenu);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Aide"));
    help->setObjectName(QStringLiteral("Aide"));
    for (const char *name : {"Aide1", "LudorinesurleWeb1", "HelpAboutItem"})
        help->addAction(Action(QString::fromLatin1(name)));
}

void TMainForm::BuildToolBar()
{
    toolBar_ = addToolBar(QStringLiteral("Barre d'outils"));
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setMovable(false);
    // A null entry becomes a separator.
    const char *const entries[] = {
        "FileOpenItem",   "FileSaveItem",    "Imprimer1", nullptr, "WindowCascadeItem",
        "WindowTileItem", "WindowTileItem2", nullptr,     "Aide1"};
    for (const char *name : entries) {
        if (name)
            toolBar_->addAction(Action(QString::fromLatin1(name)));
        else
            toolBar_->addSeparator();
    }
}

// Entries from the previous opening are removed, and their deletion is deferred to the event loop.
void TMainForm::FillWindowMenu()
{
    for (QAction *action : windowListActions_) {
        windowMenu_->removeAction(action);
        action->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow *> windows = mdi_->subWindowList();
    if (windows.isEmpty())
        return;
    windowListActions_ << windowMenu_->addSeparator();
    int number = 1;
    for (QMdiSubWindow *window : windows) {
        QString caption = window->windowTitle();
        // Ampersands in a title are doubled so that they show literally instead of marking a
        // mnemonic.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Only the first nine windows get the mnemonics &1 to &9; the tenth and later ones show
        // just their titles.
        if (number < 10)
            caption = QStringLiteral("&%1 %2").arg(number).arg(caption);
        QAction *action = windowMenu_->addAction(caption);
        action->setCheckable(true);
        action->setChecked(window == mdi_->activeSubWindow());
        // The window may close before the entry is chosen; the guarded pointer then turns null and
        // the trigger does nothing.
        QPointer<QMdiSubWindow> target(window);
        connect(action, &QAction::triggered, this, [this, target] {
            if (!target)
                return;
            // A minimised game comes back to its size as it is chosen.
            if (auto *game = qobject_cast<TFLudorine *>(target->widget()))
                ActivateGameWindow(game);
            else
                mdi_->setActiveSubWindow(target);
        });
        windowListActions_ << action;
        ++number;
    }
}

// Rebuilt like the window list, but the file entries are numbered without a limit, show only the
// file name, and carry the full path as their status tip.
void TMainForm::FillRecentFiles()
{
    for (QAction *action : recentFileActions_) {
        fileMenu_->removeAction(action);
        action->deleteLater();
    }
    recentFileActions_.clear();
    const QStringList files = recent::ProgramList();
    if (files.isEmpty())
        return;
    // The new separator goes before the anchor, giving the order: separator, file entries, anchor,
    // "Imprimer".
    recentFileActions_ << fileMenu_->insertSeparator(recentFilesEnd_);
    int number = 1;
    for (const QString &file : files) {
        QString caption = QFileInfo(file).fileName();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto *action = new QAction(QStringLiteral("&%1 %2").arg(number++).arg(caption), fileMenu_);
        action->setStatusTip(file);
        connect(action, &QAction::triggered, this, [this, file] { OpenRecentFile(file); });
        fileMenu_->insertAction(recentFilesEnd_, action);
        recentFileActions_ << action;
    }
}

// --- Status and commands --------------------------------------------------

void TMainForm::ShowStatus(const QString &text)
{
    statusBar()->showMessage(text);
}

// Called by the timer, on activation, and whenever a game window is added, activated or refused a
// close. Example: a game with a real file name and Modified false leaves Save disabled while Save
// As and Print are enabled; with no game, all three are disabled.
void TMainForm::UpdateFileCommands()
{
    TFLudorine *active = ActiveGameWindow();
    const bool hasGame = active != nullptr;
    // A game never saved can always be saved (under a name asked for); a
    // game with a file, when it has changed since.
    Action(QStringLiteral("FileSaveItem"))
        ->setEnabled(hasGame && (active->FileName == TFLudorine::UnnamedFile() || active->Modified));
    Action(QStringLiteral("FileSaveAsItem"))->setEnabled(hasGame);
    Action(QStringLiteral("Imprimer1"))->setEnabled(hasGame);
}

// --- Start-up ---------------------------------------------------------------

void TMainForm::SetSplash(TSplashForm *splash)
{
    splash_ = splash;
}

// The command-line file is opened only after the frame is shown, so that its window appears inside
// the visible frame.
void TMainForm::ShowAfterSplash()
{
    mdi_->SetLogoVisible(true);
    setEnabled(true);
    show();
    OpenCommandLineFile();
}

bool TMainForm::LogoVisible() const
{
    return mdi_->LogoVisible();
}

// Every activation re-checks the splash until it is hidden and its timer has stopped; the guarded
// pointer also turns null if the splash is destroyed elsewhere.
bool TMainForm::event(QEvent *event)
{
    // The splash window is freed once the main window is active and the
    // splash has done its work.
    if (event->type() == QEvent::WindowActivate && splash_ && splash_->isHidden() &&
        !splash_->TimerActive()) {
        splash_->deleteLater();
        splash_ = nullptr;
    }
    return QMainWindow::event(event);
}

// Only the first argument is considered, and a relative path is resolved against the current
// directory; the file commands are refreshed even when there is no argument.
void TMainForm::OpenCommandLineFile()
{
    if (!environment_.arguments.isEmpty()) {
        const QFileInfo file(environment_.arguments.first());
        // A file that is missing or does not read is passed over in silence.
        if (file.isFile())
            OpenGameFile(file.absoluteFilePath());
    }
    UpdateFileCommands();
}

// --- Game windows -----------------------------------------------------------

TFLudorine *TMainForm::AddGameWindow(TFLudorine *window)
{
    // The subwindow takes ownership of the game window and, with WA_DeleteOnClose, frees both when
    // it closes.
    QMdiSubWindow *sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(ProgramIcon());
    window->show();
    UpdateFileCommands();
    return window;
}

// The game's parent is its QMdiSubWindow when it was added through AddGameWindow; otherwise the
// window only receives the focus.
void TMainForm::ActivateGameWindow(TFLudorine *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (sub->isMinimized())
            sub->showNormal();
        mdi_->setActiveSubWindow(sub);
    }
    window->setFocus();
    UpdateFileCommands();
}

TFLudorine *TMainForm::NewGame(GameKindCode kind)
{
    TFLudorine *window = CreateGameWindow(kind);
    return window ? AddGameWindow(window) : nullptr;
}

TFLudorine *TMainForm::ActiveGameWindow() const
{
    QMdiSubWindow *sub = mdi_->activeSubWindow();
    return sub ? qobject_cast<TFLudorine *>(sub->widget()) : nullptr;
}

// StackingOrder lists the subwindows from bottom to top, so iterating in reverse puts the topmost
// (active) one first; subwindows that do not hold a game are skipped.
QList<TFLudorine *> TMainForm::GameWindows() const
{
    // The active window first, then the others from the top of the stack down.
    QList<TFLudorine *> result;
    const QList<QMdiSubWindow *> stack = mdi_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (auto *game = qobject_cast<TFLudorine *>((*it)->widget()))
            result << game;
    return result;
}

void TMainForm::OnSubWindowActivated(QMdiSubWindow *window)
{
    TFLudorine *game = window ? qobject_cast<TFLudorine *>(window->widget()) : nullptr;
    ShowGameMenuOf(game);
    // The bar shows the active window's own text, never that of a window
    // closed or left behind; nothing when no game is open.
    // (A null window while one stays current is the main window losing the
    // focus to a dialog: the bar keeps its text.)
    if (game)
        ShowStatus(game->StatusText());
    else if (mdi_->currentSubWindow() == nullptr)
        ShowStatus(QString());
    UpdateFileCommands();
}

// Nothing changes when the same menu is already shown and the slot's presence matches it; the
// second test catches a slot action that its guarded pointer has cleared. Example: switching from
// game A to game B removes A's menu action from the bar and inserts B's before the "Jeu"
// placeholder.
void TMainForm::ShowGameMenuOf(TFLudorine *window)
{
    QMenu *menu = window ? window->GameMenu() : nullptr;
    if (menu == shownGameMenu_ && (menu != nullptr) == bool(gameMenuSlot_))
        return;
    if (gameMenuSlot_) {
        menuBar()->removeAction(gameMenuSlot_);
        gameMenuSlot_ = nullptr;
    }
    shownGameMenu_ = menu;
    if (menu) {
        gameMenuSlot_ = menu->menuAction();
        menuBar()->insertAction(gameMenuPlaceholder_->menuAction(), gameMenuSlot_);
    }
    gameMenuPlaceholder_->menuAction()->setVisible(menu == nullptr);
}

// --- Closing ------------------------------------------------------------------

bool TMainForm::CloseQuery()
{
    // The windows are asked in GameWindows order, active first. Example: with three windows, if
    // the second refuses, the first is told CloseRefusedElsewhere, the third is never asked, and
    // the result is false. Guarded pointers skip windows destroyed during the questioning.
    const QList<TFLudorine *> windows = GameWindows();
    QList<QPointer<TFLudorine>> agreed;
    for (TFLudorine *window : windows) {
        bool canClose = true;
        // Every window is "Sans nom" until saved: the one asked about comes
        // to the front first, so that the user sees which game it is.
        if (window->Modified)
            ActivateGameWindow(window);
        // FormCloseQuery turns canClose false to refuse.
        window->FormCloseQuery(canClose);
        if (!canClose) {
            // The quit is off: the windows that had agreed play on.
            for (const QPointer<TFLudorine> &earlier : agreed)
                if (earlier)
                    earlier->CloseRefusedElsewhere();
            UpdateFileCommands();
            return false;
        }
        agreed << window;
    }
    // The windows are paused only once all of them have agreed.
    for (TFLudorine *window : windows)
        window->Paused = true;
    return true;
}

void TMainForm::Quit()
{
    if (!CloseQuery())
        return;
    // The flag lets the closeEvent raised by close() pass without asking the windows a second
    // time.
    closeAllowed_ = true;
    mdi_->closeAllSubWindows();
    close();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // A close from the window manager asks the windows once, unless Quit has already done so.
    if (!closeAllowed_ && !CloseQuery()) {
        event->ignore();
        return;
    }
    closeAllowed_ = true;
    mdi_->closeAllSubWindows();
    event->accept();
}

// --- Window arrangements --------------------------------------------------------

void TMainForm::TileHorizontally()
{
    // Qt::Vertical here means stacked top to bottom in full-width bands.
    TileWindows(*mdi_, Qt::Vertical);
}

void TMainForm::TileVertically()
{
    TileWindows(*mdi_, Qt::Horizontal);
}

void TMainForm::ArrangeIcons()
{
    LineUpMinimisedWindows(*mdi_);
}

// --- Help and About ---------------------------------------------------------------

void TMainForm::ShowHelp()
{
    // The active game shows its own help; with no game open, the general topic is shown.
    if (TFLudorine *active = ActiveGameWindow())
        active->ShowHelp();
    else
        ShowHelpTopic(QStringLiteral("Ludorine.chm::/Ludorine.htm"));
}

void TMainForm::ShowAbout()
{
    // While the box is open, the active game is paused through its dialog pause and disabled;
    // afterwards it resumes, its Paused flag is cleared, and it gets the focus and input back.
    TFLudorine *active = ActiveGameWindow();
    if (active) {
        active->BeginDialogPause();
        active->setEnabled(false);
    }
    {
        ModalScope modal;
        AboutBox about(Version, LegalText, this);
        about.exec();
    }
    if (active) {
        active->EndDialogPause();
        active->Paused = false;
        active->setFocus();
        active->setEnabled(true);
    }
}
