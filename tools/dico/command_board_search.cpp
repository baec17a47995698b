// SPDX-License-Identifier: GPL-3.0-or-later
// placeable, stackable: the searches of the board games' computer players on
// one board line. The pattern gives the line from the word's first square:
// '*' for an empty square, a letter for a tile on the board. Each square may
// have a cross-check, a word with one '*' that the letter placed there must
// complete ("" for none).
#include "dico_command.h"
#include "dictionary_arguments.h"

namespace {

// Returns exactly `count` cross-checks, one per pattern square, read from the arguments starting
// at index `first`. A square with no argument keeps an empty string, which means no cross-check
// for that square.
std::vector<std::string> CrossChecks(const dico::Arguments &arguments, std::size_t first, std::size_t count)
{
    std::vector<std::string> crossChecks(count);
    // The bound on `arguments.size()` stops the loop at the last argument, so when no check was
    // given (extra is 0) nothing is read past the end and every entry stays empty.
    for (std::size_t i = 0; i < count && first + i < arguments.size(); ++i)
        crossChecks[i] = dico_arguments::Capitals(arguments[first + i]);
    return crossChecks;
}

int RunPlaceable(const dico::Arguments &arguments)
{
    const char *usage = "placeable attend le dictionnaire, les lettres, le nombre maximal de lettres posées, "
                        "la longueur minimale, le motif, puis aucun contrôle ou un par case du motif.";
    // The dictionary, the letters, the tile limit, the minimum length and the pattern are all
    // required.
    if (arguments.size() < 5)
        return dico::UsageError(usage);
    const std::string pattern = dico_arguments::Capitals(arguments[4]);
    const std::size_t extra = arguments.size() - 5;
    const auto maxTiles = dico_arguments::Integer(arguments[2]);
    const auto minLength = dico_arguments::Integer(arguments[3]);
    // The extra arguments must be absent or exactly one per pattern square. For example, the
    // 4-square pattern "**A*" takes 5 or 9 arguments in all, and 6 is refused.
    if (!maxTiles || !minLength || pattern.empty() || (extra != 0 && extra != pattern.size()))
        return dico::UsageError(usage);
    int status = dico::kExitSuccess;
    // On failure, OpenExisting has already printed the reason and set `status`; 'R' opens the file
    // for reading only.
    const auto dictionary = dico_arguments::OpenExisting(arguments[0], 'R', status);
    if (!dictionary)
        return status;
    return dico_arguments::PrintLines(
        dictionary->PlaceableWords(dico_arguments::Capitals(arguments[1]), *maxTiles, *minLength,
                                   int(pattern.size()), pattern, CrossChecks(arguments, 5, pattern.size())));
}

int RunStackable(const dico::Arguments &arguments)
{
    const char *usage = "stackable attend le dictionnaire, les lettres, la longueur minimale, le motif, puis "
                        "un contrôle par case du motif et une hauteur de pile par case (ou rien).";
    if (arguments.size() < 4)
        return dico::UsageError(usage);
    const std::string pattern = dico_arguments::Capitals(arguments[3]);
    const std::size_t extra = arguments.size() - 4;
    const auto minLength = dico_arguments::Integer(arguments[2]);
    // The extra arguments must be absent or exactly two per square: first the cross-checks, then
    // the stack heights. A 3-square pattern therefore takes 4 or 10 arguments.
    if (!minLength || pattern.empty() || (extra != 0 && extra != 2 * pattern.size()))
        return dico::UsageError(usage);
    // With no extra arguments, every square keeps height 0.
    std::vector<int> heights(pattern.size(), 0);
    for (std::size_t i = 0; extra != 0 && i < pattern.size(); ++i) {
        // The heights start right after the checks. For a 3-square pattern the checks are
        // arguments[4] to [6], so i = 0 reads arguments[7].
        const auto height = dico_arguments::Integer(arguments[4 + pattern.size() + i]);
        if (!height)
            return dico::UsageError(usage);
        heights[i] = *height;
    }
    int status = dico::kExitSuccess;
    const auto dictionary = dico_arguments::OpenExisting(arguments[0], 'R', status);
    if (!dictionary)
        return status;
    return dico_arguments::PrintLines(
        dictionary->StackableWords(dico_arguments::Capitals(arguments[1]), *minLength, int(pattern.size()),
                                   pattern, CrossChecks(arguments, 4, pattern.size()), heights));
}

const dico::Registration placeable({"placeable", "DICO LETTRES MAXPOSE MIN MOTIF [CONTROLE...]",
                                    "mots posables sur une ligne (* dans les lettres : joker)",
                                    RunPlaceable});
const dico::Registration stackable({"stackable", "DICO LETTRES MIN MOTIF [CONTROLE... HAUTEUR...]",
                                    "mots posables en empilant (TopWord)", RunStackable});

} // namespace
