// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AvaleurWindowFile: what the Avaleur window does with files and pages: it saves and
// loads a game, writes the text and picture exports, prints the page and opens
// the help topic.
class QIODevice;
class PageCanvas;
class QString;
class QTextStream;
class TFAvaleur;
namespace savefile {
class TypedReader;
class TypedWriter;
} // namespace savefile

class AvaleurWindowFile {
public:
    explicit AvaleurWindowFile(TFAvaleur &window) : window_(window) {}

    void SaveGame(savefile::TypedWriter &writer);
    bool LoadGame(savefile::TypedReader &reader, const QString &fileName);
    void ExportText(QTextStream &out);
    void ExportPicture(QIODevice &out, int kind);
    void ShowHelp();
    void PrintPage(int target, PageCanvas &canvas);

private:
    TFAvaleur &window_;
};
