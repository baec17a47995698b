// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole games between computers written as text, one move a line, and
// compared with golden files kept in a tests' fixtures folder. A golden file
// holds the game the code played, with a fixed seed and fixed levels, when the
// file was written: any change in the search, the ranking, the pick by level,
// the deal or the turn order shows as the first line that differs. The disabled "WriteGoldenFiles" test
// of each test program writes its files again:
//   test_xxx --gtest_also_run_disabled_tests --gtest_filter='*WriteGoldenFiles*'
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/move.h"
#include "boardgames/family/engine/self_play.h"

namespace scrabble_test {

// "2 H 8 7 CAFES 24": player, kind, column, row, word ("-" when empty),
// score; then " key CLE" when the move formed a key word.
inline std::string MoveLine(const boardgame::Tcoup &move)
{
    std::ostringstream line;
    line << move.Player << ' ' << move.Kind << ' ' << move.Col << ' ' << move.Row << ' '
         << (move.Word.empty() ? std::string("-") : move.Word) << ' ' << move.Score;
    if (!move.KeyFormed.empty())
        line << " key " << move.KeyFormed;
    return line.str();
}

// Every move of the history, then one "final <player> <score>" line a player.
inline std::string GameRecord(const std::vector<std::unique_ptr<boardgame::Tcoup>> &history,
                              const std::vector<int> &finalScores)
{
    std::string text;
    for (const auto &move : history)
        text += MoveLine(*move) + '\n';
    for (std::size_t i = 0; i < finalScores.size(); ++i)
        text += "final " + std::to_string(i + 1) + ' ' + std::to_string(finalScores[i]) + '\n';
    return text;
}

// Computers "Ordinateur 1".. of the given levels take the game's seats.
inline void SeatComputers(boardgame::BoardGame &game, const std::vector<int> &levels)
{
    game.Players.clear();
    for (std::size_t i = 0; i < levels.size(); ++i)
        game.Players.push_back({"Ordinateur " + std::to_string(i + 1), levels[i], 0, {}});
}

// The seated computers play a new game to its end through the turn driver,
// `rig` setting the new game up before the first deal; the record of that game.
inline std::string SelfPlayRecord(boardgame::BoardGame &game, const boardgame::MoveSearch &search,
                                  const std::function<void(boardgame::BoardGame &)> &rig = {})
{
    boardgame::SelfPlay play(game, search);
    play.afterNewGame = rig;
    EXPECT_TRUE(play.PlayToEnd());
    std::vector<int> scores;
    for (const boardgame::PlayerInfo &player : game.Players)
        scores.push_back(player.Score);
    return GameRecord(game.History(), scores);
}

inline std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Where two records part: "" when they are the same, else the first line
// that differs, with both versions (a missing line shows as "<none>").
inline std::string FirstDifference(const std::string &expected, const std::string &actual)
{
    const std::vector<std::string> want = Lines(expected), got = Lines(actual);
    const std::size_t count = std::max(want.size(), got.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string a = i < want.size() ? want[i] : "<none>";
        const std::string b = i < got.size() ? got[i] : "<none>";
        if (a != b)
            return "line " + std::to_string(i + 1) + ":\n  golden: " + a + "\n  played: " + b;
    }
    return {};
}

// The game played must be the one the golden file holds, move for move.
inline void ExpectSameAsGolden(const std::string &path, const std::string &actual)
{
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path;
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty()) << path;
    const std::string difference = FirstDifference(expected, actual);
    EXPECT_TRUE(difference.empty()) << path << " differs at " << difference;
}

// A golden file of a fixtures folder and the game it holds.
struct Golden {
    std::string file;
    std::function<std::string()> play;
};

inline void ExpectGoldens(const std::string &folder, const std::vector<Golden> &goldens)
{
    for (const Golden &golden : goldens) {
        SCOPED_TRACE(golden.file);
        ExpectSameAsGolden(folder + "/" + golden.file, golden.play());
    }
}

inline void WriteGoldens(const std::string &folder, const std::vector<Golden> &goldens)
{
    for (const Golden &golden : goldens) {
        const std::string path = folder + "/" + golden.file;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << golden.play();
        ASSERT_TRUE(out.good()) << path;
    }
}

} // namespace scrabble_test
