// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/program_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QLocale ProgramLocale()
{
    return QLocale(QLocale::French, QLocale::France);
}

bool UseProgramLocale(QCoreApplication &app)
{
    QLocale::setDefault(ProgramLocale());
    // Owned by the application, so it lives as long as the texts are used.
    auto *qtTexts = new QTranslator(&app);
    if (!qtTexts->load(ProgramLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexts);
}
