// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the dictionary commands of ludorine-dico share: reading words and
// numbers from the command line, opening the dictionary file, printing lists.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"

namespace dico_arguments {

// A command-line word as Latin-1 bytes: text that is valid UTF-8 is decoded
// (characters beyond Latin-1 become blanks), anything else is taken as
// Latin-1 already.
std::string Latin1(const std::string &argument);

// The same with the ASCII letters in capitals: the searches' patterns and
// racks, where a small letter could never match.
std::string Capitals(const std::string &argument);

// A whole decimal integer, or nothing.
std::optional<int> Integer(const std::string &argument);

// Opens an existing dictionary file (for writing when `mode` is 'W') once it
// passed the structure check the program makes at start-up. Otherwise prints
// the reason, sets `status` to the exit status (kExitUnreadable for a missing,
// unreadable or unsound file, kExitUnwritten when it cannot be written) and
// returns null; nothing is written then.
std::unique_ptr<TDictionnaire> OpenExisting(const std::string &path, char mode, int &status);

// Prints each string on its own line; returns the success status.
int PrintLines(const std::vector<std::string> &lines);

} // namespace dico_arguments
