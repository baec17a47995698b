// SPDX-License-Identifier: GPL-3.0-or-later
// add, remove, clear-user: the changes the dictionary manager makes, with its
// checks. A word is given whole: it must fold to letters only (accents are
// dropped), and a word to add must have 2 to 30 letters and be new; what is
// added is marked as the user's, as the manager marks it. Each refused word
// is named with the reason, and any refusal makes the exit status 1; the
// words accepted are changed all the same.
#include <filesystem>

#include "dico_command.h"
#include "dictionary/change_failure.h"
#include "dictionary/typed_word.h"
#include "dictionary_arguments.h"

namespace {

std::string ChangeFailure(const TDictionnaire &dictionary)
{
    return "Le dictionnaire n'a pas été modifié : " +
           DictionaryChangeFailureReason(dictionary.LastChangeError());
}

// The folded word of `argument`, or an empty string after naming the refusal.
std::string CheckedWord(const std::string &argument)
{
    std::string word;
    const typed_word::GivenWordFault fault =
        typed_word::CheckGivenWord(dico_arguments::Latin1(argument), word);
    if (fault == typed_word::GivenWordFault::None)
        return word;
    dico::Failure(typed_word::GivenWordFaultText(fault, argument));
    return std::string();
}

// Opens the dictionary to change. `create` allows a missing file to become a
// new, empty dictionary: without it a mistyped path makes no file.
std::unique_ptr<TDictionnaire> OpenForChanges(const std::string &path, bool create, bool &created,
                                              int &status)
{
    std::error_code error;
    created = false;
    if (create && !std::filesystem::exists(path, error) && !error) {
        auto dictionary = TDictionnaire::Create(path, 'W');
        created = std::filesystem::exists(path, error);
        if (dictionary->IsOpen() && dictionary->IsWritable())
            return dictionary;
        if (created)
            std::filesystem::remove(path, error);
        created = false;
        status = dico::WriteFailure("Impossible d'ouvrir le dictionnaire en écriture !");
        return nullptr;
    }
    return dico_arguments::OpenExisting(path, 'W', status);
}

int RunAdd(const dico::Arguments &arguments)
{
    // --create may come anywhere; the first other argument is the dictionary.
    dico::Arguments words;
    bool create = false;
    for (const std::string &argument : arguments) {
        if (argument == "--create")
            create = true;
        else
            words.push_back(argument);
    }
    if (words.size() < 2)
        return dico::UsageError("add attend le dictionnaire puis un mot ou plus.");
    const std::string path = words.front();
    words.erase(words.begin());

    int status = dico::kExitSuccess;
    std::vector<std::string> candidates;
    for (const std::string &argument : words) {
        const std::string word = CheckedWord(argument);
        if (word.empty())
            status = dico::kExitFailure;
        else
            candidates.push_back(word);
    }
    // Every word refused: the file is not even opened.
    if (candidates.empty())
        return status;

    bool created = false;
    int openStatus = dico::kExitSuccess;
    const auto dictionary = OpenForChanges(path, create, created, openStatus);
    if (!dictionary)
        return openStatus;
    // The whole list is one change: the file holds all the new words or,
    // when the change fails, none of them.
    const auto undoCreation = [&] {
        std::error_code error;
        if (created)
            std::filesystem::remove(path, error);
    };
    if (!dictionary->BeginChanges()) {
        undoCreation();
        return dico::WriteFailure(ChangeFailure(*dictionary));
    }
    std::vector<std::string> added;
    for (const std::string &word : candidates) {
        if (dictionary->Contains(word))
            status = dico::Failure("Le mot " + word + " existe déjà !");
        else if (dictionary->AddWord(word, true))
            added.push_back(word);
        else
            status = dico::Failure("Ajout impossible : " + word + ".");
    }
    const bool committed = dictionary->CommitChanges();
    // A new file that received no word would be an empty, unusable one.
    if (!committed || added.empty())
        undoCreation();
    // What is reported is what a new reader finds in the file now.
    const auto check = TDictionnaire::Create(path, 'R');
    std::vector<std::string> stored;
    for (const std::string &word : added)
        if (check->Contains(word))
            stored.push_back(word);
    dico_arguments::PrintLines(stored);
    if (!committed)
        return dico::WriteFailure(ChangeFailure(*dictionary));
    if (stored.size() != added.size())
        return dico::WriteFailure("Des mots n'ont pas été enregistrés dans le dictionnaire.");
    return status;
}

int RunRemove(const dico::Arguments &arguments)
{
    if (arguments.size() < 2)
        return dico::UsageError("remove attend le dictionnaire puis un mot ou plus.");
    int status = dico::kExitSuccess;
    const auto dictionary = dico_arguments::OpenExisting(arguments[0], 'W', status);
    if (!dictionary)
        return status;
    if (!dictionary->BeginChanges())
        return dico::WriteFailure(ChangeFailure(*dictionary));
    std::vector<std::string> removed;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string word = CheckedWord(arguments[i]);
        if (word.empty())
            status = dico::kExitFailure;
        else if (!dictionary->Contains(word))
            status = dico::Failure("Le mot " + word + " n'existe pas !");
        else if (!dictionary->RemoveWord(word))
            status = dico::Failure("Suppression impossible : " + word + ".");
        else
            removed.push_back(word);
    }
    if (!dictionary->CommitChanges())
        return dico::WriteFailure(ChangeFailure(*dictionary));
    dico_arguments::PrintLines(removed);
    return status;
}

int RunClearUser(const dico::Arguments &arguments)
{
    if (arguments.size() != 1)
        return dico::UsageError("clear-user attend un argument : le dictionnaire.");
    int status = dico::kExitSuccess;
    const auto dictionary = dico_arguments::OpenExisting(arguments[0], 'W', status);
    if (!dictionary)
        return status;
    if (!dictionary->ClearUserFlags())
        return dico::WriteFailure(ChangeFailure(*dictionary));
    return dico::kExitSuccess;
}

const dico::Registration
    add({"add", "DICO [--create] MOT...",
         "ajoute des mots (2 à 30 lettres, accents retirés) comme ajouts de l'utilisateur ; "
         "--create : crée DICO",
         RunAdd});
const dico::Registration remove({"remove", "DICO MOT...", "supprime des mots et affiche ceux supprimés",
                                 RunRemove});
const dico::Registration clearUser({"clear-user", "DICO",
                                    "fait des ajouts de l'utilisateur des mots d'origine", RunClearUser});

} // namespace
