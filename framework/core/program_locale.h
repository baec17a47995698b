// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program is French whatever the user's locale (LANG=C, en_US...): its
// dates, the print footer, the text exports and Qt's own standard dialogs
// ("Dossier", "Annuler") are in French.
#include <QLocale>

class QCoreApplication;

// French as written in France: "13/12/2026 12:08:41".
QLocale ProgramLocale();

// Makes ProgramLocale the default locale of `app` and installs Qt's French
// translations (Debian's qt6-translations-l10n); false when these are not
// installed (the dialogs then stay in English).
bool UseProgramLocale(QCoreApplication &app);
