// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manual draw's prompt of the board-game windows: the player types the
// letters drawn, the bag's letters listed in the question.
#include <optional>
#include <QString>
#include <string>

namespace boardgame_ui {

// A prompt's text in lines of at most `width` characters, broken at spaces
// where it can and inside longer runs otherwise.
QString WrappedPromptText(const QString &text, int width);
constexpr int kPromptLineLength = 40;

// The manual draw's prompt through the dialog interface, with the capital
// lock switched on before asking (bytes of the code page both ways); its
// text is wrapped, as it lists the whole bag.
std::optional<std::string> AskDrawnLetters(const std::string &title, const std::string &label,
                                           const std::string &initial);

} // namespace boardgame_ui
