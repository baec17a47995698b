// SPDX-License-Identifier: GPL-3.0-or-later
// The turn state machine of the classic Scrabble window: players' clocks,
// a new game started from the menu with the save question, the status texts
// of what lies under the mouse.
#include "board_game_window_fixture.h"
#include "framework/core/letter_tables.h"
#include "framework/core/main_window_link.h"

#include <QLineEdit>
#include <QListWidget>

TEST_F(ScrabbleWindowTest, HumanClockRunsWhileWaitingAndComputerTimeCoversItsSearch)
{
    qint64 now = 1000;
    // The clock is swapped for a lambda that reads `now`, so every time the window measures comes
    // from the ticks the test advances by hand.
    TFScrabble &w = Start({0, 5});
    w.clock = [&now] { return now; };
    // The phase start is moved to `now` so that the first tick measures from 1000 ms and not from
    // the real time at which the window started.
    w.Driver().PhaseStart = now;
    const std::int32_t before = w.Config().Players[1].TimeMs;
    // Ten ticks that each advance the clock by 50 ms: 10 × 50 = 500 ms, all of it charged to the
    // player whose turn it is while the window waits.
    for (int i = 0; i < 10; ++i) {
        now += 50;
        Tick();
    }
    // The difference has to be exactly 500, so no time may be charged outside the ticks, and none
    // twice.
    EXPECT_EQ(w.Config().Players[1].TimeMs - before, 500);
    // The computer's search takes 1.5 s of the clock: it is counted.
    w.Pnl_ctrl()->Coord1->setText(QStringLiteral("P"));
    dialogs->answers = {Answer::Yes};
    // With Yes answered to the dialog, validating records one move, so the turn passes to player
    // 2.
    Validate();
    ASSERT_EQ(w.Game().MoveCount(), 1);
    // The fast clock is installed only once phase 11 is reached, so the ticks before it do not
    // advance time by 1500 ms.
    RunUntil([&] { return w.Driver().Phase == 11; });
    auto search = w.clock;
    // Each read of this clock adds 1500 ms. The bounds below (1500 to 4500) therefore accept that
    // between one and three reads fall within the measured search.
    w.clock = [&now] { return now += 1500; };
    // At most 10 ticks for the second move to appear.
    RunUntil([&] { return w.Game().MoveCount() == 2; }, 10);
    // The previous lambda is put back, so later reads go back to the `now` the test controls.
    w.clock = search;
    EXPECT_GE(w.Config().Players[2].TimeMs, 1500);
    EXPECT_LE(w.Config().Players[2].TimeMs, 3 * 1500);
    // Player 1's total is still 500, so none of the 1.5 s steps went to the player who was not
    // searching.
    EXPECT_EQ(w.Config().Players[1].TimeMs - before, 500);
}

TEST_F(ScrabbleWindowTest, NewGameAsksToSaveThenStartsAgainWithTheConfiguration)
{
    TFScrabble &w = Start({0, 0});
    w.Pnl_ctrl()->Coord1->setText(QStringLiteral("P"));
    dialogs->answers = {Answer::Yes};
    Validate();
    // Only a modified game leads to the save question below, so the test makes sure the move has
    // marked it.
    ASSERT_TRUE(w.Modified);
    // Cancel keeps the game.
    dialogs->answers = {Answer::Cancel};
    w.MnouvellePartie()->trigger();
    EXPECT_EQ(dialogs->Texts(QStringLiteral("question")).last(),
              QStringLiteral("Sauvegarder le contenu de Sans nom ? "));
    EXPECT_NE(w.Driver().Phase, -1);
    EXPECT_EQ(w.Game().MoveCount(), 1);
    // No: a new game, set up again.
    dialogs->answers = {Answer::No};
    w.MnouvellePartie()->trigger();
    // Answering No discards the game at once (phase -1), before any tick.
    EXPECT_EQ(w.Driver().Phase, -1);
    // The new game is set up again through the tick driver, until phase 1, step 1.
    RunUntil([&] { return w.Driver().Phase == 1 && w.Driver().Step == 1; });
    // `configurations` counts the times the configuration was asked for: once for the first start
    // and once for the new game.
    EXPECT_EQ(configurations, 2);
    EXPECT_EQ(w.Game().MoveCount(), 0);
    EXPECT_EQ(w.HistoryPanel()->List->count(), 0);
    EXPECT_EQ(w.Game().CurrentPlayer, 1);
    // Two racks of seven tiles have been dealt from the full bag again: 102 − 14 = 88 tiles left.
    EXPECT_EQ(w.Game().BagSize(), 102 - 14);
    EXPECT_EQ(w.Config().Players[1].Score, 0);
    EXPECT_TRUE(w.Game().Player(1).LastMoveText.empty());
    EXPECT_FALSE(w.GameOver);
}

TEST_F(ScrabbleWindowTest, StatusTextsDescribeSquaresBagAndRackTiles)
{
    TFScrabble &w = Start({0, 0});
    SetRack(1, "MOTABCD");
    // The fields lay the word MOT from H 7 onward with the rack set just above: M on H 7, O on H
    // 8, T on H 9.
    w.Pnl_ctrl()->SetFields({"H", "7", "MOT", ""});
    Validate();
    Settle();
    // H 8 is the centre square and holds the O of MOT. Its text gives the square, the letter and
    // who played it, and ends with the move that laid it.
    const QString centre = w.DescriptionAt(SquarePoint(8, 8));
    EXPECT_TRUE(centre.startsWith(QStringLiteral("H 8 case mot compte double. Lettre «O» jouée par «")))
        << qPrintable(centre);
    EXPECT_TRUE(centre.endsWith(QStringLiteral("H 7 MOT 8 pts. coup n° 1"))) << qPrintable(centre);
    // An empty square gives only its coordinates and a trailing space. Here the first argument
    // becomes the number and the second the letter: (2, 1) gives "A 2 ".
    EXPECT_EQ(w.DescriptionAt(SquarePoint(2, 1)), QStringLiteral("A 2 "));
    // This point lies over the bag, whose text starts with the number of tiles left.
    const QString bag = w.DescriptionAt(QPoint(600, 480));
    EXPECT_TRUE(bag.startsWith(QStringLiteral("%1 lettres dans la masse. ").arg(w.Game().BagSize())));
    // After the header the text holds one more character, plus one character for each tile still
    // in the bag.
    EXPECT_EQ(bag.size(), QStringLiteral("%1 lettres dans la masse.  ").arg(w.Game().BagSize()).size() +
                              w.Game().BagSize());
    const boardgame::TJeton *tile = w.Game().RackTile(1, 4);
    // A rack tile gives its letter followed by the name of the player who holds it.
    const QString onRack = w.DescriptionAt(SlotPoint(1, 4));
    EXPECT_EQ(onRack, QStringLiteral("Lettre «%1» %2")
                          .arg(QChar::fromLatin1(tile->Letter))
                          .arg(w.Config().Players[1].Name));
    // A point that covers nothing gives an empty text.
    EXPECT_EQ(w.DescriptionAt(QPoint(745, 505)), QString());
}

namespace {
// Stands in for the main window to see what the game shows in the status bar.
class StatusRecorder : public MainWindowLink {
public:
    // The link that is current now is kept and this recorder takes its place until the destructor
    // puts it back, so a recorder only lives for the scope of one test.
    StatusRecorder() : previous_(MainForm()) { SetMainForm(this); }
    ~StatusRecorder() override { SetMainForm(previous_); }
    // Each status text is kept in order, so a test can check both the last one and whether a text
    // was shown at all.
    void ShowStatus(const QString &text) override { texts << text; }
    // Declines every save request.
    bool SaveGameWindow(TFLudorine *) override { return false; }
    void UpdateFileCommands() override {}
    const LetterTables &Letters() const override { return tables_; }
    QString DictionaryFile() const override { return QString(); }

    QStringList texts;

private:
    // The link to put back when the recorder is destroyed.
    MainWindowLink *previous_;
    // The letter tables that `Letters()` hands out.
    LetterTables tables_;
};
} // namespace

TEST_F(ScrabbleWindowTest, AfterTheDealTheStatusBarSaysWhoseTurnItIs)
{
    // The recorder is created before the window starts, so the texts shown during the first deal
    // are caught as well.
    StatusRecorder status;
    TFScrabble &w = Start({0, 0});
    ASSERT_FALSE(status.texts.isEmpty());
    EXPECT_EQ(status.texts.last(), QStringLiteral("Le joueur « Albane » a la main"));
    w.Pnl_ctrl()->Coord1->setText(QStringLiteral("P"));
    dialogs->answers = {Answer::Yes};
    Validate();
    Settle();
    EXPECT_TRUE(status.texts.contains(QStringLiteral("Distribution des lettres...")));
    // After player 1's move the last text names the second player, and the redistribution text
    // came before it.
    EXPECT_EQ(status.texts.last(), QStringLiteral("Le joueur « Bertin » a la main"));
}
