// SPDX-License-Identifier: GPL-3.0-or-later
// Whole KeyWord games between computers of fixed levels, with fixed seeds on
// the generated dictionary, played move for move (key words formed
// included) as the golden files under fixtures/ hold them.
#include <gtest/gtest.h>

#include "boardgames/keyword/keyword_game.h"
#include "dictionary/dictionary.h"
#include "game_record_golden.h"

namespace {

std::string KeyWordRecord(std::uint64_t seed, const std::vector<int> &levels)
{
    static const std::unique_ptr<TDictionnaire> dico = TDictionnaire::Create(LUDORINE_TEST_DICTIONARY, 'R');
    keyword::Game game(seed);
    game.SetDictionary(dico.get());
    const boardgame::MoveSearch search(*dico, keyword::Rules());
    // The colours follow the players: they are given once the players are.
    scrabble_test::SeatComputers(game, levels);
    game.AssignColours();
    // A new game draws its key words from the dictionary with a source of its
    // own, seeded by the clock: a fixed list takes their place, the key then
    // drawn from it by the game's seeded source.
    return scrabble_test::SelfPlayRecord(game, search, [&game](boardgame::BoardGame &) {
        game.KeyCandidates = {"CLE", "AMI", "MUE", "SEL", "VIN", "OUI", "ILE", "RUE", "MOT", "BAL"};
        game.DrawKey();
    });
}

// Levels below 5 pick among the candidates at random: they are in every game.
const std::vector<scrabble_test::Golden> &Goldens()
{
    static const std::vector<scrabble_test::Golden> goldens = {
        {"selfplay_keyword_four.txt",
         [] {
             return KeyWordRecord(41, {5, 4, 2, 1});
         }},
        {"selfplay_keyword_two.txt",
         [] {
             return KeyWordRecord(42, {3, 5});
         }},
    };
    return goldens;
}

} // namespace

TEST(KeyWordSelfPlayRecord, SeededGamesPlayAsTheGoldenFilesHoldThem)
{
    scrabble_test::ExpectGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}

TEST(KeyWordSelfPlayRecord, DISABLED_WriteGoldenFiles)
{
    scrabble_test::WriteGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}
