// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dictionary_location.h"

#include "dictionary/windows/dictionary_file_choice.h"
#include "framework/core/dialog_service.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
// Both stores keep the dictionary path under this key, inside PrimaryGroup or FallbackGroup.
const QString kValueName = QStringLiteral("Vortaro");

bool IsUsable(const QSettings &store)
{
    // The status check catches a store that could not be read, and isWritable catches a
    // machine-wide file that a normal user cannot write.
    return store.status() == QSettings::NoError && store.isWritable();
}
} // namespace

QString DictionaryLocation::NoDictionaryMessage()
{
    return QStringLiteral("Ludorine ne peut fonctionner sans dictionnaire !");
}

DictionaryLocation::DictionaryLocation(QStringList searchFolders) : searchFolders_(std::move(searchFolders))
{
}

std::unique_ptr<QSettings> DictionaryLocation::OpenPrimaryStore()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("OXA"),
                                       QStringLiteral("Ludorine"));
}

std::unique_ptr<QSettings> DictionaryLocation::OpenFallbackStore()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("OXA"),
                                       QStringLiteral("Ludorine"));
}

QString DictionaryLocation::LocateAtStartup()
{
    // The flag is reset on every call, so it describes only the latest lookup.
    usedFallback_ = false;
    {
        // Opening the primary store in its own block destroys it before the per-user store opens.
        auto primary = OpenPrimaryStore();
        if (IsUsable(*primary))
            return LocateWith(*primary, PrimaryGroup(), QString());
    }
    // The machine-wide store cannot be used (a normal user cannot write it):
    // the per-user store keeps the path instead.
    usedFallback_ = true;
    auto fallback = OpenFallbackStore();
    return LocateWith(*fallback, FallbackGroup(), DefaultFileName());
}

QString DictionaryLocation::LocateWith(QSettings &store, const QString &group, const QString &defaultValue)
{
    store.beginGroup(group);
    QString file = store.value(kValueName, defaultValue).toString();
    // A stored path that is empty or no longer names a file falls back to DefaultFileName;
    // EnsureDictionary then searches for it.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        file = DefaultFileName();
    // On failure the group is closed and nothing is written, so a failed lookup never replaces the
    // stored path, and the caller gets an empty string.
    if (!EnsureDictionary(file)) {
        store.endGroup();
        Dialogs().message(NoDictionaryMessage(), ProgramTitle(), MessageIcon::Error);
        return QString();
    }
    // The path actually used is written back and synced at once; this may be the absolute one that
    // FindNearby found.
    store.setValue(kValueName, file);
    store.endGroup();
    store.sync();
    return file;
}

QString DictionaryLocation::FindNearby(const QString &name) const
{
    // A name that exists as given, relative to the current folder, wins. An absolute name that is
    // missing is not searched any further. A relative name is tried in each search folder in
    // order, and the first hit is used.
    if (QFileInfo(name).isFile())
        return QFileInfo(name).absoluteFilePath();
    if (QDir::isAbsolutePath(name))
        return QString();
    for (const QString &folder : searchFolders_) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return QString();
}

bool DictionaryLocation::EnsureDictionary(QString &DictionaryFile) const
{
    // A file found is used only when it is sound; a damaged, empty or foreign
    // one is refused with its reason, and the user chooses another, as when
    // none is found.
    const QString found = FindNearby(DictionaryFile);
    if (!found.isEmpty() && AcceptDictionary(found)) {
        DictionaryFile = found;
        return true;
    }
    return ChooseDictionary(DictionaryFile);
}

void DictionaryLocation::SaveToPrimaryStore(const QString &DictionaryFile)
{
    auto primary = OpenPrimaryStore();
    // When the machine-wide store cannot be written, the method quietly does nothing.
    if (!IsUsable(*primary))
        return;
    primary->beginGroup(PrimaryGroup());
    primary->setValue(kValueName, DictionaryFile);
    primary->endGroup();
    primary->sync();
}
