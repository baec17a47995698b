// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/savefile/saved_game_dump.h"
#include "framework/savefile/saved_game_header.h"
#include "stream_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>

using namespace savefile;

namespace {

// Builds a small save in memory: a header for game type 3, two strings, a list holding an integer,
// a Latin-1 string and an inner list with one boolean, then a float. The listing test checks each
// of these in this order.
std::string SampleGame()
{
    std::ostringstream out;
    {
        // The writer lives in this inner scope, so its life has ended before out.str() takes the
        // bytes.
        TypedWriter w(out);
        WriteSavedGameHeader(w, 3, {"OXA/Ludorine 1.0", "bertin", "10/12/2026 06:00:00"});
        w.WriteString("F");
        w.WriteString("T");
        // Each list opened here is closed by the matching WriteListEnd below; the dump indents two
        // spaces for each level of nesting.
        w.WriteListBegin();
        w.WriteInteger(300);
        w.WriteString("Cl\xE9");
        w.WriteListBegin();
        w.WriteBoolean(true);
        w.WriteListEnd();
        w.WriteListEnd();
        w.WriteFloat(2.5L);
    }
    return out.str();
}

// Returns whatever DumpSavedGame wrote, even after a failure, so a test can check both the partial
// listing and the message. `whole` is true only when the reader got to the end.
std::string Dump(const std::string &bytes, bool &whole, std::string &error)
{
    std::istringstream in(bytes);
    std::ostringstream out;
    whole = DumpSavedGame(in, out, error);
    return out.str();
}

struct ProgramRun {
    int exitCode;
    std::string output;
};

// Runs the save program through the shell with its standard error thrown away, and gathers its
// standard output in 512-byte chunks. exitCode stays -1 when popen fails or the child did not exit
// normally.
ProgramRun RunSaveProgram(const std::string &arguments)
{
    ProgramRun run{-1, {}};
    FILE *pipe = popen((std::string(LUDORINE_SAVE_PROGRAM) + " " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return run;
    char chunk[512];
    std::size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0)
        run.output.append(chunk, got);
    const int status = pclose(pipe);
    // pclose returns a wait status, so the exit code is read through WIFEXITED and WEXITSTATUS.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(SavedGameDump, ListsHeaderAndEveryValueWithListsIndented)
{
    bool whole = false;
    std::string error;
    const std::string listing = Dump(SampleGame(), whole, error);
    EXPECT_TRUE(whole) << error;
    EXPECT_EQ(listing, "identification : \"Ludorine 3\" bon\n"
                       "type de jeu : 3\n"
                       "origine : \"OXA/Ludorine 1.0\" bon\n"
                       "propriétaire : \"bertin\" bon\n"
                       "date : \"10/12/2026 06:00:00\" bon\n"
                       "type de jeu répété : 3\n"
                       "chaîne \"F\"\n"
                       "chaîne \"T\"\n"
                       "liste\n"
                       "  entier 300\n"
                       "  chaîne UTF-8 \"Clé\"\n"
                       "  liste\n"
                       "    booléen vrai\n"
                       "  fin de liste\n"
                       "fin de liste\n"
                       "réel 2.5\n");
}

TEST(SavedGameDump, ADamagedFileListsWhatWasReadThenFails)
{
    const std::string game = SampleGame();
    bool whole = true;
    std::string error;
    // Cutting the last four bytes still leaves the boolean listed, as the next check shows, and
    // the reader stops with an end-of-file error.
    const std::string listing = Dump(game.substr(0, game.size() - 4), whole, error);
    EXPECT_FALSE(whole);
    EXPECT_NE(listing.find("booléen vrai"), std::string::npos);
    EXPECT_NE(error.find("fin de fichier"), std::string::npos) << error;

    std::string badCheck = game;
    // Swapping between 'A' and 'B' always changes the byte. The identification line is still
    // printed, but judged " faux" instead of " bon".
    badCheck[2] = badCheck[2] == 'A' ? 'B' : 'A';
    const std::string checked = Dump(badCheck, whole, error);
    EXPECT_FALSE(whole);
    EXPECT_NE(checked.find("identification : "), std::string::npos);
    EXPECT_NE(checked.find(" faux\n"), std::string::npos);
}

TEST(SavedGameDump, ProgramExitCodes)
{
    const std::string path = testing::TempDir() + "/dump_sample.Ldr";
    {
        std::ofstream file(path, std::ios::binary);
        file << SampleGame();
    }
    // A whole sample file lists without error, so the program exits with 0.
    const ProgramRun good = RunSaveProgram("dump " + path);
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_NE(good.output.find("type de jeu : 3\n"), std::string::npos);

    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        // Only the first 30 bytes are kept. With the missing file on the next line, this gives
        // exit code 1, and the unknown command "list" gives 2.
        file << SampleGame().substr(0, 30);
    }
    EXPECT_EQ(RunSaveProgram("dump " + path).exitCode, 1);
    EXPECT_EQ(RunSaveProgram("dump " + path + ".missing").exitCode, 1);
    EXPECT_EQ(RunSaveProgram("list " + path).exitCode, 2);
    // Help and version go to the standard output and succeed.
    const ProgramRun help = RunSaveProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Codes de sortie"), std::string::npos) << help.output;
    const ProgramRun version = RunSaveProgram("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("ludorine-save ", 0), 0u) << version.output;
    std::remove(path.c_str());
}

// Random and mutated files never crash or hang the reader: every mutation
// of a real saved game either lists to the end or stops with an error.
TEST(SavedGameDump, SurvivesThousandsOfMutations)
{
    const std::string game = SampleGame();
    // A fixed seed makes all 5000 rounds the same on every run, so a failure can be reproduced.
    std::mt19937 random(20261210);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes = game;
        // Four kinds take turns: overwrite 1 to 4 bytes, truncate to a shorter length, insert 1 to
        // 8 copies of one random byte, or use up to 299 random bytes. The last kind can give an
        // empty file.
        const int kind = round % 4;
        if (kind == 0) {
            for (int flips = 1 + random() % 4; flips > 0; --flips)
                bytes[random() % bytes.size()] = static_cast<char>(random());
        } else if (kind == 1) {
            bytes.resize(random() % bytes.size());
        } else if (kind == 2) {
            bytes.insert(random() % bytes.size(), 1 + random() % 8, static_cast<char>(random()));
        } else {
            bytes.assign(random() % 300, '\0');
            for (char &c : bytes)
                c = static_cast<char>(random());
        }
        bool whole = false;
        std::string error;
        Dump(bytes, whole, error);
        // Every outcome must be either a complete listing or a failure with a non-empty message.
        EXPECT_TRUE(whole || !error.empty());
    }
}
