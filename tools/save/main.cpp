// SPDX-License-Identifier: GPL-3.0-or-later
// ludorine-save: looks inside saved games.
//   ludorine-save dump FILE   lists the header and every value of the file
// Exit status: 0 read whole, 1 unreadable or damaged, 2 bad command line.
#include "framework/savefile/saved_game_dump.h"
#include "tools/standard_options.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

constexpr const char *kUsage =
    "Usage : ludorine-save dump FICHIER\n"
    "\n"
    "  dump   affiche l'en-tête déchiffré d'une partie enregistrée et chacune de ses valeurs\n"
    "\n" LUDORINE_STANDARD_OPTIONS_TEXT "\n"
    "Codes de sortie :\n"
    "  0   la partie a été lue en entier\n"
    "  1   le fichier ne peut pas être lu, ou n'est pas une partie enregistrée intacte\n"
    "      (ce qui a pu être lu est affiché)\n"
    "  2   ligne de commande incorrecte\n";

int Usage()
{
    std::cerr << kUsage;
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2)
        if (const std::optional<int> status = AnswerStandardOption(argv[1], kUsage, "ludorine-save"))
            return *status;
    if (argc != 3 || std::strcmp(argv[1], "dump") != 0)
        return Usage();
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "ludorine-save : impossible de lire " << argv[2] << '\n';
        return 1;
    }
    std::string error;
    const bool whole = savefile::DumpSavedGame(in, std::cout, error);
    std::cout.flush();
    if (!whole) {
        std::cerr << "ludorine-save : " << argv[2] << " : " << error << '\n';
        return 1;
    }
    return 0;
}
