/*
 * Gathers text pieces in a plain vector, where an absent piece is dropped on push, and joins them
 * in order.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Collects pieces of text and joins them.
namespace kingdoms::LibStringBuff {

using Buffer = std::vector<std::string>;

inline Buffer newBuff(std::initializer_list<std::string> pieces = {}) {
    return pieces;
}

inline void push(Buffer& buffer, std::optional<std::string> piece) {
    if (piece) buffer.push_back(std::move(*piece));
}

inline std::string tostring(const Buffer& buffer, std::string_view separator = {}) {
    std::string joined;
    for (const std::string& piece : buffer) {
        // Comparing addresses, not texts, finds the first piece: "a" and "a" joined by "," give
        // "a,a".
        if (&piece != &buffer.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

}  // namespace kingdoms::LibStringBuff
