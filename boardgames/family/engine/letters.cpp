// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/letters.h"

#include <array>

namespace boardgame {

namespace {
// Face values, indexed by an upper-case letter's offset from 'A'.
constexpr std::array<int, 26> kValues = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8,  10, 1,  2,
                                         1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
// Copies of each letter in the French bag, in the same A to Z order as the values.
constexpr std::array<int, 26> kCounts = {9, 2, 2, 3, 15, 2, 2, 2, 8, 1, 1, 5, 3,
                                         6, 6, 2, 1, 6,  6, 6, 6, 2, 1, 1, 1, 1};
} // namespace

// Anything that is not an upper-case letter scores 0, so jokers written as '*' or in lower case
// add nothing.
int LetterValue(char ch)
{
    return IsUpperLetter(ch) ? kValues[std::size_t(ch - 'A')] : 0;
}

// Only the ASCII letters a to z change. Other code-page bytes are copied as they are.
std::string UpperCase(std::string_view text)
{
    std::string result(text);
    for (char &c : result)
        c = Upper(c);
    return result;
}

// Strips spaces, tabs, CR and LF from both ends. Text made only of these becomes empty.
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

const TileSet &FrenchTileSet()
{
    // Built once on the first call. The letters are appended A to Z, each repeated by its count,
    // followed by two jokers.
    static const TileSet set = [] {
        TileSet s;
        for (int i = 0; i < 26; ++i)
            s.letters.append(std::size_t(kCounts[std::size_t(i)]), char('A' + i));
        s.jokers = 2;
        return s;
    }();
    return set;
}

} // namespace boardgame
