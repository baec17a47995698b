// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game between computers of fixed levels on the classic window, with
// a fixed seed, played move for move as the golden file under fixtures/
// holds it: the window's turns (its deals, its reseeding at each change of
// player, the computer's move) play what they played when it was written.
//   test_scrabble_window --gtest_also_run_disabled_tests --gtest_filter='*WriteGoldenFiles*'
#include "board_game_window_fixture.h"
#include "game_record_golden.h"

class ScrabbleWindowRecordTest : public ScrabbleWindowTest {
protected:
    std::string WindowRecord(const std::vector<int> &levels, std::uint64_t seed)
    {
        TFScrabble &w = Start(levels, seed);
        EXPECT_TRUE(RunUntil([&] { return w.Driver().Phase == -2; }, 60000));
        std::vector<int> scores;
        for (int p = 1; p <= w.Game().PlayerCount(); ++p)
            scores.push_back(w.Game().Player(p).Score);
        return scrabble_test::GameRecord(w.Game().History(), scores);
    }

    // Levels below 5 pick among the candidates at random: they are in the game.
    std::vector<scrabble_test::Golden> Goldens()
    {
        return {{"selfplay_window_four.txt", [this] { return WindowRecord({5, 4, 3, 1}, 11); }}};
    }
};

TEST_F(ScrabbleWindowRecordTest, SeededComputersPlayAsTheGoldenFileHoldsThem)
{
    scrabble_test::ExpectGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}

TEST_F(ScrabbleWindowRecordTest, DISABLED_WriteGoldenFiles)
{
    scrabble_test::WriteGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}
