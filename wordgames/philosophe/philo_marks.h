// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marking a Philosophe proposal against a hidden word.
#include <string>

namespace philosophe {

inline constexpr int kShortestWord = 4;
inline constexpr int kLongestWord = 10;

struct Mark {
    int BienPlacees = 0; // letters in the right place
    int MalPlacees = 0;  // letters present elsewhere (0 when not asked)
    bool operator==(const Mark &) const = default;
};

// Both words are cut or padded with blanks to `length`; each well-placed
// letter is counted once, then each remaining letter of the hidden word
// takes the first unused same letter of the proposal as misplaced.
Mark NoteMot(const std::string &hidden, const std::string &proposal, int length, bool withMisplaced);

// The mark as shown: "2", or "2/1" with the misplaced letters.
std::string NoteText(const Mark &mark, bool withMisplaced);

} // namespace philosophe
