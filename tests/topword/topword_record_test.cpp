// SPDX-License-Identifier: GPL-3.0-or-later
// Whole TopWord games between computers of fixed levels on both boards, with
// fixed seeds on the generated dictionary, played move for move as the
// golden files under fixtures/ hold them.
#include <gtest/gtest.h>

#include "boardgames/topword/topword_game.h"
#include "dictionary/dictionary.h"
#include "game_record_golden.h"

namespace {

std::string TopWordRecord(std::uint64_t seed, int boardSize, const std::vector<int> &levels)
{
    static const std::unique_ptr<TDictionnaire> dico = TDictionnaire::Create(LUDORINE_TEST_DICTIONARY, 'R');
    topword::Game game(seed, boardSize);
    const boardgame::MoveSearch search(*dico, game.Rules());
    scrabble_test::SeatComputers(game, levels);
    return scrabble_test::SelfPlayRecord(game, search);
}

// Levels below 5 pick among the candidates at random: they are in every game.
const std::vector<scrabble_test::Golden> &Goldens()
{
    static const std::vector<scrabble_test::Golden> goldens = {
        {"selfplay_topword_large.txt",
         [] {
             return TopWordRecord(51, topword::kLargeBoard, {5, 4, 2, 1});
         }},
        {"selfplay_topword_small.txt",
         [] {
             return TopWordRecord(52, topword::kSmallBoard, {3, 5});
         }},
    };
    return goldens;
}

} // namespace

TEST(TopWordSelfPlayRecord, SeededGamesPlayAsTheGoldenFilesHoldThem)
{
    scrabble_test::ExpectGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}

TEST(TopWordSelfPlayRecord, DISABLED_WriteGoldenFiles)
{
    scrabble_test::WriteGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}
