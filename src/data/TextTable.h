#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kingdoms::data {

/// Every shown text by its key, with its placeholders unfilled.
class TextTable {
public:
    /// Merges every ".json" file of the folder. Throws `StartupError` for a bad file or a key that stands
    /// twice.
    static TextTable load(const std::filesystem::path& folder);

    /// Adds a text. Returns false, and changes nothing, when the key is taken.
    bool add(std::string key, std::string text);

    /// The text of that key, or null.
    const std::string* find(std::string_view key) const;

    std::size_t size() const { return texts_.size(); }
    auto begin() const { return texts_.begin(); }
    auto end() const { return texts_.end(); }

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> texts_;
};

}  // namespace kingdoms::data
