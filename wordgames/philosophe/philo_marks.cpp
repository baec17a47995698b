// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/philosophe/philo_marks.h"

#include <algorithm>

namespace philosophe {

namespace {
// Cuts or pads the word with blanks to exactly `length` characters, for example "CHAT" at 6 gives
// "CHAT  " and "PHILOSOPHE" at 4 gives "PHIL", so both words can be compared index by index.
std::string Fitted(const std::string &word, int length)
{
    std::string fitted = word.substr(0, std::size_t(length));
    fitted.resize(std::size_t(length), ' ');
    return fitted;
}

} // namespace

Mark NoteMot(const std::string &hidden, const std::string &proposal, int length, bool withMisplaced)
{
    std::string w = Fitted(hidden, length);
    std::string p = Fitted(proposal, length);
    Mark mark;
    for (int i = 0; i < length; ++i)
        if (w[std::size_t(i)] == p[std::size_t(i)]) {
            ++mark.BienPlacees;
            // Both copies are blanked with '.', so a well-placed letter is not counted again as
            // misplaced in the second pass.
            w[std::size_t(i)] = p[std::size_t(i)] = '.';
        }
    if (!withMisplaced)
        return mark;
    for (char c : w) {
        if (c == '.')
            continue;
        // Each hidden letter takes the first unused match. For example, hidden "ABBA" against
        // "BAAB" has no well-placed letters. The A takes index 1, the B takes 0, the next B takes
        // 3 and the last A takes 2, giving 4 misplaced.
        const std::size_t k = p.find(c);
        if (k != std::string::npos) {
            ++mark.MalPlacees;
            p[k] = '.';
        }
    }
    return mark;
}

std::string NoteText(const Mark &mark, bool withMisplaced)
{
    std::string text = std::to_string(mark.BienPlacees);
    if (withMisplaced) {
        text += '/';
        text += std::to_string(mark.MalPlacees);
    }
    return text;
}

} // namespace philosophe
