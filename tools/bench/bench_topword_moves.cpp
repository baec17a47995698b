// SPDX-License-Identifier: GPL-3.0-or-later
// TopWord's move search on the generated dictionary file: GenerateMoves on
// mid-game positions of seeded games between level-5 computers (15 to 45
// tiles on the board, stacks included), on the 10 x 10 board (argument 10)
// and the 8 x 8 one (argument 8), and whole games between four computers.
//
// Usage: bench_topword_moves [DICTIONARY] [benchmark options]
// DICTIONARY defaults to LDico.ox next to the program.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <chrono>
#include <string>
#include <vector>

#include "boardgames/family/engine/move_search.h"
#include "boardgames/family/engine/self_play.h"
#include "boardgames/topword/topword_game.h"
#include "dictionary/dictionary.h"

namespace {

// Path of the dictionary file, set by main before any benchmark runs; each benchmark loads its own
// dictionary from it.
std::string gDictionary;

// A board snapshot paired with the rack of the player about to search, so the same search can be
// replayed outside the game.
struct Position {
    boardgame::Grid grid;
    std::string rack;
};

// Plays a seeded game between four level-5 computers on a size x size board to its end and returns
// the number of moves played. When positions is given, each position before a search with 15 to 45
// tiles played is kept: a board with 30 tiles is kept, one with 50 is not.
int PlayGame(const boardgame::MoveSearch &search, int size, std::uint64_t seed,
             std::vector<Position> *positions = nullptr)
{
    topword::Game game(seed, size);
    game.Players = {{"A", 5, 0, {}}, {"B", 5, 0, {}}, {"C", 5, 0, {}}, {"D", 5, 0, {}}};
    boardgame::SelfPlay play(game, search);
    if (positions != nullptr)
        play.beforeSearch = [positions](const boardgame::BoardGame &g) {
            const boardgame::Grid grid = g.Snapshot(false);
            if (grid.PlayedCount() >= 15 && grid.PlayedCount() <= 45)
                positions->push_back({grid, g.RackLetters(g.CurrentPlayer)});
        };
    play.PlayToEnd();
    return play.MovesPlayed();
}

void BM_GenerateMoves(benchmark::State &state)
{
    const int size = int(state.range(0));
    auto dico = TDictionnaire::Create(gDictionary, 'R');
    const boardgame::MoveSearch search(*dico, topword::Rules(size));
    std::vector<Position> positions;
    // Seeds run from 1 until 200 positions are gathered or seed 60 is reached; one game can add
    // many positions, so the total can pass 200.
    for (std::uint64_t seed = 1; positions.size() < 200 && seed < 60; ++seed)
        PlayGame(search, size, seed, &positions);
    std::vector<double> times;
    std::size_t i = 0;
    std::size_t candidates = 0;
    for (auto _ : state) {
        const Position &p = positions[i];
        const auto start = std::chrono::steady_clock::now();
        // The empty braces pass default-constructed search options.
        const std::vector<boardgame::Tcoup> moves = search.GenerateMoves(p.grid, p.rack, {});
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        candidates += moves.size();
        benchmark::DoNotOptimize(moves.data());
        // Cycles through the positions in order: with 3 positions, i goes 0, 1, 2, 0.
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
    state.counters["positions"] = double(positions.size());
    state.counters["candidates/pos"] = double(candidates) / double(state.iterations());
    bench::ReportSpread(state, times, "searches");
}
// The argument is the board size, read into size by both benchmarks.
BENCHMARK(BM_GenerateMoves)->Arg(10)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FourComputerGame(benchmark::State &state)
{
    const int size = int(state.range(0));
    auto dico = TDictionnaire::Create(gDictionary, 'R');
    const boardgame::MoveSearch search(*dico, topword::Rules(size));
    std::uint64_t seed = 100;
    int moves = 0;
    // Every run starts again at seed 100, so each board size plays the same games, seeds 100 to
    // 119.
    for (auto _ : state)
        moves += PlayGame(search, size, seed++);
    state.counters["moves/game"] = double(moves) / double(state.iterations());
}
BENCHMARK(BM_FourComputerGame)->Arg(10)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    gDictionary = bench::DictionaryArgument(argc, argv, "bench_topword_moves");
    // An empty result stops the program with exit status 2 before any benchmark runs.
    if (gDictionary.empty())
        return 2;
    return bench::RunBenchmarks(argc, argv);
}
