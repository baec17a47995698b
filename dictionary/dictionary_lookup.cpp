// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_lookup.h"

namespace dictionary {

bool FindInGroup(const DictionaryFile &file, std::uint64_t start, char letter, NodeBlock &block,
                 FoundNode &found)
{
    block.Load(file, start);
    const int read = block.NodesRead();
    // The loop stops one entry short of the block, so the look-ahead at entry i + 1 below stays
    // inside it.
    for (int i = 1; i < trie::kNodesPerRead && i <= read; ++i) {
        if (block.Letter(i) == letter) {
            found = {start, i, block.LetterByte(i), block.Child(i)};
            return true;
        }
        // The group ends when the next entry starts a new group or this entry's letter byte is 0.
        if ((block.LetterByte(i + 1) & trie::GroupHead) != 0 || block.LetterByte(i) == 0)
            return false;
    }
    return false;
}

int WalkWord(const DictionaryFile &file, const std::string &word, FoundNode &last)
{
    if (word.empty())
        return -1;
    NodeBlock block;
    std::uint64_t group = 0;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char letter = word[k];
        if (letter >= 'a' && letter <= 'z')
            letter = char(letter - 'a' + 'A');
        if (!FindInGroup(file, group, letter, block, last))
            return -1;
        // Only letters before the last need a child group. For "AB", A is found in the root group,
        // and B is then sought in A's child group.
        if (k + 1 < word.size()) {
            if (last.child == 0)
                return -1;
            group = last.child;
        }
    }
    // A path that exists still counts as a word only when its last node carries the end-of-word
    // flag.
    return (last.letterByte & trie::EndOfWord) != 0 ? 1 : 0;
}

} // namespace dictionary
