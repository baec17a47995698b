// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_move_search.h"

#include <algorithm>

#include "boardgames/family/engine/placement_checks.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_lookup.h"
#include "dictionary/dictionary_walk.h"
#include "dictionary/word_search_results.h"

using dictionary::DictionaryFile;
using dictionary::NodeBlock;
using namespace boardgame;

namespace scrabble_test {

namespace {

// Builds move candidates by walking the dictionary trie depth first along each line's pattern, one
// letter per square. A square holding a letter accepts only that letter. An empty '*' square takes
// a rack letter, or a joker when the rack lacks it, and every letter tried is checked against the
// cross word through that square. PlaceableWords and StackableWords start that walk at the trie
// root. LineMoves builds the cross words for each row and column and takes its starts from the
// engine. OpeningMoves takes the engine's opening placements. GenerateMoves puts Pass and Exchange
// first and sorts everything with CompareMoves. kMaxStackHeight is the height at which an occupied
// square stops taking new letters.
constexpr int kMaxStackHeight = 5;

// True when the square has no cross-check, else whether the cross word with
// `letter` in place of its '*' is stored.
bool PassesCrossCheck(const DictionaryFile &file, const std::vector<std::string> &crossChecks,
                      std::size_t position, char letter, bool withoutStar)
{
    // A square with no cross word always passes.
    if (position >= crossChecks.size() || crossChecks[position].empty())
        return true;
    std::string crossWord = crossChecks[position];
    const std::size_t star = crossWord.find('*');
    // A cross word without '*' has no slot for the letter: placement callers pass true here,
    // stacking callers false.
    if (star == std::string::npos)
        return withoutStar;
    // Example: cross word "O*" with letter 'A' is looked up as "OA".
    crossWord[star] = letter;
    return dictionary::StoredWord(file, crossWord);
}

// Holds one search's inputs by reference, so it must not outlive them. found collects words as
// they are reached, and word holds the letters of the current trie path.
struct Walk {
    const DictionaryFile &file;
    const std::string &letters;
    const std::string &pattern;
    const std::vector<std::string> &crossChecks;
    const std::vector<int> *heights; // null: no stacks
    int minLength;
    std::vector<std::string> found;
    std::string word;

    // A word is kept only if its trie node ends a word and it is long enough. The square after it
    // must be past the line or empty, so the word does not run into a board letter. At least one
    // rack tile must have been used (rack differs from letters). Example: pattern "*AB" refuses
    // "TA" at d = 2 because pattern[2] is 'B'.
    void Report(const NodeBlock &block, int i, std::size_t d, const std::string &rack)
    {
        if ((block.LetterByte(i) & trie::EndOfWord) != 0 && int(d) >= minLength &&
            (d >= pattern.size() || pattern[d] == '*') && rack != letters)
            found.push_back(word);
    }

    // d: the 1-based position in the pattern; tiles: the tiles still allowed.
    void Group(std::uint64_t start, std::size_t d, int tiles, const std::string &rack)
    {
        // Stops past the pattern or the trie's depth limit, once the tile allowance is overdrawn,
        // or, in placement mode, at an empty square when no tile is left to fill it.
        if (d > pattern.size() || d > std::size_t(dictionary::kMaxDepth) || tiles < 0 ||
            (heights == nullptr && tiles == 0 && pattern[d - 1] == '*'))
            return;
        NodeBlock block;
        block.Load(file, start);
        // Tries each sibling letter of this trie node in turn.
        for (int i = 1; block.InGroup(i); ++i) {
            const char x = block.Letter(i);
            const char square = pattern[d - 1];
            // Each sibling works on its own copy of the rack, so a tile marked for one letter is
            // free again for the next.
            std::string rest = rack;
            bool joker = false;
            bool ok = false;
            // The square already holds this letter, so no tile is spent.
            if (square == x) {
                ok = true;
            } else if (heights == nullptr && square == '*') {
                // A real tile is preferred. A joker is used only when the rack has no such letter,
                // and only one of the two is tried.
                std::size_t tile = rest.find(x);
                if (tile == std::string::npos) {
                    joker = true;
                    tile = rest.find('*');
                }
                if (tile != std::string::npos) {
                    // '#' takes the tile out of later finds, and makes rest differ from rack,
                    // which counts the tile against the allowance.
                    rest[tile] = '#';
                    ok = PassesCrossCheck(file, crossChecks, d - 1, x, true);
                }
            } else if (heights != nullptr && (square == '*' || (*heights)[d - 1] < kMaxStackHeight)) {
                const std::size_t tile = rest.find(x);
                if (tile != std::string::npos) {
                    rest[tile] = '#';
                    ok = PassesCrossCheck(file, crossChecks, d - 1, x, false);
                }
            }
            if (!ok)
                continue;
            // Letters from a joker are stored in lowercase, e.g. 'E' becomes 'e', matching how
            // jokers are written in words elsewhere.
            word.push_back(joker && x >= 'A' && x <= 'Z' ? char(x - 'A' + 'a') : x);
            Report(block, i, d, rest);
            if (block.Child(i) != 0)
                Group(block.Child(i), d + 1, tiles - (rest != rack ? 1 : 0), rest);
            // Restores the path before the next sibling.
            word.pop_back();
        }
    }
};

} // namespace

ReferenceMoveSearch::ReferenceMoveSearch(const TDictionnaire &dictionary, const GameRules &rules)
    : rules_(rules)
{
    file_.Open(dictionary.FileName(), false);
    file_.Refresh();
}

std::vector<std::string>
ReferenceMoveSearch::PlaceableWords(const std::string &letters, int maxTiles, int minLength,
                                    const std::string &pattern,
                                    const std::vector<std::string> &crossChecks) const
{
    // Zero or less means no limit: one more than the rack size can never be used up.
    if (maxTiles <= 0)
        maxTiles = int(letters.size()) + 1;
    // The minimum length is capped at the pattern's length, e.g. 2 on a one-square pattern becomes
    // 1, so a short line can still give a word.
    Walk walk{file_, letters, pattern, crossChecks, nullptr, std::min<int>(minLength, int(pattern.size())),
              {},    {}};
    // Starts at the trie root (offset 0), on the first square, with the whole rack.
    walk.Group(0, 1, maxTiles, letters);
    return dictionary::SortedWithoutDuplicates(std::move(walk.found));
}

std::vector<std::string> ReferenceMoveSearch::StackableWords(const std::string &letters, int minLength,
                                                             const std::string &pattern,
                                                             const std::vector<std::string> &crossChecks,
                                                             const std::vector<int> &heights) const
{
    Walk walk{file_, letters, pattern, crossChecks, &heights, std::min<int>(minLength, int(pattern.size())),
              {},    {}};
    // The allowance is one more than the rack, so in stacking mode only the rack itself limits the
    // tiles.
    walk.Group(0, 1, int(letters.size()) + 1, letters);
    return dictionary::SortedWithoutDuplicates(std::move(walk.found));
}

Tcoup ReferenceMoveSearch::Candidate(const Grid &grid, const std::string &word, char dir, int col, int row,
                                     const SearchOptions &options) const
{
    // Score, text and placement come from the engine's own Tcoup::Placement, so only the word list
    // is this search's own.
    Tcoup move = Tcoup::Placement(options.player, word, dir, col, row, grid, *rules_.layout, *rules_.scoring,
                                  options.side);
    if (options.variant == Variant::Duplicate)
        move.Openness = Openness(grid, move);
    // The adjust hook runs last, so it sees the score and the openness.
    if (options.adjust)
        options.adjust(move, grid);
    return move;
}

std::vector<Tcoup> ReferenceMoveSearch::GenerateMoves(const Grid &grid, const std::string &letters,
                                                      const SearchOptions &options) const
{
    // A Pass (but in problems) and an Exchange (classic game, bag above 6)
    // before the words, which the unstable sort below may see in ties.
    std::vector<Tcoup> candidates;
    const bool pass = options.variant != Variant::Problem;
    const bool exchange = options.variant == Variant::Classic && options.bagSize > 6 && !letters.empty();
    if (pass)
        candidates.push_back(Tcoup::MakePass(options.player));
    if (exchange)
        candidates.push_back(Tcoup::MakeExchange(options.player, letters));
    // Lines are searched vertical first, then horizontal.
    if (options.opening)
        OpeningMoves(grid, letters, options, candidates);
    else
        for (const char dir : {'V', 'H'})
            LineMoves(grid, letters, dir, options, candidates);
    const auto value = rules_.scoring->letterValue;
    std::sort(candidates.begin(), candidates.end(),
              [&](const Tcoup &a, const Tcoup &b) { return CompareMoves(a, b, options.variant, value) < 0; });
    return candidates;
}

void ReferenceMoveSearch::LineMoves(const Grid &grid, const std::string &letters, char dir,
                                    const SearchOptions &options, std::vector<Tcoup> &out) const
{
    // Uses the smaller of grid and layout, so neither is indexed past its end.
    const int size = std::min(grid.Size(), rules_.layout->Size());
    // For 'V' the line is a column and k runs down its rows; for 'H' the line is a row.
    const int along = dir == 'V' ? 1 : 0;
    const bool stacks = rules_.maxStackHeight > 1;
    for (int line = 1; line <= size; ++line) {
        auto square = [&](int k) -> const Square & { return along ? grid.At(line, k) : grid.At(k, line); };
        std::vector<std::string> lineChecks(static_cast<std::size_t>(size));
        for (int k = 1; k <= size; ++k) {
            // Without stacking an occupied square takes no new tile, so it needs no cross word.
            if (square(k).HasTile() && !stacks)
                continue;
            int sc = 0;
            int sr = 0;
            const std::string cross = CrossWord(grid, along ? line : k, along ? k : line, dir, '*', sc, sr);
            // A cross word of one character is only the '*' itself, with no neighbours and nothing
            // to check.
            if (cross.size() >= 2)
                lineChecks[std::size_t(k - 1)] = UpperCase(cross);
        }
        for (const LineStart &start : LineStarts(grid, dir, line, size, int(letters.size()), lineChecks)) {
            // Slices the cross words so index 0 matches the pattern's first square, as
            // PassesCrossCheck indexes by d - 1.
            const auto from = lineChecks.begin() + (start.start - 1);
            const std::vector<std::string> crossChecks(from, from + std::ptrdiff_t(start.pattern.size()));
            const std::vector<std::string> words =
                stacks
                    ? StackableWords(letters, start.minLength, start.pattern, crossChecks, start.heights)
                    : PlaceableWords(letters, options.maxTiles, start.minLength, start.pattern, crossChecks);
            const int col = along ? line : start.start;
            const int row = along ? start.start : line;
            for (std::string word : words) {
                // In stacking mode a word is kept only if Connected accepts it from this start.
                if (stacks && !Connected(grid, col, row, dir, word))
                    continue;
                PutBackBoardLetters(grid, dir, line, start, word);
                out.push_back(Candidate(grid, word, dir, col, row, options));
            }
        }
    }
}

void ReferenceMoveSearch::OpeningMoves(const Grid &grid, const std::string &letters,
                                       const SearchOptions &options, std::vector<Tcoup> &out) const
{
    const int size = std::min(grid.Size(), rules_.layout->Size());
    // The opening pattern is the whole line of empty squares, with no cross words and the rules'
    // opening minimum length.
    const std::vector<std::string> words = PlaceableWords(letters, options.maxTiles, rules_.openingMinLength,
                                                          std::string(std::size_t(size), '*'), {});
    // The placements are the engine's: only the words are the reference's.
    for (const OpeningPlacement &place : OpeningPlacements(words, *rules_.layout, rules_.openingStarts, size,
                                                           rules_.openingColumn, rules_.openingRow))
        out.push_back(Candidate(grid, words[place.word], place.dir, place.col, place.row, options));
}

} // namespace scrabble_test
