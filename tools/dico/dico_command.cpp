// SPDX-License-Identifier: GPL-3.0-or-later
#include "dico_command.h"

#include <algorithm>
#include <cstdio>

#include "tools/standard_options.h"

namespace dico {

namespace {

constexpr const char *kProgram = "ludorine-dico";

// A function-local list, so that it exists whichever command file registers
// first.
std::vector<Command> &Registry()
{
    static std::vector<Command> commands;
    return commands;
}

} // namespace

// Inserts the command at its sorted place by name, so Commands() is always in order. If two
// commands share a name, lower_bound puts the newer one first, and FindCommand then returns it.
Registration::Registration(const Command &command)
{
    std::vector<Command> &commands = Registry();
    const auto place =
        std::lower_bound(commands.begin(), commands.end(), command, [](const Command &a, const Command &b) {
            // The comparison goes through string_view so that the texts are compared, not the char
            // pointer addresses.
            return std::string_view(a.name) < std::string_view(b.name);
        });
    commands.insert(place, command);
}

const std::vector<Command> &Commands()
{
    return Registry();
}

// A linear scan comparing the name as text; it returns null for an unknown name, which main
// reports as a usage error.
const Command *FindCommand(std::string_view name)
{
    for (const Command &command : Registry())
        if (name == command.name)
            return &command;
    return nullptr;
}

std::string UsageText()
{
    std::string text = std::string("Usage : ") + kProgram + " COMMANDE [ARGUMENTS...]\n\nCommandes :\n";
    // The width is the length of the longest "name arguments" synopsis; for example, "build LISTE
    // SORTIE" is 18 characters.
    std::size_t width = 0;
    for (const Command &command : Commands())
        width = std::max(width, std::string_view(command.name).size() + 1 +
                                    std::string_view(command.arguments).size());
    for (const Command &command : Commands()) {
        std::string synopsis = std::string(command.name) + " " + command.arguments;
        // Each synopsis is padded with spaces to that width, so all the summaries start in the
        // same column.
        synopsis.resize(width, ' ');
        text += "  " + synopsis + "   " + command.summary + "\n";
    }
    text += "\n" LUDORINE_STANDARD_OPTIONS_TEXT "\nCodes de sortie :\n"
            "  0   la commande a réussi\n"
            "  1   mot absent du dictionnaire, mot refusé ou aucun mot à garder\n"
            "  2   ligne de commande incorrecte, ou fichier illisible, qui n'est pas un dictionnaire\n"
            "      (ou pas une liste de mots) : rien n'est écrit\n"
            "  3   le fichier n'a pas pu être écrit ; il reste tel qu'il était\n";
    return text;
}

std::string VersionText()
{
    return std::string(kProgram) + " " + LUDORINE_VERSION + "\n";
}

int UsageError(const std::string &message)
{
    // The message, a blank line and then the whole usage text all go to the error output.
    std::fprintf(stderr, "%s : %s\n\n%s", kProgram, message.c_str(), UsageText().c_str());
    return kExitUsage;
}

namespace {

// Failure, Unreadable and WriteFailure differ only in the status this returns after printing.
int Report(const std::string &message, int status)
{
    std::fprintf(stderr, "%s : %s\n", kProgram, message.c_str());
    return status;
}

} // namespace

int Failure(const std::string &message)
{
    return Report(message, kExitFailure);
}

int Unreadable(const std::string &message)
{
    return Report(message, kExitUnreadable);
}

int WriteFailure(const std::string &message)
{
    return Report(message, kExitUnwritten);
}

} // namespace dico
