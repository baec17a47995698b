// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/file_type_registration.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// The open result is ignored: a missing file reads as empty, so the contains checks fail rather
// than the test crashing.
QString Read(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
} // namespace

TEST(FileTypeRegistration, WritesTheMimeTypeDesktopEntryAndIconOnceThenNothing)
{
    QTemporaryDir home;
    // The first registration in an empty home must write the MIME package, the desktop entry and
    // the 64x64 icon.
    const auto first = file_type::RegisterFileType(QStringLiteral("/opt/jeux/ludorine"), home.path());
    EXPECT_TRUE(first.mimeWritten && first.desktopWritten);
    EXPECT_FALSE(first.failed);
    const QString mime = Read(home.filePath(QStringLiteral("mime/packages/ludorine.xml")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.ldr\"/>")));
    EXPECT_TRUE(mime.contains(file_type::kMimeType));
    const QString desktop = Read(home.filePath(QStringLiteral("applications/ludorine.desktop")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=/opt/jeux/ludorine %f\n")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("MimeType=") + file_type::kMimeType + QStringLiteral(";")));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("icons/hicolor/64x64/apps/ludorine.png"))));

    // The same program path a second time writes nothing and reports no failure.
    const auto again = file_type::RegisterFileType(QStringLiteral("/opt/jeux/ludorine"), home.path());
    EXPECT_FALSE(again.mimeWritten || again.desktopWritten || again.failed);

    // A new program path containing a space rewrites the desktop entry, with the quoted path in
    // Exec.
    const auto moved =
        file_type::RegisterFileType(QStringLiteral("/home/moi/mes jeux/ludorine"), home.path());
    EXPECT_TRUE(moved.desktopWritten);
    EXPECT_TRUE(Read(home.filePath(QStringLiteral("applications/ludorine.desktop")))
                    .contains(QStringLiteral("Exec=\"/home/moi/mes jeux/ludorine\" %f")));
}

TEST(FileTypeRegistration, AnUnwritableFolderIsSkippedSilently)
{
    QTemporaryDir home;
    // The home given to RegisterFileType is an existing plain file, so no folder can be made under
    // it. The call must report failure with nothing written.
    QFile blocker(home.filePath(QStringLiteral("bloque")));
    blocker.open(QIODevice::WriteOnly);
    const auto result = file_type::RegisterFileType(QStringLiteral("/usr/bin/ludorine"), blocker.fileName());
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(result.mimeWritten || result.desktopWritten);
}

namespace {
// Creates the parent folders first; open and write errors are not checked.
void WriteText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
}
} // namespace

TEST(FileTypeRegistration, AnInstalledProgramKeepsItsMenuEntry)
{
    // A system data folder already holds an entry for the program. The user's folder must get no
    // entry, yet the MIME type is still registered.
    QTemporaryDir home, system;
    WriteText(system.filePath(QStringLiteral("applications/ludorine.desktop")),
              "[Desktop Entry]\nExec=ludorine %f\n");
    const auto result = file_type::RegisterFileType(QStringLiteral("/home/moi/src/build/bin/ludorine"),
                                                    home.path(), {system.path()});
    EXPECT_TRUE(result.desktopLeft);
    EXPECT_FALSE(result.desktopWritten);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("applications/ludorine.desktop"))));
    EXPECT_TRUE(result.mimeWritten) << "saved games still open with the program";
}

TEST(FileTypeRegistration, AnEntryOfAnotherExistingProgramIsNeverOverwritten)
{
    QTemporaryDir home, programs;
    const QString other = programs.filePath(QStringLiteral("autre dossier/ludorine"));
    // The other program is a real file, readable and executable by its owner, so the entry made
    // for it names an existing program.
    WriteText(other, "#!/bin/sh\n");
    QFile(other).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QString entryPath = home.filePath(QStringLiteral("applications/ludorine.desktop"));
    WriteText(entryPath, file_type::DesktopEntry(other).toUtf8());
    // EntryProgram must read back the exact path that DesktopEntry wrote.
    EXPECT_EQ(file_type::EntryProgram(file_type::DesktopEntry(other)), other);

    const auto result =
        file_type::RegisterFileType(programs.filePath(QStringLiteral("ludorine")), home.path());
    EXPECT_TRUE(result.desktopLeft);
    EXPECT_EQ(Read(entryPath), file_type::DesktopEntry(other));

    // The same program, or one that is gone, gets the entry back.
    EXPECT_FALSE(file_type::RegisterFileType(other, home.path()).desktopLeft);
    // Once the other program is deleted, its entry no longer holds, and the caller's path replaces
    // it.
    QFile::remove(other);
    const auto gone = file_type::RegisterFileType(programs.filePath(QStringLiteral("ludorine")), home.path());
    EXPECT_TRUE(gone.desktopWritten);
    EXPECT_EQ(file_type::EntryProgram(Read(entryPath)), programs.filePath(QStringLiteral("ludorine")));
}
