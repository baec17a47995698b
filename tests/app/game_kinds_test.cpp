// SPDX-License-Identifier: GPL-3.0-or-later
// The window column of the game-kind table, filled by the application.
#include "app/game_kinds.h"
#include "framework/widgets/game_window.h"
#include "support/scripted_dialogs.h"
#include "support/temp_settings.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QScopeGuard>

TEST(GameKindWindows, EveryRowMakesTheWindowOfItsOwnClass)
{
    InstallGameWindowFactories();
    TempSettings settings;
    ScriptedDialogsScope dialogs;
    // Without a main window, a game window looks for its dictionary in the
    // current folder: a temporary one here.
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(settings.Path(QString())));
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
    for (const GameKindRow &row : GameKindRows()) {
        SCOPED_TRACE(row.ClassName);
        ASSERT_TRUE(bool(row.Window)) << "every game's window is built";
        EXPECT_TRUE(bool(GameWindowFactoryOf(row.Code)));
        // The 3D windows need OpenGL, which the offscreen platform has not.
        if (row.Code == GameKindCode::Hangman || row.Code == GameKindCode::Philosophe)
            continue;
        std::unique_ptr<TFLudorine> window(row.Window(nullptr));
        ASSERT_NE(window, nullptr);
        EXPECT_STREQ(window->metaObject()->className(), row.ClassName);
    }
    EXPECT_FALSE(bool(GameWindowFactoryOf(GameKindCode::None)));
}
