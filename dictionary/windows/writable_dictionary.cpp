// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/windows/writable_dictionary.h"

#include "dictionary/change_failure.h"
#include "dictionary/dictionary.h"
#include "framework/core/dialog_service.h"

#include <QFile>

QString CannotWriteDictionaryMessage()
{
    return QStringLiteral("Impossible d'ouvrir le dictionnaire en écriture !");
}

// Opens the dictionary in mode 'W' only when the file already exists. A missing file, a failed
// open and a dictionary that says it is not writable all give the same error box and a null
// result, so callers only need to test for null.
std::unique_ptr<TDictionnaire> OpenWritableDictionary(const QString &fileName)
{
    // Opening for writing creates a missing file; a dictionary that has gone
    // away must not be replaced by an empty one.
    std::unique_ptr<TDictionnaire> dictionary;
    if (QFile::exists(fileName))
        dictionary = TDictionnaire::Create(QFile::encodeName(fileName).toStdString(), 'W');
    if (!dictionary || !dictionary->IsOpen() || !dictionary->IsWritable()) {
        Dialogs().message(CannotWriteDictionaryMessage(), QString(), MessageIcon::Error);
        return nullptr;
    }
    return dictionary;
}

// The %1 slot takes the text DictionaryChangeFailureReason gives for the dictionary's
// LastChangeError.
QString ChangeFailedMessage(const TDictionnaire &dictionary)
{
    return QStringLiteral("Le dictionnaire n'a pas pu être modifié : %1\nIl est resté tel qu'il était.")
        .arg(QString::fromStdString(DictionaryChangeFailureReason(dictionary.LastChangeError())));
}

void ReportChangeFailure(const TDictionnaire &dictionary)
{
    // Shown as an error under the default program title, since no title is passed.
    Dialogs().message(ChangeFailedMessage(dictionary), QString(), MessageIcon::Error);
}
