// SPDX-License-Identifier: GPL-3.0-or-later
// The three command-line tools on files that are not what they expect, and
// the word checks of ludorine-dico add: a refused file or word is named with
// the reason, the exit status says which failure it was, and no file changes.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <sys/wait.h>

#include "dictionary/dictionary_check.h"
#include "dictionary_test_files.h"

using namespace dictionary_test;

namespace {

class CommandLineTools : public DictionaryFileTest {
protected:
    // Runs `program` with `arguments` (quoted for the shell); keeps both
    // outputs, returns the exit status.
    int Run(const std::string &program, const std::string &arguments)
    {
        // The outputs stay out of the test folder, whose files are compared.
        const std::string out = folder_.string() + ".out", err = folder_.string() + ".err";
        const std::string line = "'" + program + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
        const int status = std::system(line.c_str());
        out_ = ReadText(out);
        err_ = ReadText(err);
        std::filesystem::remove(out);
        std::filesystem::remove(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Quote(const std::string &text) { return "'" + text + "'"; }

    // Bytes and modification time of every file of the test folder.
    struct Snapshot {
        std::vector<std::string> names;
        std::vector<Bytes> bytes;
        std::vector<std::filesystem::file_time_type> times;
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot Take() const
    {
        Snapshot snapshot;
        snapshot.names = FolderEntries();
        for (const std::string &name : snapshot.names) {
            snapshot.bytes.push_back(FileBytes(PathOf(name)));
            snapshot.times.push_back(std::filesystem::last_write_time(PathOf(name)));
        }
        return snapshot;
    }

    // The four kinds of file that are no dictionary: empty, a dictionary cut
    // short (at a node boundary and inside a node), random bytes, a text.
    std::vector<std::string> BadFiles()
    {
        Build({"CHAT", "CHIEN", "CHATS", "NICHE", "ZEBRE"});
        const Bytes sound = FileBytes(DicoPath());
        WriteFile(PathOf("vide.ox"), {});
        WriteFile(PathOf("coupe.ox"), Bytes(sound.begin(), sound.begin() + 5 * 4));
        WriteFile(PathOf("coupe-nœud.ox"), Bytes(sound.begin(), sound.end() - 2));
        std::mt19937 random(7);
        Bytes noise(4000);
        for (auto &byte : noise)
            byte = std::uint8_t(random());
        WriteFile(PathOf("hasard.ox"), noise);
        const std::string text = "hello world\nun texte comme un autre\n";
        WriteFile(PathOf("texte.ox"), Bytes(text.begin(), text.end()));
        std::filesystem::remove(DicoPath());
        return {PathOf("vide.ox"), PathOf("coupe.ox"), PathOf("coupe-nœud.ox"), PathOf("hasard.ox"),
                PathOf("texte.ox")};
    }

    std::string out_, err_;
};

TEST_F(CommandLineTools, EveryToolRefusesAFileThatIsNoDictionaryAndChangesNothing)
{
    const std::vector<std::string> files = BadFiles();
    const std::string board = PathOf("plateau.txt");
    {
        std::ofstream out(board);
        for (int row = 0; row < 15; ++row)
            out << std::string(15, '.') << '\n';
    }
    const Snapshot before = Take();
    for (const std::string &file : files) {
        const std::string refusal = "Le fichier " + file + " n'est pas un dictionnaire utilisable. ";
        const std::string reason = DictionaryFaultText(CheckDictionaryFile(file));
        for (const std::string command :
             {"contains %s CHAT", "state %s CHA", "add %s CHAT", "remove %s CHAT", "clear-user %s",
              "stats %s", "export %s -", "starting %s CH", "anagrams %s CHAT", "random %s 1 2 5"}) {
            std::string arguments = command;
            arguments.replace(arguments.find("%s"), 2, Quote(file));
            EXPECT_EQ(Run(LUDORINE_DICO_PROGRAM, arguments), 2) << arguments;
            EXPECT_NE(err_.find(refusal + reason), std::string::npos) << arguments << "\n" << err_;
            EXPECT_EQ(out_, "") << arguments;
        }
        for (const std::string command : {"moves %s %b AEIRST", "score %s %b 'H 8 CAFE'"}) {
            std::string arguments = command;
            arguments.replace(arguments.find("%s"), 2, Quote(file));
            arguments.replace(arguments.find("%b"), 2, Quote(board));
            EXPECT_EQ(Run(LUDORINE_SCRABBLE_PROGRAM, arguments), 2) << arguments;
            EXPECT_NE(err_.find(refusal + reason), std::string::npos) << arguments << "\n" << err_;
            EXPECT_EQ(out_, "") << arguments;
        }
        // No saved game either: what could be read is listed, then the fault.
        EXPECT_EQ(Run(LUDORINE_SAVE_PROGRAM, "dump " + Quote(file)), 1) << file;
        EXPECT_NE(err_.find("ludorine-save : " + file + " : "), std::string::npos) << err_;
    }
    EXPECT_TRUE(Take() == before);
}

TEST_F(CommandLineTools, AMissingDictionaryIsCreatedOnlyWhenAsked)
{
    const Snapshot before = Take();
    for (const std::string command : {"contains", "add", "remove"}) {
        EXPECT_EQ(Run(LUDORINE_DICO_PROGRAM, command + " " + Quote(PathOf("absent.ox")) + " CHAT"), 2);
        EXPECT_NE(err_.find("Dictionnaire introuvable"), std::string::npos) << err_;
    }
    EXPECT_TRUE(Take() == before);
    // Nothing is created for words that are all refused.
    EXPECT_EQ(Run(LUDORINE_DICO_PROGRAM, "add --create " + Quote(PathOf("absent.ox")) + " A"), 1);
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(Run(LUDORINE_DICO_PROGRAM, "add --create " + Quote(PathOf("absent.ox")) + " CHAT CHAT"), 1);
    EXPECT_EQ(out_, "CHAT\n");
    std::filesystem::remove(PathOf("absent.ox"));
    EXPECT_EQ(Run(LUDORINE_DICO_PROGRAM, "add --create " + Quote(PathOf("nouveau.ox")) + " CHAT"), 0);
    EXPECT_EQ(out_, "CHAT\n");
    EXPECT_TRUE(TDictionnaire::Create(PathOf("nouveau.ox"), 'R')->Contains("CHAT"));
}

TEST_F(CommandLineTools, AddRefusesWhatTheManagerRefusesAndMarksWordsAsTheUsers)
{
    Build({"CHAT"});
    const Bytes before = FileBytes(DicoPath());
    const std::string forty(40, 'A');
    const std::string huge(100000, 'B');
    EXPECT_EQ(Run(LUDORINE_DICO_PROGRAM,
                  "add " + Quote(DicoPath()) + " A " + forty + " 123 abc4 'CÔTE' " + huge + " chat"),
              1);
    EXPECT_EQ(out_, "");
    for (const std::string &refused : std::vector<std::string>{
             "« A » : Longueur du mot incorrecte !", "« " + forty + " » : Longueur du mot incorrecte !",
             "« 123 » contient autre chose que des lettres.",
             "« abc4 » contient autre chose que des lettres.",
             "« CÔTE » contient autre chose que des lettres.", "Le mot CHAT existe déjà !"})
        EXPECT_NE(err_.find(refused), std::string::npos) << refused << "\n" << err_.substr(0, 600);
    EXPECT_EQ(FileBytes(DicoPath()), before);
    EXPECT_EQ(TDictionnaire::Create(DicoPath(), 'R')->WordState("A"), -1);

    // The words accepted are added all the same, as the user's additions:
    // the manager lists them under "Perso".
    EXPECT_EQ(Run(LUDORINE_DICO_PROGRAM, "add " + Quote(DicoPath()) + " 'élève' A"), 1);
    EXPECT_EQ(out_, "ELEVE\n");
    const std::vector<std::string> statistics = TDictionnaire::Create(DicoPath(), 'R')->Statistics();
    EXPECT_NE(std::find_if(statistics.begin(), statistics.end(),
                           [](const std::string &line) {
                               return line.rfind("$P$", 0) == 0 && line.find("ELEVE") != std::string::npos;
                           }),
              statistics.end());

    // Removing goes through the same folding: a word that is no word is named.
    EXPECT_EQ(Run(LUDORINE_DICO_PROGRAM, "remove " + Quote(DicoPath()) + " 'Élève' x1"), 1);
    EXPECT_EQ(out_, "ELEVE\n");
    EXPECT_NE(err_.find("« x1 » contient autre chose que des lettres."), std::string::npos) << err_;
}

TEST_F(CommandLineTools, HelpAndVersionSucceedOnTheStandardOutput)
{
    for (const char *program : {LUDORINE_DICO_PROGRAM, LUDORINE_SAVE_PROGRAM, LUDORINE_SCRABBLE_PROGRAM}) {
        EXPECT_EQ(Run(program, "--help"), 0) << program;
        EXPECT_NE(out_.find("Usage : "), std::string::npos) << out_;
        EXPECT_NE(out_.find("Codes de sortie"), std::string::npos) << out_;
        EXPECT_EQ(err_, "");
        EXPECT_EQ(Run(program, "--version"), 0) << program;
        EXPECT_EQ(out_, std::filesystem::path(program).filename().string() + " " + LUDORINE_VERSION + "\n");
        // A bad command line still fails, with the usage on the error output.
        EXPECT_EQ(Run(program, "--inconnue"), 2) << program;
        EXPECT_NE(err_.find("Usage : "), std::string::npos) << err_;
    }
}

} // namespace
