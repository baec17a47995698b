// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PenduWindowFile: what the Hangman window does with files and pages: it
// saves and loads a game (putting the panels of a pending action back), writes
// the text export, prints the page and opens the help topic.
class PageCanvas;
class QString;
class QTextStream;
class TFPendu;
namespace savefile {
class TypedReader;
class TypedWriter;
} // namespace savefile

class PenduWindowFile {
public:
    explicit PenduWindowFile(TFPendu &window) : window_(window) {}

    void SaveGame(savefile::TypedWriter &writer);
    bool LoadGame(savefile::TypedReader &reader, const QString &fileName);
    void ExportText(QTextStream &out);
    void ShowHelp();
    void PrintPage(int target, PageCanvas &canvas);

private:
    // The word or answer panel of the action under way, after a load.
    void ShowPanelsOfActions();

    TFPendu &window_;
};
