// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/file_type_registration.h"

#include "app/program_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace file_type {
namespace {

// Writes Content to Path unless the file already holds exactly that.
// Returns 1 when written, 0 when unchanged, -1 on failure.
int WriteIfChanged(const QString &path, const QByteArray &content)
{
    QFile current(path);
    // The content is compared byte for byte. A file that cannot be opened for reading, including
    // one that does not exist, counts as changed.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return 0;
    current.close();
    // The parent folders are created first, such as mime/packages under a fresh data folder.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return -1;
    QSaveFile out(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves the old file as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        return -1;
    return 1;
}

void RunIfPresent(const QString &program, const QStringList &arguments)
{
    // The tool is looked up on PATH; a missing tool is skipped, and a found one is started
    // detached, without waiting for it or checking its result.
    const QString found = QStandardPaths::findExecutable(program);
    if (!found.isEmpty())
        QProcess::startDetached(found, arguments);
}

// Desktop files quote the program path when it holds blanks or specials.
QString QuoteExec(const QString &path)
{
    // Any one of these characters causes the whole path to be quoted; a path with none of them
    // comes back unchanged.
    static const QString kSpecials = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    for (QChar c : path)
        if (kSpecials.contains(c)) {
            QString escaped = path;
            // Backslashes are replaced first, so the backslashes added for the other characters
            // are not doubled again. A backslash becomes four, and a quote, backtick or dollar
            // gets two in front. For example, a"b becomes "a\\"b".
            escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\\\\\"))
                .replace(QStringLiteral("\""), QStringLiteral("\\\\\""))
                .replace(QStringLiteral("`"), QStringLiteral("\\\\`"))
                .replace(QStringLiteral("$"), QStringLiteral("\\\\$"));
            return QLatin1Char('"') + escaped + QLatin1Char('"');
        }
    return path;
}

// The desktop entry's own unquoting (the reverse of QuoteExec).
QString UnquoteExec(QString quoted)
{
    // The first and last characters are dropped as the quotes.
    quoted = quoted.mid(1, quoted.size() - 2);
    return quoted.replace(QStringLiteral("\\\\\\\\"), QStringLiteral("\\"))
        .replace(QStringLiteral("\\\\\""), QStringLiteral("\""))
        .replace(QStringLiteral("\\\\`"), QStringLiteral("`"))
        .replace(QStringLiteral("\\\\$"), QStringLiteral("$"));
}

// True when `entry` (a desktop entry's text) runs an existing program other
// than `programPath`.
bool RunsAnotherProgram(const QString &entry, const QString &programPath)
{
    QString other = EntryProgram(entry);
    if (other.isEmpty())
        return false;
    // A bare program name is looked up on PATH. A name that is not found becomes empty and so does
    // not count as another program.
    if (!other.contains(QLatin1Char('/')))
        other = QStandardPaths::findExecutable(other);
    const QFileInfo runs(other);
    if (other.isEmpty() || !runs.isFile() || !runs.isExecutable())
        return false;
    // Canonical paths compare the real files, so a symbolic link to this very program counts as
    // the same program.
    return runs.canonicalFilePath() != QFileInfo(programPath).canonicalFilePath();
}

QString ReadResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString UserDataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QStringList SystemDataFolders()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The user's own data folder is removed, so the list holds only the other folders.
    folders.removeAll(UserDataHome());
    return folders;
}

QString EntryProgram(const QString &entry)
{
    // Only the first line starting with "Exec=" is read; its value is trimmed after the
    // five-character prefix.
    for (const QString &line : entry.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("Exec=")))
            continue;
        const QString command = line.mid(5).trimmed();
        if (command.startsWith(QLatin1Char('"'))) {
            // Up to the closing quote that no backslash escapes: a quoted
            // character follows "\\" (the entry's own escaping of the
            // quoting's backslash), or a single backslash by hand.
            for (qsizetype i = 1; i < command.size(); ++i) {
                // A backslash followed by a second one skips both and the character after them; a
                // lone backslash skips itself and the next character. A quote that never closes
                // gives an empty result.
                if (command[i] == QLatin1Char('\\'))
                    i += i + 1 < command.size() && command[i + 1] == QLatin1Char('\\') ? 2 : 1;
                else if (command[i] == QLatin1Char('"'))
                    return UnquoteExec(command.left(i + 1));
            }
            return QString();
        }
        // Without a leading quote, the program is the text up to the first space.
        return command.section(QLatin1Char(' '), 0, 0);
    }
    return QString();
}

QString MimePackageXml()
{
    return ReadResource(QStringLiteral(":/desktop/ludorine.xml"));
}

QString DesktopEntry(const QString &programPath)
{
    // The installed entry runs "ludorine" from the path; the one written at
    // start-up runs this very program.
    QString entry = ReadResource(QStringLiteral(":/desktop/ludorine.desktop"));
    // The trailing space in the pattern keeps the command's arguments in place after the quoted
    // program path.
    entry.replace(QStringLiteral("Exec=ludorine "),
                  QStringLiteral("Exec=") + QuoteExec(programPath) + QLatin1Char(' '));
    return entry;
}

Registration RegisterFileType(const QString &programPath, const QString &dataHome,
                              const QStringList &systemData)
{
    Registration result;
    // Without a data folder nothing is written, and the result reports a failure.
    if (dataHome.isEmpty()) {
        result.failed = true;
        return result;
    }
    const QDir home(dataHome);
    const int mime = WriteIfChanged(home.filePath(QStringLiteral("mime/packages/ludorine.xml")),
                                    MimePackageXml().toUtf8());
    const QString entryPath = home.filePath(QStringLiteral("applications/ludorine.desktop"));
    bool installed = false;
    for (const QString &folder : systemData)
        installed = installed ||
                    QFileInfo::exists(QDir(folder).filePath(QStringLiteral("applications/ludorine.desktop")));
    QFile existing(entryPath);
    // taken holds only when the user's entry exists, can be read and runs another existing
    // program. An entry that runs this program, or a program that no longer exists, gets
    // rewritten.
    const bool taken = existing.open(QIODevice::ReadOnly) &&
                       RunsAnotherProgram(QString::fromUtf8(existing.readAll()), programPath);
    result.desktopLeft = installed || taken;
    const int desktop =
        result.desktopLeft ? 0 : WriteIfChanged(entryPath, DesktopEntry(programPath).toUtf8());
    const int icon = WriteIfChanged(home.filePath(QStringLiteral("icons/hicolor/64x64/apps/ludorine.png")),
                                    ProgramIconPng());
    result.mimeWritten = mime == 1;
    result.desktopWritten = desktop == 1;
    // All three writes are attempted even after one fails, and failed reports whether any of them
    // failed.
    result.failed = mime < 0 || desktop < 0 || icon < 0;
    // The desktop's caches only need refreshing when something changed.
    if (result.mimeWritten)
        RunIfPresent(QStringLiteral("update-mime-database"), {home.filePath(QStringLiteral("mime"))});
    if (result.desktopWritten)
        RunIfPresent(QStringLiteral("update-desktop-database"),
                     {home.filePath(QStringLiteral("applications"))});
    return result;
}

} // namespace file_type
