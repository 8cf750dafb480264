/*
 * Repairs UTF-8 text and finds character boundaries in it. Only sanitize checks that characters
 * are well formed; the others just tell continuation bytes from the rest, so their results are
 * exact only for well-formed text.
 */
#include "base/utf8.h"

#include <algorithm>

namespace kingdoms::utf8 {
namespace {

/// The size of the well-formed character that starts `text`, or 0.
std::size_t wellFormedSize(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    // Leads 0x80 to 0xbf are continuation bytes, 0xc0 and 0xc1 could only start overlong forms,
    // and those above 0xf4 lie past U+10FFFF.
    if (lead < 0xc2 || lead > 0xf4) return 0;
    const std::size_t size = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    if (text.size() < size || !std::ranges::all_of(text.substr(1, size - 1), isContinuation)) return 0;

    const auto second = static_cast<unsigned char>(text[1]);
    const bool overlong = (lead == 0xe0 && second < 0xa0) || (lead == 0xf0 && second < 0x90);
    // After 0xed such a second byte would spell a surrogate; after 0xf4, a value past U+10FFFF.
    const bool noCharacter = (lead == 0xed && second > 0x9f) || (lead == 0xf4 && second > 0x8f);
    return overlong || noCharacter ? 0 : size;
}

}  // namespace

std::string sanitize(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t size = wellFormedSize(text);
        result += size > 0 ? text.substr(0, size) : "\uFFFD";
        // A bad byte is skipped alone, so a good character right after it survives.
        text.remove_prefix(std::max<std::size_t>(size, 1));
    }
    return result;
}

int length(std::string_view text) {
    return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, isContinuation));
}

std::size_t next(std::string_view text, std::size_t offset) {
    do {
        ++offset;
    } while (offset < text.size() && isContinuation(text[offset]));
    return std::min(offset, text.size());
}

std::size_t previous(std::string_view text, std::size_t offset) {
    // Stepping back one byte and truncating lands on the character's start: in "aé", offset 3
    // gives 1.
    return offset == 0 ? 0 : truncate(text, offset - 1).size();
}

std::string_view truncate(std::string_view text, std::size_t bytes) {
    // Also keeps the index in the loop below within the text.
    if (bytes >= text.size()) return text;
    while (bytes > 0 && isContinuation(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

}  // namespace kingdoms::utf8
