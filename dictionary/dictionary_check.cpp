// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_check.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "dictionary/trie_format.h"

namespace {

// Letter codes run from 1 to 26, and because a group's letters must be distinct this is also the
// longest a group can be.
constexpr int kLetters = 26;

DictionaryCheck Fault(DictionaryFault fault, std::uint64_t node)
{
    return {fault, node};
}

} // namespace

DictionaryCheck CheckDictionaryBytes(const std::uint8_t *bytes, std::size_t size)
{
    if (size == 0)
        return Fault(DictionaryFault::Empty, 0);
    if (size % trie::kNodeSize != 0)
        return Fault(DictionaryFault::PartialNode, size / trie::kNodeSize);
    const std::uint64_t nodeCount = size / trie::kNodeSize;
    if ((bytes[0] & trie::GroupHead) == 0)
        return Fault(DictionaryFault::NoRootGroup, 0);

    // One flag per node, set once some node has named it as its child; node 0 is never set, since
    // a child index of 0 means no child.
    std::vector<bool> pointedAt(nodeCount, false);
    bool anyWord = false;
    // The group state is reset at each group head; node 0 is checked to be one, so the first group
    // starts fresh.
    int groupLength = 0;
    std::uint32_t groupLetters = 0;
    for (std::uint64_t n = 0; n < nodeCount; ++n) {
        const std::uint8_t *node = bytes + n * trie::kNodeSize;
        const int code = node[0] & trie::LetterCode;
        if (code < 1 || code > kLetters)
            return Fault(DictionaryFault::BadLetter, n);
        if ((node[0] & trie::GroupHead) != 0) {
            groupLength = 0;
            groupLetters = 0;
        }
        // Each code owns one bit of a 32-bit mask, bit 0 unused: code 3 gives 8, code 26 gives bit
        // 26.
        const std::uint32_t letterBit = 1u << code;
        // A group ends only where the next head begins, so a run of more than 26 nodes or a
        // repeated letter is reported at the node that breaks the rule.
        if (++groupLength > kLetters || (groupLetters & letterBit) != 0)
            return Fault(DictionaryFault::EndlessGroup, n);
        groupLetters |= letterBit;
        anyWord = anyWord || (node[0] & trie::EndOfWord) != 0;

        const std::uint32_t child = trie::ChildIndex(node);
        if (child == 0)
            continue;
        // A child strictly after its own node makes every walk move forward through the file, so
        // no walk can loop; it must also land inside the file and on a group head.
        if (child <= n || child >= nodeCount ||
            (bytes[std::uint64_t(child) * trie::kNodeSize] & trie::GroupHead) == 0)
            return Fault(DictionaryFault::BadChild, n);
        // A second parent pointing at the same group is refused even when the group itself is
        // sound.
        if (pointedAt[child])
            return Fault(DictionaryFault::SharedGroup, n);
        pointedAt[child] = true;
    }
    // A file with nodes but no word is reported at node 0, as no single node is at fault.
    if (!anyWord)
        return Fault(DictionaryFault::NoWord, 0);
    return {};
}

DictionaryCheck CheckDictionaryFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fault(DictionaryFault::Unreadable, 0);
    struct stat info {};
    // Starting from Unreadable makes a failed fstat, a file that is not regular, and a failed mmap
    // all report the same fault.
    DictionaryCheck check = Fault(DictionaryFault::Unreadable, 0);
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const auto size = std::size_t(info.st_size);
        // An empty file is caught before mmap, which refuses a zero length.
        if (size == 0) {
            check = Fault(DictionaryFault::Empty, 0);
        } else if (void *map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0); map != MAP_FAILED) {
            // The check keeps no pointer into the mapping, so it can be unmapped at once.
            check = CheckDictionaryBytes(static_cast<const std::uint8_t *>(map), size);
            ::munmap(map, size);
        }
    }
    ::close(fd);
    return check;
}

std::string DictionaryFaultText(const DictionaryCheck &check)
{
    // The node suffix is built once and used only by the faults that point at one node.
    const std::string at = " (nœud " + std::to_string(check.node) + ")";
    switch (check.fault) {
    case DictionaryFault::None:
        return "Le dictionnaire est en bon état.";
    case DictionaryFault::Unreadable:
        return "Le fichier ne peut pas être lu.";
    case DictionaryFault::Empty:
        return "Le fichier est vide.";
    case DictionaryFault::PartialNode:
        return "Le fichier est tronqué : sa taille n'est pas un nombre entier de nœuds.";
    case DictionaryFault::BadLetter:
        return "Le fichier contient autre chose que des lettres de A à Z" + at + ".";
    case DictionaryFault::NoRootGroup:
        return "Le fichier ne commence pas comme un dictionnaire.";
    case DictionaryFault::EndlessGroup:
        return "Une liste de lettres du fichier ne se termine pas" + at + ".";
    case DictionaryFault::BadChild:
    // Both faults share one message: either way, a link leaves the tree of words.
    case DictionaryFault::SharedGroup:
        return "Un lien du fichier mène hors de l'arbre des mots" + at + ".";
    case DictionaryFault::NoWord:
        return "Le fichier ne contient aucun mot.";
    }
    // Reached only for a value outside the enumerators.
    return std::string();
}

std::string DictionaryRefusalText(const std::string &name, const DictionaryCheck &check)
{
    return "Le fichier " + name + " n'est pas un dictionnaire utilisable. " + DictionaryFaultText(check);
}
