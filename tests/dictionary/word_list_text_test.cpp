// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a text of words from a file that is none, whole or fed in chunks,
// and the checks of a word given whole on a command line.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dictionary/typed_word.h"
#include "dictionary/word_list_text.h"

namespace {

// The verdict when the text is fed `chunk` bytes at a time.
bool WordListInChunks(const std::string &text, std::size_t chunk)
{
    WordListText check;
    for (std::size_t at = 0; at < text.size(); at += chunk)
        check.Feed(std::string_view(text).substr(at, chunk));
    check.Finish();
    return check.IsWordList();
}

TEST(WordListText, TextsOfWordsAreWordListsWhateverTheirLayout)
{
    for (const std::string text :
         {"chat\nchien\n", "CHAT\r\nÉLÈVE\r\n", "chat, chien; chat", "Il a 3 chats.\nporte-clé\n",
          "\xE9l\xE8ve\n\xE0 la ligne\n", "", "\n\n   \n", "mot\n\nautre mot\n1984\n"}) {
        EXPECT_TRUE(IsWordListText(text)) << text;
        EXPECT_TRUE(WordListInChunks(text, 1)) << text;
    }
}

TEST(WordListText, ProgramsRandomBytesAndConfigurationFilesAreNot)
{
    std::string program = "\x7F"
                          "ELF";
    for (int i = 0; i < 50; ++i)
        program += std::string("chat\0main\0printf\n", 17);
    std::mt19937 random(3);
    std::string noise;
    for (int i = 0; i < 3000; ++i)
        noise += char(random());
    const std::string passwords = "root:x:0:0:root:/root:/bin/bash\n"
                                  "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
                                  "www-data:x:33:33:www-data:/var/www:/usr/sbin/nologin\n";
    const std::string controls = "chat\x01\x02\nchien\x1B[0m\n";
    for (const std::string &text : {program, noise, passwords, controls}) {
        EXPECT_FALSE(IsWordListText(text)) << text.substr(0, 40);
        EXPECT_FALSE(WordListInChunks(text, 7)) << text.substr(0, 40);
    }
    // One NUL byte is enough, wherever it is.
    EXPECT_FALSE(IsWordListText(std::string("chat\nchien\nniche", 16) + std::string(1, '\0')));
}

TEST(WordListText, AFewStrayLinesDoNotRefuseAList)
{
    // Half the lines are words: still a list (a header, a footer, a number).
    EXPECT_TRUE(IsWordListText("# liste: 2026/12/13\nchat\nchien\n42\n"));
    EXPECT_FALSE(IsWordListText("# liste: 2026/12/13\n42\n17:00\nchat\n"));
    EXPECT_EQ(NotAWordListText("/tmp/a.bin"), "Le fichier /tmp/a.bin n'est pas une liste de mots.");
}

TEST(GivenWord, FoldsToLettersOnlyOfAnAcceptedLength)
{
    using typed_word::GivenWordFault;
    std::string word;
    EXPECT_EQ(typed_word::CheckGivenWord("\xE9l\xE8ve", word), GivenWordFault::None); // Latin-1 élève
    EXPECT_EQ(word, "ELEVE");
    EXPECT_EQ(typed_word::CheckGivenWord(std::string(30, 'z'), word), GivenWordFault::None);
    EXPECT_EQ(typed_word::CheckGivenWord("A", word), GivenWordFault::Length);
    EXPECT_EQ(typed_word::CheckGivenWord("", word), GivenWordFault::Length);
    EXPECT_EQ(typed_word::CheckGivenWord(std::string(31, 'z'), word), GivenWordFault::Length);
    EXPECT_EQ(typed_word::CheckGivenWord(std::string(100000, 'z'), word), GivenWordFault::Length);
    for (const std::string given : {"123", "abc4", "C\xD4TE", "porte-cl\xE9", "deux mots"})
        EXPECT_EQ(typed_word::CheckGivenWord(given, word), GivenWordFault::NotLetters) << given;
    EXPECT_EQ(typed_word::GivenWordFaultText(GivenWordFault::Length, "A"),
              "« A » : Longueur du mot incorrecte !");
}

} // namespace
