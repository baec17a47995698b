// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the Scrabble tests: small dictionaries in a temporary folder,
// boards from text, and a game whose racks are set letter by letter.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/grid.h"
#include "boardgames/family/engine/self_play.h"
#include "dictionary/dictionary.h"
#include "framework/savefile/typed_stream.h"

namespace scrabble_test {

class TempFolder {
public:
    TempFolder()
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("ludorine-scrabble-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string &name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::unique_ptr<TDictionnaire> SmallDictionary(const std::string &path,
                                                      const std::vector<std::string> &words)
{
    auto dico = TDictionnaire::Create(path, 'W');
    for (const std::string &w : words)
        dico->AddWord(w, false);
    return dico;
}

// Rows of '.', capitals (played tiles) and lower case (played jokers).
inline boardgame::Grid GridFrom(const std::vector<std::string> &rows)
{
    boardgame::Grid grid(15);
    for (int r = 1; r <= int(rows.size()); ++r)
        for (int c = 1; c <= int(rows[std::size_t(r - 1)].size()); ++c) {
            const char ch = rows[std::size_t(r - 1)][std::size_t(c - 1)];
            if (ch != '.')
                grid.Play(c, r, ch);
        }
    return grid;
}

// Puts exactly `letters` on the player's rack, in slot order.
inline void SetRack(boardgame::BoardGame &game, int player, const std::string &letters)
{
    game.EmptyRack(player);
    for (std::size_t i = 0; i < letters.size(); ++i)
        ASSERT_TRUE(game.TakeFromBag(letters[i], player, int(i) + 1)) << letters;
}

// Plays the letters of a word with no move, from (col, row) across or down.
inline void PlayWord(boardgame::BoardGame &game, const std::string &word, char dir, int col, int row)
{
    for (std::size_t i = 0; i < word.size(); ++i)
        ASSERT_TRUE(
            game.PlayFromBag(word[i], col + (dir == 'H' ? int(i) : 0), row + (dir == 'V' ? int(i) : 0)));
}

// Lays bag tiles on the board, row by row, with no move, until `keep`
// tiles are left in the bag (a joker as an E): on the empty squares, then
// on the stacks where tiles stack.
inline void PileBagOnBoard(boardgame::BoardGame &game, int keep)
{
    const int size = game.Layout().Size();
    for (int level = 1; level <= game.Rules().maxStackHeight; ++level)
        for (int row = 1; row <= size && game.BagSize() > keep; ++row)
            for (int col = 1; col <= size && game.BagSize() > keep; ++col) {
                if (game.StackHeight(col, row) >= level)
                    continue;
                // Refused on a tile of the same letter: the next square takes it.
                const boardgame::TJeton *tile = game.Bag().back();
                game.PlayFromBag(tile->IsJoker ? 'e' : tile->Letter, col, row);
            }
    ASSERT_EQ(game.BagSize(), keep);
}

// Computers of the given levels play a game to its end through the turn
// driver, `rig` setting the game up after the new game; false when the game
// has not ended within `mostTicks` ticks.
inline bool PlayRiggedGame(boardgame::BoardGame &game, const boardgame::MoveSearch &search,
                           const std::vector<int> &levels,
                           const std::function<void(boardgame::BoardGame &)> &rig, int mostTicks = 2000)
{
    game.Players.clear();
    for (std::size_t i = 0; i < levels.size(); ++i)
        game.Players.push_back({"Ordinateur " + std::to_string(i + 1), levels[i], 0, {}});
    boardgame::SelfPlay play(game, search);
    play.afterNewGame = rig;
    return play.PlayToEnd(mostTicks);
}

// The history of a game in which nobody could lay a word: two rounds of
// moves of `kind` (a pass, or the exchange of the whole rack), each player
// in turn, then the penalties of the tiles left.
inline void ExpectScorelessEnd(const boardgame::BoardGame &game, char kind)
{
    const int players = game.PlayerCount();
    const auto &history = game.History();
    ASSERT_GT(int(history.size()), 2 * players);
    for (int i = 0; i < 2 * players; ++i) {
        const boardgame::Tcoup &move = *history[std::size_t(i)];
        EXPECT_EQ(move.Kind, kind) << i << " " << move.Text();
        EXPECT_EQ(move.Player, 1 + i % players) << i;
        if (kind == boardgame::Exchange) {
            EXPECT_EQ(int(move.Word.size()), game.RackSize()) << move.Text();
        }
    }
    for (std::size_t i = std::size_t(2 * players); i < history.size(); ++i)
        EXPECT_EQ(history[i]->Kind, boardgame::Penalty) << history[i]->Text();
    EXPECT_TRUE(game.IsGameOver());
}

// Writes a game's payload and reads it into `back` (given the same players).
inline void ReadBackInto(const boardgame::BoardGame &game, boardgame::BoardGame &back)
{
    std::stringstream stream;
    {
        savefile::TypedWriter out(stream);
        game.Write(out);
    }
    back.Players = game.Players;
    savefile::TypedReader in(stream);
    back.Read(in);
}

} // namespace scrabble_test
