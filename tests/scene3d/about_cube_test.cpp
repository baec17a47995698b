// SPDX-License-Identifier: GPL-3.0-or-later
// The About box cube: its angles, the 3D view turning it on a display with
// OpenGL, and the still picture where there is none.
#include "app/about_box.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using scene3d::Vec3;

namespace {
// Each axis may be off by up to a thousandth of a degree.
void ExpectAngles(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// Only the overlapping top-left area is compared, so images of different sizes can still be
// measured.
int DifferentPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}
} // namespace

TEST(AboutCube, TurnsFourThreeAndTwoDegreesASecondWithinOneTurn)
{
    // Each angle is rate times seconds, modulo 360, with rates of 4, 3 and 2. For example, 200 s
    // gives 800, 600 and 400, which wrap to 80, 240 and 40.
    ExpectAngles(AboutBox::CubeAngles(0), {0, 0, 0});
    ExpectAngles(AboutBox::CubeAngles(10), {40, 30, 20});
    ExpectAngles(AboutBox::CubeAngles(0.5), {2, 1.5f, 1});
    ExpectAngles(AboutBox::CubeAngles(100), {40, 300, 200});
    ExpectAngles(AboutBox::CubeAngles(3600), {0, 0, 0});
    ExpectAngles(AboutBox::CubeAngles(200), {80, 240, 40});
}

TEST(AboutCube, TurnsInItsViewOnTheSceneClock)
{
    if (!scene3d::OpenGLAvailable())
        GTEST_SKIP() << "no OpenGL on this platform";
    AboutBox about(QStringLiteral("1.0.1.0"), QStringLiteral("Logiciel libre, GPL 3 ou suivante."));
    scene3d::SceneView *view = about.CubeView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view, about.findChild<scene3d::SceneView *>(QStringLiteral("CubeView")));
    EXPECT_EQ(view->parentWidget(), about.CubeArea());
    EXPECT_EQ(view->size(), QSize(160, 160));
    EXPECT_EQ(about.CubeArea()->findChild<QLabel *>(), nullptr);

    double seconds = 0;
    // Replacing the real-time source lets the test drive scene time: it stays at 0 until `seconds`
    // is set.
    view->Clock().realTime = [&seconds] { return seconds; };
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // Before the first advance, time is not counted, so this wait makes the count start from 0.
    QTest::qWait(100); // the first step starts the count
    const QImage before = view->Render();
    ASSERT_FALSE(before.isNull());

    seconds = 10;
    // Polls for at most about two seconds until the view's clock has caught up with the faked 10
    // s.
    for (int i = 0; i < 200 && view->Clock().Now() < 10; ++i)
        QTest::qWait(10);
    EXPECT_NEAR(view->Clock().Now(), 10, 1e-9);
    // The scene's "Cube" node must show CubeAngles(10).
    ExpectAngles(view->Rotation(QStringLiteral("Cube")), {40, 30, 20});
    const QImage after = view->Render();
    // More than 500 changed pixels show that the cube really turned between the two renders.
    EXPECT_GT(DifferentPixels(before, after), 500);
    // The cube fills the middle of its view.
    EXPECT_EQ(view->Pick(QPoint(80, 80)).left(8), QStringLiteral("CubeFace"));

    QDir().mkpath(QStringLiteral(LUDORINE_SCREENSHOT_DIR));
    EXPECT_TRUE(after.save(QStringLiteral(LUDORINE_SCREENSHOT_DIR "/about_cube.png")));
    EXPECT_TRUE(about.grab().save(QStringLiteral(LUDORINE_SCREENSHOT_DIR "/about_box_3d.png")));
}

// Run on the offscreen platform (the test program's second run).
TEST(AboutCubeWithoutOpenGL, ShowsTheStillPicture)
{
    // The offscreen platform is the case expected to have no OpenGL, which the next check asserts.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "for the offscreen platform";
    EXPECT_FALSE(scene3d::OpenGLAvailable());
    AboutBox about(QStringLiteral("1.0.1.0"), QStringLiteral("Logiciel libre."));
    about.show();
    // Processing events lets the shown box settle before its children are inspected.
    QCoreApplication::processEvents();
    EXPECT_EQ(about.CubeView(), nullptr);
    EXPECT_EQ(about.findChild<scene3d::SceneView *>(), nullptr);
    auto *still = about.CubeArea()->findChild<QLabel *>(QStringLiteral("CubePicture"));
    ASSERT_NE(still, nullptr);
    EXPECT_FALSE(still->pixmap().isNull());
    EXPECT_TRUE(still->isVisible());
}
