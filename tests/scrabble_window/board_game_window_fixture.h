// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board-game window (classic Scrabble, Wordy...) on a temporary settings
// store and the generated dictionary, with the Configuration dialog answered
// by the test, driven tick by tick; moves are played by square and slot
// through the window's own geometry.
#include "boardgames/family/window/board_game_surface.h"
#include "boardgames/family/window/input_panel.h"
#include "boardgames/family/window/list_panel.h"
#include "boardgames/family/window/tile_views.h"
#include "boardgames/scrabble/scrabble_window.h"
#include "framework/core/tick_driver.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/game_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_settings.h"
#include "window_test_support.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QTest>
#include <sstream>
#include <vector>

namespace window_tests {
// Whether a joker has been played on the board.
inline bool JokerPlayed(const boardgame::BoardGame &game)
{
    for (const auto &tile : game.Tiles())
        if (tile->IsJoker && tile->IsPlayed())
            return true;
    return false;
}

// Every tile and score of two games agree.
inline void ExpectSameGame(const boardgame_ui::BoardGameWindow &a, const boardgame_ui::BoardGameWindow &b)
{
    const boardgame::BoardGame &x = a.Game();
    const boardgame::BoardGame &y = b.Game();
    ASSERT_EQ(x.MoveCount(), y.MoveCount());
    for (int row = 1; row <= x.Layout().Size(); ++row)
        for (int col = 1; col <= x.Layout().Size(); ++col) {
            const boardgame::TJeton *s = x.At(col, row);
            const boardgame::TJeton *t = y.At(col, row);
            ASSERT_EQ(s == nullptr, t == nullptr) << col << " " << row;
            if (s != nullptr) {
                EXPECT_EQ(s->Letter, t->Letter);
                EXPECT_EQ(s->State, t->State);
                EXPECT_EQ(s->Value, t->Value);
                EXPECT_EQ(s->Move == nullptr, t->Move == nullptr);
            }
        }
    for (int p = 1; p <= x.PlayerCount(); ++p) {
        EXPECT_EQ(x.RackText(p), y.RackText(p));
        EXPECT_EQ(x.Player(p).Score, y.Player(p).Score);
        EXPECT_EQ(a.Config().Players[std::size_t(p)].Score, b.Config().Players[std::size_t(p)].Score);
    }
    for (int i = 0; i < x.BagSize(); ++i)
        EXPECT_EQ(x.Bag()[std::size_t(i)]->Letter, y.Bag()[std::size_t(i)]->Letter);
    for (int i = 0; i < x.MoveCount(); ++i)
        EXPECT_EQ(x.History()[std::size_t(i)]->Text(), y.History()[std::size_t(i)]->Text());
}

} // namespace window_tests

template <typename Window> class BoardGameWindowTest : public ::testing::Test {
protected:
    // A window whose configuration takes these players (level 0 = human)
    // and has run to the first turn's wait (or the first computer's search).
    Window &Start(const std::vector<int> &levels, std::uint64_t seed = 1)
    {
        window = std::make_unique<Window>(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
        window->StopTicks();
        window->seedSource = [seed] { return seed; };
        window->Game().random.Reseed(seed);
        window->runConfiguration = [this, levels](TFconfig &config) {
            ++configurations;
            for (std::size_t i = 0; i < levels.size(); ++i)
                config.Players[i + 1].Level = std::uint8_t(levels[i]);
            config.GameSettings::ApplyDialog(int(levels.size()));
            if (configure)
                configure(config);
            return answerConfiguration;
        };
        window->show();
        window->activateWindow(); // the keyboard goes where a user's would
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        RunUntil([this] { return window->Driver().Phase == 1 || window->Driver().Phase == 11; });
        Settle();
        return *window;
    }

    void Tick(int count = 1) { window_tests::FireTicks(*window, count); }

    bool RunUntil(const std::function<bool()> &done, int most = 20000)
    {
        return window_tests::FireTicksUntil(*window, done, most);
    }

    // Ticks until no tile moves and no command waits (a human's turn waits).
    void Settle() { SettleWindow(*window); }

    static bool TilesInFlight(const Window &w)
    {
        for (const auto &tile : w.Game().Tiles())
            if (!(tile->Bounds == tile->Target))
                return true;
        return false;
    }

    static void SettleWindow(Window &w)
    {
        window_tests::FireTicksUntil(
            w,
            [&w] {
                const int phase = w.Driver().Phase;
                return !TilesInFlight(w) && w.Driver().PendingCommands.empty() &&
                       ((phase == 1 && w.Driver().Step == 1) || phase == 11 || phase == -2);
            },
            2000);
    }

    // A computer plays the first move, then the game is saved at once,
    // before the human's deal. Saving deals first, so that the file holds
    // the racks the window shows from then on: reopened with another random
    // source, the game draws nothing new and is not marked modified. In the
    // window that goes on, the deal marks the game modified.
    void ExpectASaveBeforeTheDealHoldsTheRacksShown(std::uint64_t seed)
    {
        Start({5, 0}, seed);
        ASSERT_TRUE(RunUntil([this] { return window->Game().MoveCount() == 1; }, 2000));
        ASSERT_EQ(window->Driver().Phase, 0) << "the move is played, its deal to come";
        window->Modified = false;
        auto back = Reopened();
        EXPECT_TRUE(window->Modified) << "the deal saving made";
        back->seedSource = [] { return std::uint64_t(987654321); };
        back->Game().random.Reseed(987654321);
        Settle();
        SettleWindow(*back);
        ASSERT_TRUE(back->Driver().WaitingForHuman());
        const boardgame::BoardGame &shown = window->Game();
        const boardgame::BoardGame &reopened = back->Game();
        EXPECT_EQ(reopened.CurrentPlayer, 2);
        for (int p = 1; p <= shown.PlayerCount(); ++p)
            EXPECT_EQ(reopened.RackText(p), shown.RackText(p)) << p;
        EXPECT_EQ(reopened.BagSize(), shown.BagSize());
        EXPECT_FALSE(back->Modified) << "a reopened turn's deal draws nothing";

        // Without a save in between, the deal itself marks the game.
        Start({5, 0}, seed);
        ASSERT_TRUE(RunUntil([this] { return window->Game().MoveCount() == 1; }, 2000));
        window->Modified = false;
        Settle();
        ASSERT_TRUE(window->Driver().WaitingForHuman());
        EXPECT_TRUE(window->Modified);
    }

    // The first two players end the game tied at the top, a third trailing
    // by one: the window's end of game announces the tie, in a message and
    // in the text it keeps for the status bar. With emptyRacks, every rack is
    // emptied so that no adjustment parts them; otherwise every rack stays
    // full, for games whose adjustments count tiles alike.
    void ExpectATieAnnouncedAsATie(bool emptyRacks = true)
    {
        Start({5, 5, 5}, 4);
        boardgame::BoardGame &game = window->Game();
        for (int p = 1; p <= game.PlayerCount(); ++p) {
            if (emptyRacks)
                game.EmptyRack(p);
            game.Players[std::size_t(p - 1)].Score = p <= 2 ? 140 : 139;
        }
        window->Driver().GoToPhase(0, window->Now());
        window->Driver().Step = 2;
        window->GameOver = true;
        ASSERT_TRUE(RunUntil([this] { return window->Finished(); }, 2000));
        const int points = game.Player(1).Score;
        ASSERT_EQ(game.Player(2).Score, points);
        ASSERT_GT(points, game.Player(3).Score);
        const QString tie = QStringLiteral("Partie terminée. Égalité entre « %1 » et « %2 » avec %3 points.")
                                .arg(window->Config().Players[1].Name, window->Config().Players[2].Name)
                                .arg(points);
        EXPECT_EQ(dialogs->Texts(QStringLiteral("message")).join(QLatin1Char('|')).toStdString(),
                  tie.toStdString());
        EXPECT_EQ(window->VictoryText().toStdString(), tie.toStdString());
    }

    // The board as the picture export and the printed page show it.
    QImage ExportedBoard()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        window->ExportPicture(buffer, 2);
        const boardgame::TileRect area = window->Geometry().BoardPicture();
        return QImage::fromData(buffer.data(), "BMP")
            .copy(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
    }
    QImage PrintedBoard()
    {
        const double perCm = 40;
        QImage page(int(21 * perCm), int(29.7 * perCm), QImage::Format_RGB32);
        page.fill(Qt::gray);
        {
            QPainter painter(&page);
            PainterPageCanvas canvas(painter, perCm);
            window->PrintPage(1, canvas);
        }
        // The picture is 8 cm wide at (3, 3.5).
        return page.copy(int(3 * perCm), int(3.5 * perCm), int(8 * perCm), int(8 * perCm));
    }

    // While a computer's tiles fly to their squares, the picture export and
    // the printed page already show every tile at rest, as they are once
    // the tiles have landed.
    void ExpectPicturesShowTheTilesAtRest(std::uint64_t seed)
    {
        Start({5, 0}, seed);
        ASSERT_TRUE(RunUntil([this] { return window->Game().MoveCount() == 1; }, 2000));
        Tick(2);
        bool flying = false;
        for (const auto &tile : window->Game().Tiles())
            flying = flying || (tile->OnBoard() && !(tile->Bounds == tile->Target));
        ASSERT_TRUE(flying);
        const QImage exported = ExportedBoard();
        const QImage printed = PrintedBoard();
        Settle();
        ASSERT_FALSE(TilesInFlight(*window));
        EXPECT_TRUE(exported == ExportedBoard());
        EXPECT_TRUE(printed == PrintedBoard());
    }

    // "Ok" pressed: ticks until the validation ran.
    void Validate()
    {
        window->BTvaliderClick();
        RunUntil([this] { return window->Driver().Step != 2; }, 200);
    }

    // The current player's rack becomes these letters, each tile in place.
    void SetRack(int player, const std::string &letters)
    {
        boardgame::BoardGame &game = window->Game();
        game.EmptyRack(player);
        for (std::size_t i = 0; i < letters.size(); ++i)
            ASSERT_TRUE(game.TakeFromBag(letters[i], player, int(i) + 1)) << letters[i];
        for (const auto &tile : game.Tiles())
            tile->Bounds = tile->Target;
    }

    // The centre of a rack slot and of a square, by the window's geometry.
    QPoint SlotPoint(int player, int slot) const
    {
        const boardgame_ui::PixelPoint p = window->Geometry().SlotCentre(player, slot);
        return QPoint(p.x, p.y);
    }
    QPoint SquarePoint(int col, int row) const
    {
        const boardgame_ui::PixelPoint p = window->Geometry().SquareCentre(col, row);
        return QPoint(p.x, p.y);
    }

    // Lays rack slots on squares with the mouse, one (slot, col, row) each.
    void Lay(const std::vector<std::array<int, 3>> &moves)
    {
        const int player = window->Game().CurrentPlayer;
        for (const auto &[slot, col, row] : moves)
            Drag(SlotPoint(player, slot), SquarePoint(col, row));
    }

    // Answers the Yes/No questions of the coming actions.
    void AnswerQuestions(Answer answer) { dialogs->answers.push_back(answer); }

    // Drags with the mouse from one point of the surface to another.
    void Drag(const QPoint &from, const QPoint &to)
    {
        QWidget *surface = window->Surface();
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(surface, (from + to) / 2);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
    }

    // The three saved games the fixtures tests open, written to
    // folder/prefix_started.Ldr (a human to play the first move),
    // prefix_joker.Ldr (mid-game, a joker on the board, a computer about to
    // search) and prefix_finished.Ldr (three computers to the end).
    void WriteSavedGames(const QString &folder, const QString &prefix, const QDateTime &when)
    {
        const QString base = folder + QLatin1Char('/') + prefix;
        Start({0, 5}, 1001);
        ASSERT_TRUE(WriteGameFile(*window, base + QStringLiteral("_started.Ldr"), when));
        std::uint64_t seed = 2000;
        do {
            Start({5, 3}, ++seed);
            RunUntil(
                [this] { return window_tests::JokerPlayed(window->Game()) || window->Driver().Phase == -2; },
                60000);
        } while (!window_tests::JokerPlayed(window->Game()) || window->GameOver);
        RunUntil([this] { return window->Driver().Phase == 11 && window->Driver().Step == 0; }, 1000);
        ASSERT_TRUE(WriteGameFile(*window, base + QStringLiteral("_joker.Ldr"), when));
        Start({5, 4, 2}, 3001);
        ASSERT_TRUE(RunUntil([this] { return window->Driver().Phase == -2; }, 60000));
        ASSERT_TRUE(WriteGameFile(*window, base + QStringLiteral("_finished.Ldr"), when));
    }

    // The game's saved bytes read into a new window, its ticks stopped.
    std::unique_ptr<Window> Reopened()
    {
        const QByteArray bytes = SavedGameBytes(*window, QDateTime(QDate(2026, 12, 10), QTime(15, 0, 0)));
        auto back = std::make_unique<Window>(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
        back->StopTicks();
        std::istringstream in(bytes.toStdString());
        savefile::TypedReader reader(in);
        EXPECT_EQ(ReadSavedGameKind(reader), window->GameKind);
        EXPECT_TRUE(back->LoadGame(reader, QStringLiteral("/tmp/reopened.Ldr")));
        back->StopTicks();
        return back;
    }

    TempSettings settings;
    ScriptedDialogsScope dialogs;
    std::unique_ptr<Window> window;
    bool answerConfiguration = true;
    // Settings of the game's own a test gives before the configuration is confirmed.
    std::function<void(TFconfig &)> configure;
    int configurations = 0;
};

class ScrabbleWindowTest : public BoardGameWindowTest<TFScrabble> {};
