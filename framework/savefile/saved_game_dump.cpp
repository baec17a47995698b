// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/savefile/saved_game_dump.h"

#include "framework/savefile/code_page.h"
#include "framework/savefile/saved_game_header.h"
#include "framework/savefile/typed_stream.h"

#include <cstdio>

namespace savefile {

namespace {

// A text of the code page quoted for a UTF-8 terminal, control bytes escaped.
std::string Quoted(const std::string &latin1)
{
    // Control bytes below 32 and byte 127 become \xHH, so a tab (9) gives \x09. A quote or
    // backslash gets a backslash in front of it. Every other byte is converted on its own from the
    // code page to UTF-8.
    std::string out = "\"";
    for (char c : latin1) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 32 || byte == 127) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += CodePageToUtf8(std::string_view(&c, 1));
        }
    }
    return out + '"';
}

void ListHeaderText(std::ostream &out, const char *label, const HeaderText &text)
{
    // "bon" or "faux" follows the text's valid flag.
    out << label << " : " << Quoted(text.plain) << ' ' << (text.valid ? "bon" : "faux") << '\n';
}

const char *KindOfStringTag(std::uint8_t tag)
{
    switch (tag) {
    case LongStringTag:
        return "chaîne longue";
    case WideStringTag:
        return "chaîne large";
    case Utf8StringTag:
        return "chaîne UTF-8";
    default:
        // StringTag and any tag not listed above fall here.
        return "chaîne";
    }
}

} // namespace

bool DumpSavedGame(std::istream &in, std::ostream &out, std::string &error)
{
    TypedReader reader(in);
    int depth = 0;
    try {
        const SavedGameHeader header = ReadSavedGameHeader(reader, true);
        ListHeaderText(out, "identification", header.identification);
        out << "type de jeu : " << header.kind << '\n';
        ListHeaderText(out, "origine", header.origin);
        ListHeaderText(out, "propriétaire", header.owner);
        ListHeaderText(out, "date", header.date);
        out << "type de jeu répété : " << header.kindAgain << '\n';
        // A header error is kept, but the body is still listed; the kept error makes the result
        // false at the end.
        if (!header.Ok()) {
            error = header.kind != header.kindAgain ? "les deux types de jeu diffèrent"
                                                    : "une valeur de contrôle de l'en-tête est fausse";
        }
        // A negative peek ends the listing.
        while (reader.PeekTag() >= 0) {
            const std::uint8_t tag = reader.ReadTag();
            if (tag == EndOfListTag) {
                // Depth drops before the line is printed, so the end line has the same indent as
                // its list line. A stray end at depth 0 stays at 0.
                depth = std::max(0, depth - 1);
                out << std::string(2 * depth, ' ') << "fin de liste\n";
                continue;
            }
            // Each open list adds two spaces, so at depth 2 a value line starts with 4 spaces.
            out << std::string(2 * depth, ' ');
            switch (tag) {
            case ListTag:
                out << "liste\n";
                ++depth;
                break;
            case Int8Tag:
            case Int16Tag:
            case Int32Tag:
            case Int64Tag:
                out << "entier " << reader.ReadIntegerBody(tag) << '\n';
                break;
            case ExtendedTag: {
                char text[64];
                // %.19Lg prints the long double with up to 19 significant digits.
                std::snprintf(text, sizeof text, "%.19Lg", reader.ReadExtendedBody());
                out << "réel " << text << '\n';
                break;
            }
            case FalseTag:
                out << "booléen faux\n";
                break;
            case TrueTag:
                out << "booléen vrai\n";
                break;
            case StringTag:
            case LongStringTag:
            case WideStringTag:
            case Utf8StringTag:
                out << KindOfStringTag(tag) << ' ' << Quoted(reader.ReadStringBody(tag)) << '\n';
                break;
            default:
                // The "?" is written before the throw, so the listing shows where it stopped. The
                // offset reported is one less than the position, which is the tag byte just read.
                out << "?\n";
                throw ReadError("étiquette inconnue " + std::to_string(tag) + " à l'octet " +
                                std::to_string(reader.Position() - 1));
            }
        }
    } catch (const ReadError &readError) {
        // A read error replaces any header error, and the reader's position at the failure is
        // appended to it.
        error = std::string(readError.what()) + " (octet " + std::to_string(reader.Position()) + ")";
        return false;
    }
    // An unclosed list is reported only when no earlier error was set.
    if (error.empty() && depth > 0)
        error = "liste non terminée à la fin du fichier";
    return error.empty();
}

} // namespace savefile
