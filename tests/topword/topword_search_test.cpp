// SPDX-License-Identifier: GPL-3.0-or-later
// TopWord's move search: on small dictionaries and boards with stacks, the
// candidates are exactly the placements that validation accepts when typed,
// with the same scores; whole games of four computers on the real
// dictionary end on both board sizes without breaking a stack's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "boardgames/family/engine/move_search.h"
#include "boardgames/family/engine/self_play.h"
#include "boardgames/topword/topword_game.h"
#include "scrabble_test_support.h"

using boardgame::InputFields;
using boardgame::InputResult;
using topword::Game;

namespace {

const std::vector<std::string> kWords = {
    "AS",   "AT",   "ART",  "ARTS", "ES",   "ET",   "IT",  "LE",  "LES",  "MI",  "MITE", "MOT",
    "MOTS", "MOTE", "OSE",  "RAT",  "RATS", "RI",   "RIT", "ROI", "ROSE", "ROT", "SA",   "SE",
    "SI",   "SOT",  "STAR", "TA",   "TAR",  "TARS", "TE",  "TES", "TO",   "TOI", "TRI",  "TROIS"};

using Placements = std::map<std::string, int>; // "E 5 MOTS" -> score

// A position: the board played without moves and a rack for player 1.
using Position = std::function<void(Game &)>;

void Prepare(Game &game, const Position &position, bool started)
{
    game.Players = {{"Alice", 0, 0, {}}, {"Bruno", 0, 0, {}}};
    game.NewGame();
    if (started)
        game.RecordMove(boardgame::Tcoup::MakePass(2));
    position(game);
}

// Every word of the dictionary typed at every square in both directions.
Placements Accepted(const TDictionnaire &dico, const Position &position, bool started)
{
    Placements accepted;
    auto game = std::make_unique<Game>(1);
    Prepare(*game, position, started);
    const int size = game->BoardSize();
    for (const std::string &word : kWords)
        for (const char dir : {'H', 'V'})
            for (int row = 1; row <= size; ++row)
                for (int col = 1; col <= size; ++col) {
                    const std::string rowText(1, boardgame::RowLetter(row));
                    const InputFields fields = dir == 'H'
                                                   ? InputFields{rowText, std::to_string(col), word, {}}
                                                   : InputFields{std::to_string(col), rowText, word, {}};
                    const InputResult result =
                        game->ValidateInput(fields, &dico, [](const std::string &) { return false; });
                    if (result.outcome != InputResult::Played)
                        continue;
                    // A single letter is the word across it, which the
                    // search lists in the other direction.
                    if (result.fields.word.size() >= 2)
                        accepted[result.fields.coord1 + " " + result.fields.coord2 + " " +
                                 result.fields.word] = result.move->Score;
                    game = std::make_unique<Game>(1);
                    Prepare(*game, position, started);
                }
    return accepted;
}

Placements Searched(const TDictionnaire &dico, const Position &position, bool started)
{
    Game game(1);
    Prepare(game, position, started);
    const boardgame::MoveSearch search(dico, game.Rules());
    Placements found;
    for (const boardgame::Tcoup &move : game.GenerateMoves(search, 1)) {
        EXPECT_NE(move.Kind, 'E');
        if (move.IsPlacement())
            found[move.Notation() + " " + move.Word] = move.Score;
    }
    return found;
}

class TopWordSearch : public ::testing::Test {
protected:
    scrabble_test::TempFolder folder_;
    std::unique_ptr<TDictionnaire> dico_ = scrabble_test::SmallDictionary(folder_.File("mots.ox"), kWords);
};

} // namespace

TEST_F(TopWordSearch, FindsEveryPlacementValidationAccepts)
{
    const std::vector<std::pair<Position, std::string>> positions = {
        {[](Game &g) {
             scrabble_test::PlayWord(g, "MITE", 'H', 4, 5);
             scrabble_test::SetRack(g, 1, "OSRATEI");
         },
         "MITE"},
        {[](Game &g) {
             scrabble_test::PlayWord(g, "ROSE", 'V', 5, 3);
             scrabble_test::PlayWord(g, "TA", 'H', 6, 4);
             // A stack of three on C 5 and a full one on F 5.
             ASSERT_TRUE(g.PlayFromBag('A', 5, 3));
             ASSERT_TRUE(g.PlayFromBag('T', 5, 3));
             for (const char letter : std::string("ABAB"))
                 ASSERT_TRUE(g.PlayFromBag(letter, 5, 6));
             scrabble_test::SetRack(g, 1, "MOSTRIE");
         },
         "stacks"},
        {[](Game &g) {
             scrabble_test::PlayWord(g, "TROIS", 'H', 1, 1);
             scrabble_test::PlayWord(g, "SOT", 'V', 10, 8);
             scrabble_test::SetRack(g, 1, "AEIMRST");
         },
         "edges"},
    };
    for (const auto &[position, name] : positions) {
        const Placements accepted = Accepted(*dico_, position, true);
        const Placements found = Searched(*dico_, position, true);
        EXPECT_FALSE(accepted.empty()) << name;
        EXPECT_EQ(found, accepted) << name;
    }
}

TEST_F(TopWordSearch, FirstWordsThroughTheCentralSquaresOnBothBoards)
{
    // Validation takes a first word through any central square; the
    // computer lays it down column 5 or across row E only.
    const Position rack = [](Game &g) { scrabble_test::SetRack(g, 1, "MOTSAIE"); };
    Placements accepted;
    for (const auto &[placement, score] : Accepted(*dico_, rack, false))
        if (placement.starts_with("E ") || placement.starts_with("5 "))
            accepted[placement] = score;
    const Placements found = Searched(*dico_, rack, false);
    EXPECT_EQ(found, accepted);
    EXPECT_EQ(found.at("E 5 MOTS"), 8);
    EXPECT_EQ(found.count("E 1 MOTS"), 0u);
    EXPECT_EQ(found.count("F 5 MOTS"), 0u);
    EXPECT_EQ(found.count("6 C MOTS"), 0u);
}

TEST(TopWordOpening, OneCentralColumnAndOneCentralRowOnEachBoard)
{
    scrabble_test::TempFolder folder;
    auto dico = scrabble_test::SmallDictionary(folder.File("mots.ox"), {"MOTS"});
    for (const int size : {topword::kLargeBoard, topword::kSmallBoard}) {
        Game game(1, size);
        game.Players = {{"Alice", 0, 0, {}}, {"Bruno", 0, 0, {}}};
        game.NewGame();
        scrabble_test::SetRack(game, 1, "MOTSXXX");
        const boardgame::MoveSearch search(*dico, game.Rules());
        const int centre = size / 2; // 5 on the large board, 4 on the small one
        std::vector<int> downStarts;
        std::vector<int> acrossStarts;
        for (const boardgame::Tcoup &move : game.GenerateMoves(search, 1)) {
            if (!move.IsPlacement())
                continue;
            EXPECT_EQ(move.Word, "MOTS");
            if (move.Kind == 'V') {
                EXPECT_EQ(move.Col, centre) << move.Text();
                downStarts.push_back(move.Row);
            } else {
                EXPECT_EQ(move.Row, centre) << move.Text();
                acrossStarts.push_back(move.Col);
            }
        }
        // Every start that puts one of the four letters on a central square.
        std::sort(downStarts.begin(), downStarts.end());
        std::sort(acrossStarts.begin(), acrossStarts.end());
        const std::vector<int> starts =
            size == topword::kLargeBoard ? std::vector<int>{2, 3, 4, 5, 6} : std::vector<int>{1, 2, 3, 4, 5};
        EXPECT_EQ(downStarts, starts) << size;
        EXPECT_EQ(acrossStarts, starts) << size;
    }
}

namespace {

// The rules every board keeps: stacks of at most 5, no letter on its own.
void ExpectSoundStacks(const boardgame::BoardGame &game)
{
    const int size = game.Layout().Size();
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col) {
            const int height = game.StackHeight(col, row);
            ASSERT_LE(height, topword::kMaxStackHeight);
            for (int level = 1; level <= height; ++level) {
                const boardgame::TJeton *tile = game.StackTile(col, row, level);
                ASSERT_EQ(tile->StackLevel, level);
                ASSERT_EQ(tile->StackHeight, height);
                ASSERT_TRUE(tile->IsPlayed());
                if (level > 1) {
                    ASSERT_NE(tile->Letter, game.StackTile(col, row, level - 1)->Letter);
                }
            }
        }
}

} // namespace

TEST(TopWordGames, FourComputersPlayToTheEndOnBothBoards)
{
    auto dico = TDictionnaire::Create(LUDORINE_TEST_DICTIONARY, 'R');
    ASSERT_TRUE(dico->IsOpen());
    for (const int size : {topword::kLargeBoard, topword::kSmallBoard}) {
        Game game(21 + std::uint64_t(size), size);
        game.Players = {{"A", 5, 0, {}}, {"B", 4, 0, {}}, {"C", 2, 0, {}}, {"D", 1, 0, {}}};
        const boardgame::MoveSearch search(*dico, game.Rules());
        boardgame::SelfPlay play(game, search);
        int highest = 0;
        int words = 0;
        play.afterMove = [&](const boardgame::Tcoup &move, const boardgame::Grid &) {
            // A computer without a word changes its whole rack.
            if (move.Kind == 'E') {
                EXPECT_EQ(move.Word.size(), 7u);
            }
            if (move.IsPlacement()) {
                ++words;
                EXPECT_TRUE(dico->Contains(move.Word)) << move.Text();
            }
            ExpectSoundStacks(game);
            for (int row = 1; row <= size; ++row)
                for (int col = 1; col <= size; ++col)
                    highest = std::max(highest, game.StackHeight(col, row));
        };
        ASSERT_TRUE(play.PlayToEnd()) << size;
        EXPECT_EQ(game.BagSize(), 0);
        EXPECT_GT(words, 10) << size;
        EXPECT_GE(highest, 3) << size;
        int total = 0;
        for (const auto &move : game.History())
            total += move->Player == 1 ? move->Score : 0;
        EXPECT_EQ(total, game.Player(1).Score);
    }
}

TEST(TopWordGames, ComputersWhoCannotPlayExchangeThenEndTheGame)
{
    // The dictionary holds no word the set can make; player 1 holds
    // Z W J X X X X and eleven tiles are left in the bag, the others lying on
    // the board.
    scrabble_test::TempFolder folder;
    auto dico = scrabble_test::SmallDictionary(folder.File("mots.ox"), {"ZZZZZZZZ"});
    for (const int size : {topword::kLargeBoard, topword::kSmallBoard}) {
        SCOPED_TRACE(size);
        Game game(5, size);
        const boardgame::MoveSearch search(*dico, game.Rules());
        const auto rig = [](int keep) {
            return [keep](boardgame::BoardGame &g) {
                scrabble_test::SetRack(g, 1, "ZWJXXXX");
                g.DrawTiles();
                scrabble_test::PileBagOnBoard(g, keep);
            };
        };
        ASSERT_TRUE(scrabble_test::PlayRiggedGame(game, search, {5, 2}, rig(11)));
        scrabble_test::ExpectScorelessEnd(game, boardgame::Exchange);
        EXPECT_EQ(game.History()[0]->Word, "ZWJXXXX");
        EXPECT_EQ(game.BagSize(), 11);
        // -5 a tile left on each rack.
        EXPECT_EQ(game.Player(1).Score, -35);
        EXPECT_EQ(game.Player(2).Score, -35);
        // Too few tiles to exchange: four computers pass two rounds long.
        Game low(5, size);
        ASSERT_TRUE(scrabble_test::PlayRiggedGame(low, search, {1, 3, 4, 5}, rig(5)));
        scrabble_test::ExpectScorelessEnd(low, boardgame::Pass);
    }
}
