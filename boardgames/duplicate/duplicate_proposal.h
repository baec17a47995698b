// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Duplicate's proposals: the validation of a player's row against the draw
// and the board, step by step with its codes; the best proposal of the
// current rows; the proposal fields of a human; the move search for the
// draw and the computer players' proposals.
// It works on its game's state, as a friend of DuplicateGame.
#include <optional>
#include <string>
#include <vector>

namespace duplicate {

class DuplicateGame;
struct PlayerRow;
struct ProposalCheck;
struct ProposalFields;

class DuplicateProposal {
public:
    explicit DuplicateProposal(DuplicateGame &game) : game_(game) {}

    // The current row marked best, 0 when none.
    int TopPlayer() const;
    // The validation of a player's current row; its code becomes the row's
    // state. interactive: missing words are asked; final: the word is extended
    // over the played letters before and after it.
    ProposalCheck ValidateProposal(int player, bool interactive, bool final);
    // The player number field: a number outside the table selects player 1.
    // The fields of that player's current row are returned, revalidated quietly.
    ProposalFields SelectPlayer(const std::string &field);
    // A change of the coordinate or word fields of the active player's row:
    // quiet validation, not final. ActivePlayer's row only, for a human while
    // the game is not over; nullopt otherwise.
    std::optional<ProposalCheck> EditProposal(const ProposalFields &fields);
    // "Ok": the fields into the active row and its interactive, final
    // validation (missing words asked through confirm). The row's fields are
    // rewritten in notation form when valid.
    std::optional<ProposalCheck> SubmitProposal(const ProposalFields &fields);
    // "Coups possibles": the text of every word candidate in ranking order.
    std::vector<std::string> ProposalList() const;
    // Runs the move search for the draw (Duplicate ranking).
    void SearchMoves();
    // Player p's computer proposal: a candidate by level, retried up to 10
    // times among the first 16 when its validation fails, else an empty row.
    // Returns the final code.
    int ComputerProposal(int player);
    void ClearProposalSquares();
    void ShowProposal(int col, int row, char dir, const std::string &word, const std::vector<bool> &jokers,
                      const std::vector<bool> &drawUsed);
    void MarkTop(int validatedPlayer);
    ProposalFields FieldsOf(const PlayerRow &row) const;
    // The fields into the active player's row; null when he may not propose.
    PlayerRow *FillActiveRow(const ProposalFields &fields);

private:
    DuplicateGame &game_;
};

} // namespace duplicate
