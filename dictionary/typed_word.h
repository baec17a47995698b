// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word field of the dictionary manager: what the user types becomes the
// dictionary word it stands for, and a word must have a length the
// dictionary accepts before it is added.
#include <string>

namespace typed_word {

inline constexpr std::size_t kMinLetters = 2;
inline constexpr std::size_t kMaxLetters = 30;

// `typed` is Latin-1 text (the field shows it in capitals). Accents are
// folded with FoldAccents, ASCII letters upper-cased, and only the letters
// A-Z kept: "ÉLÈVE" gives ELEVE, "CÔTE" gives CTE (Ô has no folding).
std::string DictionaryWordOf(const std::string &typed);

// A word of kMinLetters to kMaxLetters letters.
bool HasAcceptedLength(const std::string &word);

// A word given whole, as on a command line, where nothing shows what the
// folding dropped: it must fold to letters only ("élève" gives ELEVE; "abc4",
// "123" and "côte", whose Ô has no folding, are refused).
enum class GivenWordFault {
    None,
    NotLetters, // a character that does not fold to a letter A-Z
    Length,     // fewer than kMinLetters or more than kMaxLetters letters
};
// `given` is Latin-1; `word` receives the folded capitals.
GivenWordFault CheckGivenWord(const std::string &given, std::string &word);
// Why a word to add was refused, in French (UTF-8): the manager's own
// "Longueur du mot incorrecte !" for a bad length. `shown` is the word as
// given, in UTF-8.
std::string GivenWordFaultText(GivenWordFault fault, const std::string &shown);

} // namespace typed_word
