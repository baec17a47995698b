// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary_arguments.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "dico_command.h"
#include "dictionary/dictionary_check.h"

namespace dico_arguments {

namespace {

// Decodes UTF-8 into Latin-1; false when `text` is not valid UTF-8.
bool DecodeUtf8(const std::string &text, std::string &latin1)
{
    latin1.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
        // 11110xxx is 4. A continuation byte (10xxxxxx) or a byte of 0xF8 or above in lead
        // position gives 0, which is invalid.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A sequence cut off by the end of the text also makes the whole text invalid.
        if (length == 0 || i + std::size_t(length) > text.size())
            return false;
        // The mask keeps the lead byte's payload bits: 0x7F >> 2 = 0x1F keeps five bits for length
        // 2, 0x0F keeps four for length 3, and 0x07 keeps three for length 4.
        unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits. For "é" as C3 A9: 0xC3 & 0x1F = 0x03, then
            // (0x03 << 6) | 0x29 = 0xE9.
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms are not UTF-8 (the bytes are then read as Latin-1).
        if ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000))
            return false;
        // Code points up to 0xFF become that single byte; anything higher becomes a blank.
        latin1 += code <= 0xFF ? char(code) : ' ';
        i += std::size_t(length);
    }
    return true;
}

} // namespace

std::string Latin1(const std::string &argument)
{
    std::string latin1;
    // Text that is not valid UTF-8 is returned unchanged, taken as Latin-1 bytes already.
    return DecodeUtf8(argument, latin1) ? latin1 : argument;
}

std::string Capitals(const std::string &argument)
{
    std::string text = Latin1(argument);
    // Only ASCII a–z are raised; Latin-1 small letters such as 0xE9 are left as they are.
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

std::optional<int> Integer(const std::string &argument)
{
    int value = 0;
    const char *end = argument.data() + argument.size();
    const auto [last, error] = std::from_chars(argument.data(), end, value);
    // from_chars accepts a leading '-' but not '+' or spaces, and values outside int's range fail.
    // So "12" gives 12, while "12a", "+3" and "" give nothing.
    if (argument.empty() || error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

std::unique_ptr<TDictionnaire> OpenExisting(const std::string &path, char mode, int &status)
{
    std::error_code error;
    // With the error_code overload, a directory, a missing path or one whose status cannot be read
    // all count as "not found".
    if (!std::filesystem::is_regular_file(path, error)) {
        status = dico::Unreadable("Dictionnaire introuvable : « " + path + " ».");
        return nullptr;
    }
    // The structure check runs before Create, so an unsound file is refused without ever being
    // opened as a dictionary.
    if (const DictionaryCheck check = CheckDictionaryFile(path); !check.Sound()) {
        status = dico::Unreadable(DictionaryRefusalText(path, check));
        return nullptr;
    }
    auto dictionary = TDictionnaire::Create(path, mode);
    if (!dictionary->IsOpen() || (mode == 'W' && !dictionary->IsWritable())) {
        // An open failure in write mode gives kExitUnwritten (3); in read mode it gives
        // kExitUnreadable (2).
        status = mode == 'W' ? dico::WriteFailure("Impossible d'ouvrir le dictionnaire en écriture !")
                             : dico::Unreadable("Impossible d'ouvrir le dictionnaire « " + path + " ».");
        return nullptr;
    }
    return dictionary;
}

int PrintLines(const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        std::printf("%s\n", line.c_str());
    return dico::kExitSuccess;
}

} // namespace dico_arguments
