// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/input_result.h"

#include "boardgames/family/engine/text.h"

namespace boardgame {

// A result that is not an error has no message. For an error, the game's own text wins, and when
// that is empty the message is built from code and detail.
std::string InputResult::Message() const
{
    if (outcome != Error)
        return std::string();
    return text.empty() ? ErrorMessage(code, detail) : text;
}

} // namespace boardgame
