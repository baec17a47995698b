// SPDX-License-Identifier: GPL-3.0-or-later
// starting, matching, anagrams, random: the searches of the word tools and of
// the hidden-word draws. Patterns and racks take '*' as a joker; small
// letters are read as capitals.
#include "dico_command.h"
#include "dictionary_arguments.h"

namespace {

int RunStarting(const dico::Arguments &arguments)
{
    if (arguments.size() != 2)
        return dico::UsageError("starting attend deux arguments : le dictionnaire et le début des mots.");
    int status = dico::kExitSuccess;
    const auto dictionary = dico_arguments::OpenExisting(arguments[0], 'R', status);
    if (!dictionary)
        return status;
    // An empty beginning is not refused here, unlike matching's pattern; the result is whatever
    // WordsStartingWith gives for it.
    return dico_arguments::PrintLines(dictionary->WordsStartingWith(dico_arguments::Capitals(arguments[1])));
}

int RunMatching(const dico::Arguments &arguments)
{
    // An empty pattern is a usage error (exit status 2), checked before the file is opened.
    if (arguments.size() != 2 || arguments[1].empty())
        return dico::UsageError("matching attend deux arguments : le dictionnaire et un motif non vide.");
    int status = dico::kExitSuccess;
    const auto dictionary = dico_arguments::OpenExisting(arguments[0], 'R', status);
    if (!dictionary)
        return status;
    return dico_arguments::PrintLines(dictionary->WordsMatching(dico_arguments::Capitals(arguments[1])));
}

int RunAnagrams(const dico::Arguments &arguments)
{
    if (arguments.size() != 2)
        return dico::UsageError("anagrams attend deux arguments : le dictionnaire et les lettres.");
    int status = dico::kExitSuccess;
    const auto dictionary = dico_arguments::OpenExisting(arguments[0], 'R', status);
    if (!dictionary)
        return status;
    // The letters are passed on as given after capitalizing, with no check on their number, and an
    // empty rack is accepted.
    return dico_arguments::PrintLines(dictionary->Anagrams(dico_arguments::Capitals(arguments[1])));
}

int RunRandom(const dico::Arguments &arguments)
{
    if (arguments.size() != 4)
        return dico::UsageError("random attend quatre arguments : le dictionnaire, le nombre de mots, "
                                "les longueurs minimale et maximale.");
    // Integer refuses any text that is not a whole decimal integer, such as "10x" or "", which
    // leads to the usage error below.
    const auto count = dico_arguments::Integer(arguments[1]);
    const auto minLength = dico_arguments::Integer(arguments[2]);
    const auto maxLength = dico_arguments::Integer(arguments[3]);
    // Only the count is bounded (0 to 1000000). The two lengths are passed on as given, with no
    // check on their sign or their order here.
    if (!count || !minLength || !maxLength || *count < 0 || *count > 1000000)
        return dico::UsageError("random : nombre de mots (0 à 1000000) et longueurs entières attendus.");
    int status = dico::kExitSuccess;
    const auto dictionary = dico_arguments::OpenExisting(arguments[0], 'R', status);
    if (!dictionary)
        return status;
    return dico_arguments::PrintLines(dictionary->RandomWords(*count, *minLength, *maxLength));
}

// These objects register during static initialization. The registry sorts them by name, so their
// order in this file does not matter.
const dico::Registration starting({"starting", "DICO MOTIF",
                                   "mots commençant par le motif (* : une lettre quelconque)", RunStarting});
const dico::Registration matching({"matching", "DICO MOTIF",
                                   "mots de la longueur du motif qui y correspondent", RunMatching});
const dico::Registration anagrams({"anagrams", "DICO LETTRES",
                                   "anagrammes des lettres (* : joker, écrit en minuscule)", RunAnagrams});
const dico::Registration random({"random", "DICO NOMBRE MIN MAX", "mots tirés au hasard", RunRandom});

} // namespace
