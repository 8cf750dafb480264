/*
 * Trims, replaces and escapes text for the places it goes to: HTML, URLs and the log. The
 * functions work byte by byte and share no state. Bytes from 0x80 up do not count as control
 * bytes, so UTF-8 text passes through escapeControls unchanged.
 */
#include "base/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace kingdoms {
namespace {

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

}  // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // In blank text the search finds nothing and gives npos, which min cuts to the size; the next
    // line then adds 1 to npos, which wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match forever, hence the check. Inserted text is not searched
    // again: replacing "aa" by "b" in "aaa" gives "ba".
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string escapeHtml(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            case '\'': result += "&#39;"; break;
            default: result += c;
        }
    }
    return result;
}

std::string encodeUrl(std::string_view text) {
    std::string result;
    for (const unsigned char c : text) {
        // The range check keeps isalnum, which depends on the locale, to ASCII. A space becomes
        // "%20" and each byte of a longer character gets its own escape.
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~') {
            result += static_cast<char>(c);
        } else {
            result += fmt::format("%{:02X}", c);
        }
    }
    return result;
}

// A newline becomes the four characters \x0a. Backslashes stay as they are, so the result cannot
// be reliably turned back.
std::string escapeControls(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (true) {
        const auto plain =
            static_cast<std::size_t>(std::find_if(text.begin(), text.end(), isControl) - text.begin());
        result += text.substr(0, plain);
        if (plain == text.size()) return result;
        result += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[plain]));
        text.remove_prefix(plain + 1);
    }
}

// The scheme must be in lower case, and nothing after it is required or parsed.
bool isWebUrl(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c == ' ' || isControl(c); });
}

}  // namespace kingdoms
