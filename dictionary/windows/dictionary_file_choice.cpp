// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/windows/dictionary_file_choice.h"

#include "dictionary/dictionary_check.h"
#include "framework/core/dialog_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// An empty result means the file passed CheckDictionaryFile; otherwise the text names the file
// with native separators and asks for another one.
QString DictionaryRefusal(const QString &file)
{
    const DictionaryCheck check = CheckDictionaryFile(QFile::encodeName(file).toStdString());
    if (check.Sound())
        return QString();
    return QString::fromStdString(
               DictionaryRefusalText(QDir::toNativeSeparators(file).toStdString(), check)) +
           QStringLiteral("\nChoisissez un autre fichier dictionnaire.");
}

bool AcceptDictionary(const QString &file)
{
    const QString refusal = DictionaryRefusal(file);
    if (refusal.isEmpty())
        return true;
    Dialogs().message(refusal, QString(), MessageIcon::Error);
    return false;
}

// Loops until the user picks a regular file that passes the check, returning true with its
// absolute path in `file`, or cancels, returning false with `file` unchanged.
bool ChooseDictionary(QString &file)
{
    for (;;) {
        const QString chosen = Dialogs().openFileName(QStringLiteral("Ouvrir un dictionnaire"),
                                                      QStringLiteral("Fichiers Dictionnaires (*.ox)|*.ox"));
        if (chosen.isEmpty())
            return false;
        if (QFileInfo(chosen).isFile() && AcceptDictionary(chosen)) {
            file = QFileInfo(chosen).absoluteFilePath();
            return true;
        }
    }
}

bool EnsureSoundDictionary(QString &file)
{
    // The given file is kept when sound; otherwise its refusal is shown and the user is asked for
    // another one.
    return AcceptDictionary(file) || ChooseDictionary(file);
}
