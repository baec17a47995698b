// SPDX-License-Identifier: GPL-3.0-or-later
// build LISTE SORTIE: makes a dictionary file from a word list.
#include <cstdio>
#include <filesystem>
#include <string>

#include "dico_command.h"
#include "dictionary/dictionary_builder.h"
#include "dictionary/word_list_text.h"

namespace {

std::string Quoted(const std::string &text)
{
    return "« " + text + " »";
}

// "1 mot gardé", "2 mots gardés": French takes the singular for 0 and 1.
std::string Counted(std::size_t count, const char *singular, const char *plural)
{
    return std::to_string(count) + " " + (count > 1 ? plural : singular);
}

int RunBuild(const dico::Arguments &arguments)
{
    if (arguments.size() != 2)
        return dico::UsageError(
            "build attend deux arguments : la liste de mots et le dictionnaire à écrire.");
    const std::string &wordList = arguments[0];
    const std::string &output = arguments[1];

    // The report carries the error together with the counts of kept, rejected and duplicate words
    // that the summary prints.
    const DictionaryBuildReport report = BuildDictionaryFile(wordList, output);
    // Each build error has its own exit status: an unreadable file or one that is not a word list
    // gives 2, no usable word gives 1, and an unwritable output gives 3.
    switch (report.error) {
    case DictionaryBuildError::UnreadableWordList:
        return dico::Unreadable("Impossible de lire le fichier " + Quoted(wordList) + ".");
    case DictionaryBuildError::NotAWordList:
        return dico::Unreadable(NotAWordListText(wordList));
    case DictionaryBuildError::NoUsableWord:
        return dico::Failure("Aucun mot utilisable dans " + Quoted(wordList) + " (" +
                             Counted(report.rejected, "entrée écartée", "entrées écartées") + ").");
    case DictionaryBuildError::UnwritableOutput:
        return dico::WriteFailure("Impossible d'écrire le fichier " + Quoted(output) + ".");
    case DictionaryBuildError::None:
        break;
    }
    std::error_code error;
    // The error_code overload does not throw. If the size cannot be read, the byte count is simply
    // left out of the summary.
    const auto bytes = std::filesystem::file_size(output, error);
    // Duplicates are words that are in the dictionary all the same; only the
    // entries set aside are lost.
    std::string summary = "Dictionnaire " + Quoted(output) +
                          " écrit : " + Counted(report.kept, "mot gardé", "mots gardés") + ", ";
    // The duplicates clause appears only when there is at least one duplicate, while the rejected
    // count is always shown, even when it is 0 ("0 entrée écartée").
    if (report.duplicates > 0)
        summary += Counted(report.duplicates, "doublon", "doublons") +
                   " (même mot une fois accents et majuscules retirés), ";
    summary += Counted(report.rejected, "entrée écartée", "entrées écartées") +
               " (noms propres, mots composés ou d'une lettre, caractères autres que des lettres)";
    if (!error)
        summary += ", " + Counted(bytes, "octet", "octets");
    // An example of the output is "Dictionnaire « d.dic » écrit : 2 mots gardés, 0 entrée écartée
    // (…), 1234 octets."
    std::printf("%s.\n", summary.c_str());
    return dico::kExitSuccess;
}

const dico::Registration
    registration({"build", "LISTE SORTIE",
                  "construit un dictionnaire à partir d'une liste de mots (UTF-8 ou Latin-1)", RunBuild});

} // namespace
