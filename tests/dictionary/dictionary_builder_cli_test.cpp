// SPDX-License-Identifier: GPL-3.0-or-later
// The ludorine-dico program as a whole: exit statuses, messages and the file
// written by its build command.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "dictionary_builder_test_support.h"

using namespace builder_test;

namespace {

// Fixture that runs the built ludorine-dico program through the shell in the test folder
// FolderTest provides, so each test can check the exit status and the exact text on standard
// output and standard error.
class DicoProgram : public FolderTest {
protected:
    // Runs the program with `arguments` (already quoted for the shell);
    // returns its exit status and keeps its two output streams.
    int Run(const std::string &arguments)
    {
        // Both streams go to files in the test folder. The program path and the log paths are
        // wrapped in single quotes so that a space in a path does not split the command.
        const std::string command = std::string("'") + LUDORINE_DICO_PROGRAM + "' " + arguments + " >'" +
                                    PathOf("out.log") + "' 2>'" + PathOf("err.log") + "'";
        // std::system returns a wait status, not the exit code, so the return below decodes it.
        const int status = std::system(command.c_str());
        out_ = ReadText(PathOf("out.log"));
        err_ = ReadText(PathOf("err.log"));
        // The logs are deleted so that tests which list the folder, or run the program again, see
        // only their own files.
        std::filesystem::remove(PathOf("out.log"));
        std::filesystem::remove(PathOf("err.log"));
        // A program ended by a signal gives -1, which none of the expected statuses (0 to 3)
        // matches.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Quote(const std::string &path) const { return "'" + path + "'"; }

    // Reads the file as raw bytes. If the file cannot be opened, the stream yields no characters
    // and the result is empty.
    static std::string ReadText(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Output and error text of the last Run; each call replaces both.
    std::string out_, err_;
};

TEST_F(DicoProgram, BadCommandLinesShowTheUsageAndExitWithTwo)
{
    // An empty command line, an unknown command, and build with too few or too many operands are
    // all usage errors. Each gives status 2, the usage on standard error and nothing on standard
    // output.
    for (const char *arguments : {"", "inconnue", "build", "build a b c"}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        EXPECT_NE(err_.find("Usage : ludorine-dico COMMANDE"), std::string::npos) << arguments;
        EXPECT_NE(err_.find("build LISTE SORTIE"), std::string::npos) << arguments;
        EXPECT_TRUE(out_.empty()) << arguments;
    }
    // Unlike the usage errors above, --help writes the usage to standard output and exits with 0.
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_NE(out_.find("build LISTE SORTIE"), std::string::npos);
    EXPECT_NE(out_.find("Codes de sortie"), std::string::npos);
    EXPECT_EQ(Run("--version"), 0);
    // rfind from position 0 only matches at the start, so the version line must begin with the
    // program name.
    EXPECT_EQ(out_.rfind("ludorine-dico ", 0), 0u) << out_;
}

TEST_F(DicoProgram, BuildRefusesWhatIsNoWordListAndWritesNothing)
{
    const std::string output = PathOf("LDico.ox");
    // A program's bytes: NUL bytes among scattered letters.
    std::string program = "\x7F"
                          "ELF\x02\x01\x01";
    for (int i = 0; i < 400; ++i)
        program += std::string("chat\0\0\x13main\0", 12);
    const std::string passwords = "root:x:0:0:root:/root:/bin/bash\n"
                                  "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
                                  "bin:x:2:2:bin:/bin:/usr/sbin/nologin\n";
    // A binary-looking input and a line-based text that is not a word list must both be refused
    // with status 2.
    for (const auto &[name, content] : {std::pair{"programme", program}, std::pair{"passwd", passwords}}) {
        const std::string list = WriteText(name, content);
        EXPECT_EQ(Run("build " + Quote(list) + " " + Quote(output)), 2) << name;
        EXPECT_NE(err_.find("Le fichier " + list + " n'est pas une liste de mots."), std::string::npos)
            << err_;
        EXPECT_TRUE(out_.empty()) << out_;
        // A refused list must not even create the output file.
        EXPECT_FALSE(std::filesystem::exists(output)) << name;
    }
}

TEST_F(DicoProgram, BuildWritesTheDictionaryAndTellsTheCounts)
{
    // CRLF line endings are accepted. Paris is dropped for its capital, which leaves AB and AC,
    // stored in upper case.
    const std::string list = WriteText("mots.txt", "ab\r\nac\r\nParis\r\n");
    EXPECT_EQ(Run("build " + Quote(list) + " " + Quote(PathOf("LDico.ox"))), 0);
    EXPECT_NE(out_.find("2 mots gardés, 1 entrée écartée"), std::string::npos) << out_;
    EXPECT_TRUE(err_.empty()) << err_;
    EXPECT_EQ(WordsOfTrie(FileBytes(PathOf("LDico.ox"))), (std::vector<std::string>{"AB", "AC"}));
}

TEST_F(DicoProgram, AnExportBuildsBackIntoTheSameWords)
{
    const std::string list = WriteText("mots.txt", "élève\nELEVE\nchat\nCHAT\nchats\nParis\nporte-clé\n");
    const std::string first = PathOf("premier.ox");
    EXPECT_EQ(Run("build " + Quote(list) + " " + Quote(first)), 0);
    // Two duplicates once folded (ELEVE, CHAT), two entries really set aside.
    EXPECT_NE(out_.find("3 mots gardés, 2 doublons"), std::string::npos) << out_;
    EXPECT_NE(out_.find("2 entrées écartées"), std::string::npos) << out_;

    // Exporting the first build and building from that export must reproduce the first file byte
    // for byte. The second count shows that the export holds only the three kept words.
    EXPECT_EQ(Run("export " + Quote(first) + " " + Quote(PathOf("export.txt"))), 0);
    EXPECT_EQ(Run("build " + Quote(PathOf("export.txt")) + " " + Quote(PathOf("second.ox"))), 0);
    EXPECT_NE(out_.find("3 mots gardés, 0 entrée écartée"), std::string::npos) << out_;
    EXPECT_EQ(FileBytes(PathOf("second.ox")), FileBytes(first));
}

TEST_F(DicoProgram, BuildFailuresExitWithTheirStatusAndSayWhy)
{
    const std::string output = PathOf("LDico.ox");
    // Each failure has its own status: an unreadable list gives 2, a list with no usable word
    // gives 1, and an unwritable output gives 3.
    EXPECT_EQ(Run("build " + Quote(PathOf("absent.txt")) + " " + Quote(output)), 2);
    EXPECT_NE(err_.find("Impossible de lire le fichier"), std::string::npos) << err_;

    EXPECT_EQ(Run("build " + Quote(WriteText("vide.txt", "Paris\n")) + " " + Quote(output)), 1);
    EXPECT_NE(err_.find("Aucun mot utilisable"), std::string::npos) << err_;

    const std::string list = WriteText("mots.txt", "ab\n");
    // The output's parent folder does not exist, so the write fails after the list was read and
    // accepted.
    EXPECT_EQ(Run("build " + Quote(list) + " " + Quote(PathOf("absent/LDico.ox"))), 3);
    EXPECT_NE(err_.find("Impossible d'écrire le fichier"), std::string::npos) << err_;
    // None of the three failed builds leaves a file at the usual output path.
    EXPECT_FALSE(std::filesystem::exists(output));
}

} // namespace
