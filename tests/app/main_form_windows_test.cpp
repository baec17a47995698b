// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its game windows: the status bar follows the active
// window, the "Fenêtre" list restores a minimised window, and a quit shows
// each game before asking about it.
#include "app/main_form.h"
#include "support/main_form_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_settings.h"
#include "support/test_game_window.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>

namespace {

QMdiSubWindow *FrameOf(TFLudorine *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

TEST_F(MainFormTest, TheStatusBarShowsTheActiveWindowsOwnText)
{
    TestGameWindow *first = Open(QStringLiteral("Un"));
    first->ShowStatus(QStringLiteral("Le joueur « Anne » a la main"));
    TestGameWindow *second = Open(QStringLiteral("Deux"));
    EXPECT_EQ(form->statusBar()->currentMessage(), QString()) << "a new window has said nothing yet";
    second->ShowStatus(QStringLiteral("Partie terminée. Bravo !"));
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Partie terminée. Bravo !"));

    Area()->setActiveSubWindow(FrameOf(first));
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Le joueur « Anne » a la main"));
    // A game playing on behind keeps its text for when it is activated.
    second->ShowStatus(QStringLiteral("Partie terminée..."));
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Le joueur « Anne » a la main"));
    EXPECT_EQ(second->StatusText(), QStringLiteral("Partie terminée..."));

    // Closing the active window: its "Fermeture de la fenêtre" goes with it.
    CloseWindow(first);
    ASSERT_EQ(form->GameWindows().size(), 1);
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Partie terminée..."));
    CloseWindow(second);
    ASSERT_TRUE(form->GameWindows().isEmpty());
    EXPECT_EQ(form->statusBar()->currentMessage(), QString());
}

TEST_F(MainFormTest, ChoosingAMinimisedWindowInTheWindowMenuRestoresIt)
{
    TestGameWindow *first = Open(QStringLiteral("Un"));
    Open(QStringLiteral("Deux"));
    FrameOf(first)->showMinimized();
    ASSERT_TRUE(FrameOf(first)->isMinimized());

    QMenu *windowMenu = form->findChild<QMenu *>(QStringLiteral("Fenetre"));
    ASSERT_NE(windowMenu, nullptr);
    emit windowMenu->aboutToShow();
    QAction *entry = nullptr;
    for (QAction *action : windowMenu->actions())
        if (action->text() == QStringLiteral("&1 Un"))
            entry = action;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_FALSE(FrameOf(first)->isMinimized());
    EXPECT_EQ(form->ActiveGameWindow(), first);
}

TEST_F(MainFormTest, AQuitBringsEachModifiedGameToTheFrontBeforeAskingAboutIt)
{
    TestGameWindow *first = Open(QStringLiteral("Un"));
    TestGameWindow *second = Open(QStringLiteral("Deux"));
    TestGameWindow *unchanged = Open(QStringLiteral("Trois"));
    FrameOf(first)->showMinimized();
    first->Modified = second->Modified = true;
    first->FileName = QStringLiteral("un.ldr");
    second->FileName = QStringLiteral("deux.ldr");
    QList<TFLudorine *> shown;
    dialogs->onAsk = [&](const ScriptedDialogs::Asked &asked) {
        TFLudorine *active = form->ActiveGameWindow();
        ASSERT_NE(active, nullptr);
        // The window in front is the one the question names, and not minimised.
        EXPECT_TRUE(asked.text.contains(active->FileName)) << asked.text.toStdString();
        EXPECT_FALSE(FrameOf(active)->isMinimized());
        shown << active;
    };
    dialogs->answers = {Answer::No, Answer::Cancel};
    EXPECT_FALSE(form->CloseQuery());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.contains(first) && shown.contains(second));
    EXPECT_FALSE(shown.contains(unchanged));
}

} // namespace
