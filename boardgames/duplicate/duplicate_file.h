// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DuplicateFile: the Duplicate window's game on disk and on paper: the
// saved game (the settings and the engine's payload), the text and picture
// exports and the printed page.
#include <QString>

class PageCanvas;
class QIODevice;
class QTextStream;
class TFDuplic;
namespace savefile {
class TypedReader;
class TypedWriter;
} // namespace savefile

namespace duplicate_ui {

class DuplicateFile {
public:
    explicit DuplicateFile(TFDuplic &window) : window_(window) {}

    // A game waiting for its settings asks them first; a std::runtime_error
    // when no game is started (the settings cancelled).
    void Save(savefile::TypedWriter &writer);
    bool Load(savefile::TypedReader &reader, const QString &fileName);
    void ExportText(QTextStream &out);
    void ExportPicture(QIODevice &out, int kind);
    // The board, the players and the moves, the window paused meanwhile.
    void PrintPage(int target, PageCanvas &canvas);

private:
    TFDuplic &window_;
};

} // namespace duplicate_ui
