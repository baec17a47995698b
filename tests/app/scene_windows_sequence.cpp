// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D windows opened and closed in turn in one main window, as a player
// does: every view must still draw its scene, whatever was opened and
// closed before it. Runs on a real display (OpenGL).
#include "app/about_box.h"
#include "app/main_form.h"
#include "framework/widgets/config_dialog.h"
#include "support/scripted_dialogs.h"
#include "support/temp_settings.h"
#include "wordgames/common/word_game_window.h"
#include "wordgames/scene3d/scene_view.h"

#include <gtest/gtest.h>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Pixels of a picture that are not black.
int LitPixels(const QImage &image)
{
    int lit = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            lit += qRed(p) + qGreen(p) + qBlue(p) > 30;
        }
    return lit;
}

// The share of the view that shows something, in per cent, as the screen
// shows it (read back from the display, not drawn again for the test).
int ShownPercent(scene3d::SceneView &view)
{
    for (int frame = 0; frame < 3; ++frame) {
        QSignalSpy swapped(&view, &QOpenGLWidget::frameSwapped);
        view.update();
        swapped.wait(2000);
    }
    QTest::qWait(100);
    const QPoint origin = view.mapTo(view.window(), QPoint(0, 0));
    const QImage screen =
        view.screen()
            ->grabWindow(view.window()->winId(), origin.x(), origin.y(), view.width(), view.height())
            .toImage();
    const int samples = ((screen.width() + 1) / 2) * ((screen.height() + 1) / 2);
    return samples == 0 ? 0 : 100 * LitPixels(screen) / samples;
}

class SceneWindowsSequence : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!scene3d::OpenGLAvailable())
            GTEST_SKIP() << "no OpenGL on this display";
        TMainForm::Environment environment;
        environment.dictionaryFolders = {QFileInfo(QStringLiteral(LUDORINE_TEST_DICTIONARY)).absolutePath()};
        form = std::make_unique<TMainForm>(environment);
        ASSERT_TRUE(form->Initialize());
        form->resize(1100, 800);
        form->ShowAfterSplash();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // A new game of that kind in the main window, its settings accepted as
    // they are, run for a moment.
    WordGameWindow *Open(GameKindCode kind)
    {
        auto *window = qobject_cast<WordGameWindow *>(form->NewGame(kind));
        if (!window)
            return nullptr;
        window->runConfiguration = [](TFconfig &) { return true; };
        QTest::qWait(700);
        return window;
    }

    // Closes a game window through its frame, as "Fermer" does.
    void Close(WordGameWindow *window)
    {
        QPointer<WordGameWindow> guard(window);
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            sub->close();
        for (int i = 0; i < 20 && guard; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(20);
        }
        EXPECT_TRUE(guard.isNull());
    }

    // The About box's cube, shown, looked at, then closed.
    int AboutCubePercent()
    {
        AboutBox about(QStringLiteral("1.0"), QStringLiteral("GPL"), form.get());
        about.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
        if (!about.CubeView())
            return 0;
        const int shown = ShownPercent(*about.CubeView());
        about.close();
        return shown;
    }

    TempSettings settings;
    ScriptedDialogsScope dialogs;
    std::unique_ptr<TMainForm> form;
};

// The views draw most of their area: a black view has none of it lit.
constexpr int kDrawn = 20;

TEST_F(SceneWindowsSequence, EveryViewDrawsAfterOthersWereClosed)
{
    WordGameWindow *philo = Open(GameKindCode::Philosophe);
    ASSERT_NE(philo, nullptr);
    EXPECT_GT(ShownPercent(*philo->View), kDrawn) << "first Philosophe";
    Close(philo);

    WordGameWindow *pendu = Open(GameKindCode::Hangman);
    ASSERT_NE(pendu, nullptr);
    EXPECT_GT(ShownPercent(*pendu->View), kDrawn) << "Hangman after Philosophe was closed";
    Close(pendu);

    EXPECT_GT(AboutCubePercent(), kDrawn) << "About box after two games were closed";

    philo = Open(GameKindCode::Philosophe);
    ASSERT_NE(philo, nullptr);
    EXPECT_GT(ShownPercent(*philo->View), kDrawn) << "Philosophe again";

    // Two at once, one closed, a third opened.
    WordGameWindow *second = Open(GameKindCode::Hangman);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(ShownPercent(*second->View), kDrawn) << "Hangman beside Philosophe";
    Close(philo);
    form->ActivateGameWindow(second);
    EXPECT_GT(ShownPercent(*second->View), kDrawn) << "Hangman once Philosophe was closed";
    WordGameWindow *third = Open(GameKindCode::Philosophe);
    ASSERT_NE(third, nullptr);
    EXPECT_GT(ShownPercent(*third->View), kDrawn) << "a third window";
    form->ActivateGameWindow(second);
    EXPECT_GT(ShownPercent(*second->View), kDrawn) << "Hangman beside the third window";
    EXPECT_GT(AboutCubePercent(), kDrawn) << "About box over two games";
}

} // namespace
