// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every command-line tool of Ludorine answers alike: -h/--help prints
// its usage on standard output and --version its name and version, both
// with exit status 0.
#include <iostream>
#include <optional>
#include <string_view>

// The options part of every tool's usage text.
#define LUDORINE_STANDARD_OPTIONS_TEXT                                                                       \
    "Options :\n"                                                                                            \
    "  -h, --help     affiche cette aide\n"                                                                  \
    "  --version      affiche la version\n"

// The exit status when `word` is a standard option (answered), none otherwise.
inline std::optional<int> AnswerStandardOption(std::string_view word, std::string_view usage,
                                               std::string_view tool)
{
    if (word == "-h" || word == "--help") {
        std::cout << usage;
        return 0;
    }
    if (word == "--version") {
        std::cout << tool << ' ' << LUDORINE_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}
