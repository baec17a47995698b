// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/hidden_words_file.h"

#include <QDir>
#include <QFileInfo>

QString CommonWordsFileName()
{
    return QStringLiteral("LCourants.ox");
}

QString HiddenWordsFile(const QString &dictionaryFile, bool commonWords, const QStringList &otherFolders)
{
    // With common words off, the dictionary is returned unchanged.
    if (!commonWords)
        return dictionaryFile;
    // The dictionary's own folder is searched first, then otherFolders in order; the first
    // non-empty file found is used.
    QStringList folders{QFileInfo(dictionaryFile).absolutePath()};
    folders << otherFolders;
    for (const QString &folder : folders) {
        const QFileInfo candidate(QDir(folder), CommonWordsFileName());
        if (candidate.isFile() && candidate.size() > 0)
            return candidate.absoluteFilePath();
    }
    return dictionaryFile;
}
