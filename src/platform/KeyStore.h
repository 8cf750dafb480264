#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kingdoms::platform {

/// Authenticated encryption under a random key of this installation.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    /// Printable text that only this installation can open.
    virtual std::string seal(std::string_view secret) = 0;
    /// Nothing for text that was altered or sealed elsewhere.
    virtual std::optional<std::string> open(std::string_view sealed) = 0;
};

enum class KeyPlace { KeyringOrFile, File };

/// The key is made on first use. Its file, when it needs one, is private and lies in `folder`.
std::unique_ptr<KeyStore> makeKeyStore(const std::filesystem::path& folder, KeyPlace place);

/// Unpredictable bytes, as twice as many hexadecimal digits.
std::string randomToken(std::size_t bytes);

}  // namespace kingdoms::platform
