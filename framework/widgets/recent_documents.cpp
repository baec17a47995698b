// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/recent_documents.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace recent {
namespace {
// Namespace URIs that go onto the root as xmlns:bookmark and xmlns:mime. The list is parsed
// without namespace processing, so the prefixed tag names written below rely on these declarations
// being present on the root.
const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
// Key under which the program's own list is kept as a string list in the per-user INI settings.
// ProgramList, Add and Remove all go through this one key.
const QString kSettingsKey = QStringLiteral("SoftWare/OXA/Ludorine/Configuracio/LastajDosieroj");

// UTC time in ISO form with milliseconds. It is used for the added, modified and visited stamps on
// a bookmark, and for an application's modified stamp.
QString Now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Walks only the root's direct bookmark children and compares href exactly. With duplicate hrefs
// the first one wins; a null element means no match.
QDomElement FindBookmark(const QDomElement &root, const QString &href)
{
    for (QDomElement e = root.firstChildElement(QStringLiteral("bookmark")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("bookmark")))
        if (e.attribute(QStringLiteral("href")) == href)
            return e;
    return QDomElement();
}

// Creates whichever of info and metadata are missing, then records the program under
// bookmark:applications. An entry with the same name gets a fresh stamp and its count raised by
// one; otherwise a new entry starts at count 1.
void AddApplication(QDomDocument &doc, QDomElement &bookmark, const QString &mimeType, const QString &program)
{
    QDomElement info = bookmark.firstChildElement(QStringLiteral("info"));
    if (info.isNull())
        info = bookmark.appendChild(doc.createElement(QStringLiteral("info"))).toElement();
    QDomElement metadata = info.firstChildElement(QStringLiteral("metadata"));
    if (metadata.isNull()) {
        metadata = info.appendChild(doc.createElement(QStringLiteral("metadata"))).toElement();
        metadata.setAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    }
    // The MIME type is written only when the metadata has none, so a type already recorded for
    // this bookmark is kept.
    if (metadata.elementsByTagName(QStringLiteral("mime:mime-type")).isEmpty()) {
        QDomElement mime = doc.createElement(QStringLiteral("mime:mime-type"));
        mime.setAttribute(QStringLiteral("type"), mimeType);
        metadata.appendChild(mime);
    }
    QDomElement applications = metadata.firstChildElement(QStringLiteral("bookmark:applications"));
    if (applications.isNull())
        applications =
            metadata.appendChild(doc.createElement(QStringLiteral("bookmark:applications"))).toElement();
    for (QDomElement app = applications.firstChildElement(); !app.isNull(); app = app.nextSiblingElement()) {
        if (app.attribute(QStringLiteral("name")) == program) {
            app.setAttribute(QStringLiteral("modified"), Now());
            // toInt gives 0 for a missing or non-numeric count, so such an entry goes to 1.
            app.setAttribute(QStringLiteral("count"), app.attribute(QStringLiteral("count")).toInt() + 1);
            return;
        }
    }
    QDomElement app = doc.createElement(QStringLiteral("bookmark:application"));
    app.setAttribute(QStringLiteral("name"), program);
    app.setAttribute(QStringLiteral("exec"), QStringLiteral("'ludorine %u'"));
    app.setAttribute(QStringLiteral("modified"), Now());
    app.setAttribute(QStringLiteral("count"), 1);
    applications.appendChild(app);
}
} // namespace

bool AddToDesktopList(const QString &filePath, const QString &dataHome, const QString &mimeType,
                      const QString &programName)
{
    // An empty data folder leaves no place for the list, so nothing is written and the result is
    // false.
    if (dataHome.isEmpty())
        return false;
    const QString listPath = QDir(dataHome).filePath(QStringLiteral("recently-used.xbel"));
    QDomDocument doc;
    QFile existing(listPath);
    if (existing.exists()) {
        // Never replace a list we cannot understand: it belongs to the desktop.
        // Prefixed names are kept as written (no namespace processing).
        if (!existing.open(QIODevice::ReadOnly) || !doc.setContent(&existing, false))
            return false;
    } else {
        // A missing list starts as an empty xbel root that already carries both namespace
        // declarations.
        doc.setContent(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<xbel version=\"1.0\" xmlns:bookmark=\"%1\" xmlns:mime=\"%2\"/>")
                           .arg(kBookmarkNs, kMimeNs));
    }
    QDomElement root = doc.documentElement();
    // A file that parses but has another root element is not a bookmark list, so it is left
    // unwritten.
    if (root.tagName() != QStringLiteral("xbel"))
        return false;
    // Lists written elsewhere may lack the declarations that the prefixed elements added below
    // need.
    if (!root.hasAttribute(QStringLiteral("xmlns:bookmark")))
        root.setAttribute(QStringLiteral("xmlns:bookmark"), kBookmarkNs);
    if (!root.hasAttribute(QStringLiteral("xmlns:mime")))
        root.setAttribute(QStringLiteral("xmlns:mime"), kMimeNs);

    const QString href =
        QString::fromUtf8(QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()).toEncoded());
    QDomElement bookmark = FindBookmark(root, href);
    const QString now = Now();
    // Only a new bookmark gets the added stamp; modified and visited are refreshed on every call.
    if (bookmark.isNull()) {
        bookmark = root.appendChild(doc.createElement(QStringLiteral("bookmark"))).toElement();
        bookmark.setAttribute(QStringLiteral("href"), href);
        bookmark.setAttribute(QStringLiteral("added"), now);
    }
    bookmark.setAttribute(QStringLiteral("modified"), now);
    bookmark.setAttribute(QStringLiteral("visited"), now);
    AddApplication(doc, bookmark, mimeType, programName);

    // QSaveFile writes to a temporary file and replaces the list only on commit. A failed write
    // therefore leaves the old list whole, and commit's result is returned.
    QDir().mkpath(dataHome);
    QSaveFile out(listPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(doc.toByteArray(2));
    return out.commit();
}

QStringList ProgramList()
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("OXA"),
                    QStringLiteral("Ludorine"));
    // Empty entries are dropped and the list is cut to kMenuLength (six), whatever the settings
    // file holds.
    QStringList files = store.value(kSettingsKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, kMenuLength);
}

// The path is made absolute first, so both the deduplication and the stored entry use one
// spelling. The file moves to the top, and the seventh entry falls off. sync flushes the list
// before the desktop list is updated, and that update's result is ignored.
void Add(const QString &filePath)
{
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QStringList files = ProgramList();
    files.removeAll(path);
    files.prepend(path);
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("OXA"),
                    QStringLiteral("Ludorine"));
    store.setValue(kSettingsKey, files.mid(0, kMenuLength));
    store.sync();
    AddToDesktopList(path, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                     QStringLiteral("application/x-ludorine-partie"), QStringLiteral("Ludorine"));
}

// Only the program's list changes; the desktop list keeps the file. No sync is called here, so the
// change is written when the settings object is destroyed.
void Remove(const QString &filePath)
{
    QStringList files = ProgramList();
    files.removeAll(QFileInfo(filePath).absoluteFilePath());
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("OXA"),
                    QStringLiteral("Ludorine"));
    store.setValue(kSettingsKey, files);
}

} // namespace recent
