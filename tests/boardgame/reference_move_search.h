// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain move search kept beside the engine's as its yardstick: one trie
// walk from the root for every starting square of every line, the rack as a
// string, each cross-check looked up as a whole word for every letter tried,
// and the candidates sorted with CompareMoves. The starting squares of a
// line and the placements of the opening words are the engine's own
// (LineStarts, OpeningPlacements). Slow and simple; the engine's search must
// give exactly its candidates, in its order.
#include <string>
#include <vector>

#include "boardgames/family/engine/game_rules.h"
#include "boardgames/family/engine/move_search.h"
#include "dictionary/dictionary_file.h"

namespace scrabble_test {

class ReferenceMoveSearch {
public:
    // Reads the file that `dictionary` reads, through a mapping of its own.
    ReferenceMoveSearch(const TDictionnaire &dictionary, const boardgame::GameRules &rules);

    std::vector<boardgame::Tcoup> GenerateMoves(const boardgame::Grid &grid, const std::string &letters,
                                                const boardgame::SearchOptions &options) const;

private:
    std::vector<std::string> PlaceableWords(const std::string &letters, int maxTiles, int minLength,
                                            const std::string &pattern,
                                            const std::vector<std::string> &crossChecks) const;
    std::vector<std::string> StackableWords(const std::string &letters, int minLength,
                                            const std::string &pattern,
                                            const std::vector<std::string> &crossChecks,
                                            const std::vector<int> &heights) const;
    void LineMoves(const boardgame::Grid &grid, const std::string &letters, char dir,
                   const boardgame::SearchOptions &options, std::vector<boardgame::Tcoup> &out) const;
    void OpeningMoves(const boardgame::Grid &grid, const std::string &letters,
                      const boardgame::SearchOptions &options, std::vector<boardgame::Tcoup> &out) const;
    boardgame::Tcoup Candidate(const boardgame::Grid &grid, const std::string &word, char dir, int col,
                               int row, const boardgame::SearchOptions &options) const;

    mutable dictionary::DictionaryFile file_;
    boardgame::GameRules rules_;
};

} // namespace scrabble_test
