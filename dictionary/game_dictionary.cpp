// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/game_dictionary.h"

#include <QFile>

#include "dictionary/dictionary.h"
#include "framework/core/main_window_link.h"

QString GameDictionaryFile(const QString &file)
{
    if (!file.isEmpty())
        return file;
    // An empty name falls back to the main window's dictionary, or to the fixed default file name
    // when there is no main window.
    return MainForm() ? MainForm()->DictionaryFile() : QStringLiteral("LDico.ox");
}

std::unique_ptr<TDictionnaire> OpenGameDictionary(const QString &file)
{
    return TDictionnaire::Create(QFile::encodeName(GameDictionaryFile(file)).toStdString(), 'R');
}
