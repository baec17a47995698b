// SPDX-License-Identifier: GPL-3.0-or-later
// A Duplicate game saved and reopened through the window: the past draws
// keep their scores in the table and the text export, a second save gives
// the same bytes, and a save made while a new game waits for its settings
// holds the game that is then shown.
#include "duplicate_window_fixture.h"
#include "window_test_support.h"

#include "boardgames/duplicate/duplicate_player_table.h"
#include "boardgames/duplicate/duplicate_players_panel.h"
#include "framework/core/code_page_text.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/game_file.h"

#include <QDateTime>
#include <sstream>

namespace {

const QDateTime kWhen(QDate(2026, 12, 13), QTime(10, 0, 0));

class DuplicateReopenTest : public DuplicateWindowTest {
protected:
    // A window of its own that reads the bytes; null when it refuses them.
    std::unique_ptr<TFDuplic> Reopen(const QByteArray &bytes)
    {
        auto again = std::make_unique<TFDuplic>(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
        again->StopTicks();
        again->clock = [] { return qint64(5000); };
        std::istringstream in(bytes.toStdString());
        savefile::TypedReader reader(in);
        if (!ReadSavedGameKind(reader).has_value())
            return nullptr;
        try {
            if (!again->LoadGame(reader, QStringLiteral("/tmp/reopened.Ldr")))
                return nullptr;
        } catch (const savefile::ReadError &) {
            return nullptr;
        }
        again->StopTicks();
        return again;
    }

    // Three computers play `draws` draws.
    TFDuplic &PlayDraws(int draws)
    {
        TFDuplic &w = Start({5, 3, 1}, 0, 77);
        w.clock = [] { return qint64(5000); };
        EXPECT_TRUE(RunUntil([&] { return w.Game().DrawNumber() > draws || w.GameOver; }, 2000));
        return w;
    }
};

// The " Note" column of the table: every past row's score, player by player.
QStringList PastNotes(TFDuplic &w)
{
    QStringList notes;
    const QAbstractItemModel &model = w.Players()->Table->Model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString drawn = model.index(row, 0).data().toString();
        bool number = false;
        drawn.toInt(&number);
        if (number)
            notes << model.index(row, 2).data().toString();
    }
    return notes;
}

} // namespace

TEST_F(DuplicateReopenTest, PastDrawsKeepTheirScoresInTheTableAndTheExport)
{
    TFDuplic &w = PlayDraws(6);
    const QStringList notes = PastNotes(w);
    ASSERT_GE(notes.size(), 15);
    ASSERT_TRUE(notes.contains(QString::number(w.Game().History().front()->Score)));
    const QString text = FromCodePage(TextExportBytes(w, kWhen).toStdString());

    const auto again = Reopen(SavedGameBytes(w, kWhen));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(PastNotes(*again), notes);
    for (int p = 1; p <= 3; ++p) {
        ASSERT_EQ(again->Game().Player(p).Past.size(), w.Game().Player(p).Past.size());
        for (std::size_t i = 0; i < w.Game().Player(p).Past.size(); ++i)
            EXPECT_EQ(again->Game().Player(p).Past[i], w.Game().Player(p).Past[i]) << p << " " << i;
    }
    EXPECT_EQ(FromCodePage(TextExportBytes(*again, kWhen).toStdString()), text);
    again->resize(1100, 700);
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
    window_tests::SaveScreenshot(*again, QStringLiteral("duplicate_reopened"));
}

TEST_F(DuplicateReopenTest, ASecondSaveGivesTheSameBytes)
{
    TFDuplic &w = PlayDraws(4);
    const QByteArray first = SavedGameBytes(w, kWhen);
    const auto again = Reopen(first);
    ASSERT_NE(again, nullptr);
    const QByteArray second = SavedGameBytes(*again, kWhen);
    EXPECT_EQ(second, first);
    const auto third = Reopen(second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(SavedGameBytes(*third, kWhen), second);
}

TEST_F(DuplicateReopenTest, ASaveWhileANewGameAwaitsItsSettingsHoldsTheDealtGame)
{
    TFDuplic &w = PlayDraws(2);
    dialogs->answers = {Answer::No}; // the previous game is not saved
    w.NouvellePartie();
    ASSERT_TRUE(w.PendingConfiguration());
    const int before = configurations;

    // Saved before the tick that would have asked the settings: they are
    // asked now, the first draw is dealt, and the file holds that game.
    const QByteArray bytes = SavedGameBytes(w, kWhen);
    EXPECT_EQ(configurations, before + 1);
    EXPECT_FALSE(w.PendingConfiguration());
    EXPECT_EQ(w.Game().DrawNumber(), 1);
    const auto again = Reopen(bytes);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Game().Draw(), w.Game().Draw());
    EXPECT_EQ(again->Game().Bag(), w.Game().Bag());
    EXPECT_EQ(again->Game().PlayerCount(), 3);
    // The next tick asks nothing more.
    Tick();
    EXPECT_EQ(configurations, before + 1);

    // Settings cancelled while saving: no file at all rather than a game
    // that cannot be read.
    dialogs->answers = {Answer::No};
    w.NouvellePartie();
    w.runConfiguration = [](TFconfig &) { return false; };
    EXPECT_THROW(SavedGameBytes(w, kWhen), std::exception);
}
