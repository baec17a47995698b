// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/proposals.h"

#include <sstream>

namespace boardgame {

std::vector<std::string> ProposalLines(const std::vector<Tcoup> &candidates)
{
    std::vector<std::string> lines;
    // Only placements are listed; other candidates are dropped and the order is kept.
    for (const Tcoup &move : candidates)
        if (move.IsPlacement())
            lines.push_back(move.Text());
    return lines;
}

std::optional<InputFields> FieldsFromProposal(const std::string &line)
{
    if (Trimmed(line).empty())
        return std::nullopt;
    // Reads three fields separated by whitespace; the score and "pts." after them are ignored.
    // Fields that are missing stay empty.
    std::istringstream in(line);
    InputFields fields;
    in >> fields.coord1 >> fields.coord2 >> fields.word;
    return fields;
}

} // namespace boardgame
