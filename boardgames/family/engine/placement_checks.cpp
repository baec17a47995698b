// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/placement_checks.h"

#include "boardgames/family/engine/letters.h"
#include "dictionary/dictionary.h"

namespace boardgame {

int TakeLetter(std::string_view letters, const std::vector<bool> &taken, char letter)
{
    // Indices past the end of `taken` count as free.
    auto free = [&](std::size_t i) { return i >= taken.size() || !taken[i]; };
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (free(i) && letters[i] == letter)
            return int(i);
    // Exact letters are tried before jokers, so a joker is used only when no free copy of the
    // letter remains. For letters holding A and then a joker, 'A' gives 0 and 'B' gives 1.
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (free(i) && letters[i] == kJoker)
            return int(i);
    return -1;
}

bool CoversCentre(const BoardLayout &layout, const std::vector<SquarePos> &newSquares)
{
    // An empty list of new squares gives false.
    for (const SquarePos &s : newSquares)
        if (layout.IsStartSquare(s.col, s.row))
            return true;
    return false;
}

bool TouchesPlayed(const Grid &played, const std::vector<SquarePos> &newSquares)
{
    // Only played tiles count as neighbours. Squares beyond the edge are still passed to
    // HasPlayed.
    for (const SquarePos &s : newSquares)
        if (played.HasPlayed(s.col - 1, s.row) || played.HasPlayed(s.col + 1, s.row) ||
            played.HasPlayed(s.col, s.row - 1) || played.HasPlayed(s.col, s.row + 1))
            return true;
    return false;
}

bool Connected(const Grid &played, int col, int row, char dir, const std::string &word)
{
    int c = col;
    int r = row;
    // Running off the board gives false. A square where the placement lays no tile already holds
    // the letter, so the move reuses it and is connected. An empty word gives false.
    for (const char letter : word) {
        if (!played.Inside(c, r))
            return false;
        const Square &square = played.At(c, r);
        if (!LaysTile(square, letter))
            return true;
        int sc = 0;
        int sr = 0;
        if (CrossWord(played, c, r, dir, letter, sc, sr).size() >= 2)
            return true;
        c += StepCol(dir);
        r += StepRow(dir);
    }
    return false;
}

std::vector<std::string> WordsFormed(const Grid &played, int col, int row, char dir, const std::string &word)
{
    std::vector<std::string> words;
    if (word.size() >= 2)
        words.push_back(word);
    int c = col;
    int r = row;
    for (const char letter : word) {
        // Squares off the board are skipped, but the walk continues. For "AB", laying both tiles
        // with nothing across, the result is just {"AB"}.
        if (played.Inside(c, r) && LaysTile(played.At(c, r), letter)) {
            int sc = 0;
            int sr = 0;
            std::string cross = CrossWord(played, c, r, dir, letter, sc, sr);
            if (cross.size() >= 2)
                words.push_back(std::move(cross));
        }
        c += StepCol(dir);
        r += StepRow(dir);
    }
    return words;
}

std::vector<std::string> MissingWords(const TDictionnaire *dictionary, const std::vector<std::string> &words)
{
    std::vector<std::string> missing;
    // Without a dictionary nothing is reported missing. The missing words keep their original
    // case.
    if (dictionary == nullptr)
        return missing;
    for (const std::string &word : words)
        if (!dictionary->Contains(UpperCase(word)))
            missing.push_back(word);
    return missing;
}

} // namespace boardgame
