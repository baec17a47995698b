// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Associates saved games (*.ldr) with the program on the desktop, the
// freedesktop way: a shared-mime-info type, a desktop entry that opens the
// file given on its command line, and the program icon, all under the user's
// data folder. Done at every start; files are rewritten only when their
// content changed; anything that cannot be written is skipped silently.
//
// The desktop entry is left alone when the program is installed (an entry of
// the same name in a system data folder: the user's would hide it from the
// menu) and when the user's entry runs another program that exists (a build
// run once from a source folder must not take over the installed one's).
#include <QString>
#include <QStringList>

namespace file_type {

inline const QString kMimeType = QStringLiteral("application/x-ludorine-partie");

struct Registration {
    bool mimeWritten = false;    // the mime package was (re)written
    bool desktopWritten = false; // the desktop entry was (re)written
    bool desktopLeft = false;    // the desktop entry was left alone (see above)
    bool failed = false;         // something could not be written
};

// dataHome is the user's XDG data folder (~/.local/share by default),
// systemData the system's (XDG_DATA_DIRS: /usr/local/share, /usr/share).
Registration RegisterFileType(const QString &programPath, const QString &dataHome,
                              const QStringList &systemData = {});

// The user's XDG data folder, and the system's.
QString UserDataHome();
QStringList SystemDataFolders();

// The program a desktop entry runs: the first word of its Exec line,
// unquoted; empty when it has none.
QString EntryProgram(const QString &entry);

QString MimePackageXml();
QString DesktopEntry(const QString &programPath);

} // namespace file_type
