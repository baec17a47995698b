// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of ludorine-dico. Each one lives in its own file
// (command_NAME.cpp) and registers itself at start-up with a static object:
//
//   static const dico::Registration registration({"build", "LISTE SORTIE",
//       "construit un dictionnaire à partir d'une liste de mots", RunBuild});
//
// The command files are compiled into the executable itself (not into a
// library, whose unreferenced objects the linker would drop with their
// registrations). Texts shown to the user are in French.
#include <string>
#include <string_view>
#include <vector>

namespace dico {

// The exit statuses, listed by the usage message.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;    // a word not found, a word refused, no word to keep
inline constexpr int kExitUsage = 2;      // bad command line
inline constexpr int kExitUnreadable = 2; // a file that cannot be read, or is no dictionary or word list
inline constexpr int kExitUnwritten = 3;  // the file could not be written; it is left as it was

using Arguments = std::vector<std::string>;

struct Command {
    const char *name;
    const char *arguments; // as shown in the usage message, e.g. "LISTE SORTIE"
    const char *summary;   // one line for the usage message
    // Runs the command with the arguments that follow its name; returns the
    // exit status.
    int (*run)(const Arguments &arguments);
};

class Registration {
public:
    explicit Registration(const Command &command);
};

// The registered commands, sorted by name.
const std::vector<Command> &Commands();
const Command *FindCommand(std::string_view name);

// The usage message: the synopsis, one line per command and the exit
// statuses.
std::string UsageText();
// "ludorine-dico VERSION".
std::string VersionText();
// Prints "ludorine-dico : MESSAGE" and the usage message on the error output;
// returns kExitUsage.
int UsageError(const std::string &message);
// Print "ludorine-dico : MESSAGE" on the error output and return
// kExitFailure, kExitUnreadable or kExitUnwritten.
int Failure(const std::string &message);
int Unreadable(const std::string &message);
int WriteFailure(const std::string &message);

} // namespace dico
