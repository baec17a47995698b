// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/typed_word.h"

#include "dictionary/fold_accents.h"

namespace typed_word {

std::string DictionaryWordOf(const std::string &typed)
{
    std::string word;
    for (char c : FoldAccents(typed)) {
        // Only ASCII lower case is shifted to capitals here; any other byte that FoldAccents
        // leaves is dropped by the next test.
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z')
            word += c;
    }
    return word;
}

bool HasAcceptedLength(const std::string &word)
{
    return word.size() >= kMinLetters && word.size() <= kMaxLetters;
}

GivenWordFault CheckGivenWord(const std::string &given, std::string &word)
{
    // `word` is set before any check, so the caller gets the folded capitals even when the word is
    // refused.
    word = DictionaryWordOf(given);
    // The folding dropped a character that is no letter.
    if (word.size() != FoldAccents(given).size())
        return GivenWordFault::NotLetters;
    // Length is judged only once every character folded to a letter: "a4" reports NotLetters, not
    // Length.
    return HasAcceptedLength(word) ? GivenWordFault::None : GivenWordFault::Length;
}

std::string GivenWordFaultText(GivenWordFault fault, const std::string &shown)
{
    switch (fault) {
    case GivenWordFault::None:
        break;
    case GivenWordFault::NotLetters:
        return "« " + shown + " » contient autre chose que des lettres.";
    case GivenWordFault::Length:
        return "« " + shown + " » : Longueur du mot incorrecte !";
    }
    // None gives an empty text.
    return std::string();
}

} // namespace typed_word
