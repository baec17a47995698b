// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/tick_driver.h"
#include "framework/widgets/qt_dialog_service.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

namespace {
// Runs the event loop for about Ms milliseconds.
void Spin(int ms)
{
    QEventLoop loop;
    // The single-shot timer quits the loop after about ms, and the drivers' timers fire while it
    // runs.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

TEST(TickDriver, TimerTicksRunTheHandlerAndTheGateLetsThemPass)
{
    int runs = 0;
    bool paused = false;
    // The second lambda is the gate: while it returns true, ticks pass without running the handler
    // but still count in ticksPassed.
    TickDriver driver([&] { ++runs; }, [&] { return paused; });
    driver.start(5);
    Spin(80);
    // At 5 ms over 80 ms about 16 ticks are possible; more than 3 leaves room for slow scheduling.
    EXPECT_GT(runs, 3);

    paused = true;
    const int before = runs;
    Spin(60);
    EXPECT_EQ(runs, before);
    EXPECT_GT(driver.ticksPassed(), 0);
}

TEST(TickDriver, NoTickStartsInsideTheNestedLoopOfAHandler)
{
    // A handler that runs a nested event loop, as a modal dialog does: the
    // timers of this driver and of another window keep firing, but no
    // handler may start until the first one returns.
    int depth = 0, maxDepth = 0, otherRunsDuringNested = 0, runs = 0;
    bool nested = false;
    TickDriver other([&] {
        if (nested)
            ++otherRunsDuringNested;
    });
    // The first run spins a nested loop for 120 ms; maxDepth staying 1 shows no handler
    // re-entered, and otherRunsDuringNested staying 0 shows the hold covers other drivers too.
    TickDriver driver([&] {
        ++runs;
        maxDepth = std::max(maxDepth, ++depth);
        if (runs == 1) {
            nested = true;
            Spin(120);
            nested = false;
        }
        --depth;
    });
    driver.start(5);
    other.start(5);
    Spin(250);
    driver.stop();
    other.stop();
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(otherRunsDuringNested, 0);
    EXPECT_GT(driver.ticksPassed() + other.ticksPassed(), 5);
    // Runs beyond 2 show ticks resume once the nested loop is over.
    EXPECT_GT(runs, 2) << "ticks resume once the handler returned";
}

TEST(TickDriver, RealModalMessageBoxOpenedByATickHoldsTheTicks)
{
    QtDialogService dialogs;
    int runs = 0, runsWhileModal = 0;
    bool modalUp = false;
    TickDriver driver([&] {
        ++runs;
        if (modalUp)
            ++runsWhileModal;
        if (runs == 1) {
            // message() blocks until the box closes, so a timer set before it closes the active
            // modal widget 100 ms later.
            QTimer::singleShot(100, [] {
                if (QWidget *box = QApplication::activeModalWidget())
                    box->close();
            });
            modalUp = true;
            dialogs.message(QStringLiteral("Une question"), QString(), MessageIcon::Information);
            modalUp = false;
        }
    });
    driver.start(5);
    Spin(250);
    EXPECT_EQ(runsWhileModal, 0);
    EXPECT_GT(runs, 1);
}

TEST(TickDriver, AModalScopeOpenedOutsideATickMakesTicksPass)
{
    int runs = 0;
    TickDriver driver([&] { ++runs; });
    {
        // While this scope lives, a tick fired outside any handler passes; once it ends, fire runs
        // the handler.
        ModalScope modal;
        EXPECT_FALSE(driver.fire());
    }
    EXPECT_TRUE(driver.fire());
    EXPECT_EQ(runs, 1);
}

TEST(TickDriver, AnExceptionInAHandlerDoesNotEscapeNorBlockLaterTicks)
{
    int runs = 0;
    TickDriver driver([&] {
        ++runs;
        throw std::runtime_error("boom");
    });
    // fire catches the exception, and tickRunning being false afterwards shows the running flag
    // was reset, so the next fire still runs the handler.
    EXPECT_NO_THROW(driver.fire());
    EXPECT_FALSE(TickDriver::tickRunning());
    EXPECT_TRUE(driver.fire());
    EXPECT_EQ(runs, 2);
}
