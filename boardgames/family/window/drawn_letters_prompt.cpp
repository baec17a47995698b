// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/drawn_letters_prompt.h"

#include <algorithm>
#include <QStringList>

#include "framework/core/code_page_text.h"
#include "framework/core/dialog_service.h"
#include "framework/widgets/game_window.h"

namespace boardgame_ui {

QString WrappedPromptText(const QString &text, int width)
{
    // A width below 1 is raised to 1, so that each pass of the loop takes at least one character
    // and the loop ends.
    width = std::max(width, 1);
    QStringList lines;
    QString rest = text;
    while (rest.size() > width) {
        // After the last space that keeps the line short enough, else a hard
        // break: the bag's letters are one long run.
        const qsizetype space = rest.lastIndexOf(QLatin1Char(' '), width);
        // lastIndexOf searches back from index width, so a space exactly at width still ends a
        // line of width characters. A space at index 0 would leave an empty line, so the run is
        // cut hard instead. With width 10 and "ABC DEFGHIJKL", the space at 3 gives "ABC" and then
        // the rest of 9 characters.
        if (space > 0) {
            lines << rest.left(space);
            // The space at the break is dropped rather than carried into the next line.
            rest = rest.mid(space + 1);
        } else {
            lines << rest.left(width);
            rest = rest.mid(width);
        }
    }
    lines << rest;
    return lines.join(QLatin1Char('\n'));
}

std::optional<std::string> AskDrawnLetters(const std::string &title, const std::string &label,
                                           const std::string &initial)
{
    TFLudorine::SetCapsLock(1);
    const std::optional<QString> answer =
        Dialogs().prompt(FromCodePage(title), WrappedPromptText(FromCodePage(label), kPromptLineLength),
                         FromCodePage(initial));
    // A cancelled prompt gives no value, which is kept apart from an empty answer.
    if (!answer)
        return std::nullopt;
    // The typed answer goes back to the caller as code-page bytes.
    return ToCodePage(*answer);
}

} // namespace boardgame_ui
