/*
 * Encrypts secrets with libsodium under a key kept in the desktop's keyring or, failing that, in a
 * file. The store reads the key file when it is built, but turns to the keyring only when seal or
 * open needs it. What seal returns is hex text that holds the nonce, then the authentication tag,
 * then the encrypted bytes, and open takes the same layout apart. An empty Bytes stands for a
 * missing or malformed key.
 */
#include <libsecret/secret.h>
#include <sodium.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "base/StartupError.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/KeyStore.h"
#include "platform/desktop/Handle.h"

namespace kingdoms::platform {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag make 40, so a secret of 10 bytes is sealed into 50 bytes, or 100
// hex digits.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

// The folder tells the keys of two installations apart, so a changed path looks up another key.
constexpr SecretSchema kSchema{
    "game.kingdoms.Key", SECRET_SCHEMA_NONE, {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void startSodium() {
    if (sodium_init() < 0) throw StartupError("no source of secure randomness");
}

std::string toHex(const Bytes& bytes) {
    std::string text(bytes.size() * 2, '\0');
    // sodium_bin2hex also writes a closing zero, which lands on the string's own terminator; hence
    // the + 1.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

Bytes fromHex(std::string_view text) {
    Bytes bytes(text.size() / 2 + 1);
    std::size_t size = 0;
    // With no pointer to report where parsing stopped, sodium_hex2bin fails unless it reads the
    // whole text, so a stray character or an odd digit gives an empty result.
    const bool valid = !text.empty() && sodium_hex2bin(bytes.data(), bytes.size(), text.data(), text.size(),
                                                       nullptr, &size, nullptr) == 0;
    bytes.resize(valid ? size : 0);
    return bytes;
}

/// Empty unless the text is a whole key.
Bytes keyFrom(std::string_view text) {
    const Bytes key = fromHex(text);
    return key.size() == crypto_secretbox_KEYBYTES ? key : Bytes();
}

std::optional<std::string> openWith(const Bytes& key, const Bytes& sealed) {
    if (key.empty()) return std::nullopt;
    // Needs at least kOverhead bytes in sealed, or the subtraction wraps; open checks this first.
    std::string secret(sealed.size() - kOverhead, '\0');
    const int status = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                                  sealed.data() + kNonceSize, sealed.size() - kNonceSize,
                                                  sealed.data(), key.data());
    return status == 0 ? std::optional(secret) : std::nullopt;
}

/// A run that finds the keyring locked or gone has to seal under a key in a file. So an installation
/// can have a key in both places, and neither is ever replaced.
class SodiumKeyStore final : public KeyStore {
public:
    // fileKey_ is read through file(), which uses folder_, so folder_ has to stay declared before
    // it.
    SodiumKeyStore(std::filesystem::path folder, KeyPlace place)
        : folder_(std::move(folder)),
          hasKeyring_(place == KeyPlace::KeyringOrFile && std::getenv("DBUS_SESSION_BUS_ADDRESS")),
          fileKey_(keyFrom(files::read(file()).value_or(""))) {}

    std::string seal(std::string_view secret) override {
        if (fileKey_.empty() && keyringKey().empty()) makeKey();
        const Bytes& key = fileKey_.empty() ? keyringKey() : fileKey_;
        // Each call draws a new nonce, because secretbox must not see the same one twice under one
        // key. The resize keeps it at the front.
        Bytes sealed = fromHex(randomToken(kNonceSize));
        sealed.resize(kOverhead + secret.size());
        crypto_secretbox_easy(sealed.data() + kNonceSize,
                              reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                              sealed.data(), key.data());
        return toHex(sealed);
    }

    std::optional<std::string> open(std::string_view text) override {
        const Bytes sealed = fromHex(text);
        if (sealed.size() < kOverhead) return std::nullopt;
        // The file key is tried first, so the keyring is left alone when that one fits.
        const std::optional<std::string> secret = openWith(fileKey_, sealed);
        return secret ? secret : openWith(keyringKey(), sealed);
    }

private:
    /// Asked for once a run, since it may prompt the player. Empty when the keyring gives none.
    const Bytes& keyringKey() {
        // The flag is set before the look-up, so one that fails or is refused is not repeated
        // either.
        if (hasKeyring_ && !std::exchange(keyringAsked_, true)) {
            const Handle<gchar, secret_password_free> stored(
                secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder", folder_.c_str(), nullptr));
            if (stored) keyringKey_ = keyFrom(stored.get());
        }
        return keyringKey_;
    }

    void makeKey() {
        const std::string fresh = randomToken(crypto_secretbox_KEYBYTES);
        if (addToKeyring(fresh)) {
            // The look-up has had its one turn by now, so the new key is put in place by hand.
            keyringKey_ = keyFrom(fresh);
            return;
        }
        // Kept in memory before the write: if that fails, this run can still open what it seals.
        fileKey_ = keyFrom(fresh);
        files::setAside(file());
        if (!files::writeAtomically(file(), fresh))
            log::warning("cannot save the key: passwords will not be remembered");
    }

    bool addToKeyring(const std::string& key) const {
        if (!hasKeyring_) return false;
        // Unlike a look-up, a search also finds the key of a keyring that stays locked.
        GError* failure = nullptr;
        GList* found = secret_password_search_sync(&kSchema, SECRET_SEARCH_ALL, nullptr, &failure, "folder",
                                                   folder_.c_str(), nullptr);
        const Handle<GError, g_error_free> error(failure);
        // A failed search does not show that the keyring has no key, so the new one then goes to
        // the file.
        const bool isVacant = !found && !error;
        g_list_free_full(found, g_object_unref);
        return isVacant &&
               secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Kingdoms saved accounts",
                                          key.c_str(), nullptr, nullptr, "folder", folder_.c_str(), nullptr);
    }

    std::filesystem::path file() const { return folder_ / "account.key"; }

    std::filesystem::path folder_;
    bool hasKeyring_;
    bool keyringAsked_ = false;
    Bytes fileKey_;
    Bytes keyringKey_;
};

}  // namespace

std::unique_ptr<KeyStore> makeKeyStore(const std::filesystem::path& folder, KeyPlace place) {
    startSodium();
    return std::make_unique<SodiumKeyStore>(folder, place);
}

std::string randomToken(std::size_t bytes) {
    startSodium();
    // The text is twice as long as the count: 32 bytes give 64 digits.
    Bytes token(bytes);
    randombytes_buf(token.data(), token.size());
    return toHex(token);
}

}  // namespace kingdoms::platform
