// SPDX-License-Identifier: GPL-3.0-or-later
// Whole Wordy games between computers of fixed levels, with fixed seeds on
// the generated dictionary, played move for move as the golden files under
// fixtures/ hold them.
#include <gtest/gtest.h>

#include "boardgames/wordy/wordy_rules.h"
#include "dictionary/dictionary.h"
#include "game_record_golden.h"

namespace {

std::string WordyRecord(std::uint64_t seed, const std::vector<int> &levels)
{
    static const std::unique_ptr<TDictionnaire> dico = TDictionnaire::Create(LUDORINE_TEST_DICTIONARY, 'R');
    boardgame::BoardGame game(seed, wordy::Rules());
    const boardgame::MoveSearch search(*dico, wordy::Rules());
    scrabble_test::SeatComputers(game, levels);
    return scrabble_test::SelfPlayRecord(game, search);
}

// Levels below 5 pick among the candidates at random: they are in every game.
const std::vector<scrabble_test::Golden> &Goldens()
{
    static const std::vector<scrabble_test::Golden> goldens = {
        {"selfplay_wordy_four.txt",
         [] {
             return WordyRecord(31, {5, 3, 1, 4});
         }},
        {"selfplay_wordy_two.txt",
         [] {
             return WordyRecord(32, {2, 5});
         }},
    };
    return goldens;
}

} // namespace

TEST(WordySelfPlayRecord, SeededGamesPlayAsTheGoldenFilesHoldThem)
{
    scrabble_test::ExpectGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}

TEST(WordySelfPlayRecord, DISABLED_WriteGoldenFiles)
{
    scrabble_test::WriteGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}
