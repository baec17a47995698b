// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/word_list_text.h"

namespace {

// Sentence punctuation that Feed lets pass without counting. Any other printable byte that is
// neither a letter nor a blank counts as an "other".
bool IsSeparator(unsigned char c)
{
    switch (c) {
    case ',':
    case ';':
    case '.':
    case '\'':
    case '-':
    case '"':
    case '!':
    case '?':
    case '(':
    case ')':
        return true;
    default:
        return false;
    }
}

} // namespace

// Feed keeps only counts, so a line split across two chunks is still counted as one line. Its
// counts carry over until the newline reaches EndLine.
void WordListText::Feed(std::string_view bytes)
{
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            EndLine();
        } else if (c == 0) {
            // NUL is remembered for the whole file, not just the current line, and EndLine never
            // clears it.
            nul_ = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // blanks count for nothing
        } else if (c < 0x20 || c == 0x7F) {
            control_ = true;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80) {
            ++letters_;
        } else if (!IsSeparator(c)) {
            ++others_;
        }
    }
}

void WordListText::Finish()
{
    EndLine();
}

void WordListText::EndLine()
{
    // A line of only blanks and separators is not counted. "chat, chien" has 9 letters and 0
    // others, so it is a word line. "a1b2c3d4e" has 5 letters and 4 others; 16 > 5, so it counts
    // as a line but not as a word line.
    if (letters_ > 0 || others_ > 0 || control_) {
        ++lines_;
        if (!control_ && letters_ > 0 && others_ * 4 <= letters_)
            ++wordLines_;
    }
    letters_ = others_ = 0;
    control_ = false;
}

bool WordListText::IsWordList() const
{
    // With no counted line, 0 >= 0 holds, so an empty file is a word list unless it held a NUL.
    return !nul_ && wordLines_ * 2 >= lines_;
}

bool IsWordListText(std::string_view text)
{
    WordListText check;
    check.Feed(text);
    check.Finish();
    return check.IsWordList();
}

std::string NotAWordListText(const std::string &name)
{
    return "Le fichier " + name + " n'est pas une liste de mots.";
}
