// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PhiloWindowFile: what the Philosophe window does with files and pages: it saves and
// loads a game, writes the text export, prints the page and opens
// the help topic.
class PageCanvas;
class QString;
class QTextStream;
class TFPhilo;
namespace savefile {
class TypedReader;
class TypedWriter;
} // namespace savefile

class PhiloWindowFile {
public:
    explicit PhiloWindowFile(TFPhilo &window) : window_(window) {}

    void SaveGame(savefile::TypedWriter &writer);
    bool LoadGame(savefile::TypedReader &reader, const QString &fileName);
    void ExportText(QTextStream &out);
    void ShowHelp();
    void PrintPage(int target, PageCanvas &canvas);

private:
    TFPhilo &window_;
};
