// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a text of words from a file that is none (a program, a picture,
// random bytes, a configuration file) before words are taken from it: the
// builder and the manager's import would otherwise turn the letters scattered
// through any file into "words".
//
// A file is a word list when it holds no NUL byte and at least half of its
// non-blank lines are lines of words: no control character, and letters
// (ASCII or any byte from 0x80, the accented letters of UTF-8 or Latin-1)
// outnumbering four to one the characters that are neither letters, blanks
// nor the separators of a sentence (, ; . ' - and the like). "chat, chien"
// and "Il a 3 chats." are lines of words; "root:x:0:0:root:/root:/bin/sh" is
// not. A file without any non-blank line is not refused here (it simply
// gives no word).
//
// The bytes are fed in chunks of any size and nothing is kept but counts.
#include <cstddef>
#include <string>
#include <string_view>

class WordListText {
public:
    void Feed(std::string_view bytes);
    // The end of the file: counts its last line.
    void Finish();

    // A NUL byte was fed: the file is no text, whatever follows.
    bool HasNulByte() const { return nul_; }
    // The verdict once the whole file was fed and Finish called.
    bool IsWordList() const;

private:
    void EndLine();

    bool nul_ = false;
    bool control_ = false; // in the current line
    std::size_t letters_ = 0, others_ = 0;
    std::size_t lines_ = 0, wordLines_ = 0; // non-blank lines, and those of words
};

// The whole text at once.
bool IsWordListText(std::string_view text);

// "Le fichier NAME n'est pas une liste de mots." (UTF-8).
std::string NotAWordListText(const std::string &name);
