#include <libsecret/secret.h>
#include <sodium.h>

#include <cstdlib>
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
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

constexpr SecretSchema kSchema{
    "game.kingdoms.Key", SECRET_SCHEMA_NONE, {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::string toHex(const Bytes& bytes) {
    std::string text(bytes.size() * 2, '\0');
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

Bytes fromHex(std::string_view text) {
    Bytes bytes(text.size() / 2 + 1);
    std::size_t size = 0;
    const bool valid = !text.empty() && sodium_hex2bin(bytes.data(), bytes.size(), text.data(), text.size(),
                                                       nullptr, &size, nullptr) == 0;
    bytes.resize(valid ? size : 0);
    return bytes;
}

class SodiumKeyStore final : public KeyStore {
public:
    SodiumKeyStore(std::filesystem::path folder, KeyPlace place)
        : folder_(std::move(folder)), place_(place) {}

    std::string seal(std::string_view secret) override {
        Bytes sealed = fromHex(randomToken(kNonceSize));
        sealed.resize(kOverhead + secret.size());
        crypto_secretbox_easy(sealed.data() + kNonceSize,
                              reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                              sealed.data(), key());
        return toHex(sealed);
    }

    std::optional<std::string> open(std::string_view text) override {
        const Bytes sealed = fromHex(text);
        if (sealed.size() < kOverhead) return std::nullopt;
        std::string secret(sealed.size() - kOverhead, '\0');
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                       sealed.data() + kNonceSize, sealed.size() - kNonceSize, sealed.data(),
                                       key()) != 0) {
            return std::nullopt;
        }
        return secret;
    }

private:
    const unsigned char* key() {
        const auto isWhole = [this] { return key_.size() == crypto_secretbox_KEYBYTES; };
        if (isWhole()) return key_.data();
        const std::string fresh = randomToken(crypto_secretbox_KEYBYTES);

        key_ = fromHex(files::read(file()).value_or(""));
        if (!isWhole()) key_ = fromHex(keyringKey(fresh));
        if (!isWhole()) {
            key_ = fromHex(fresh);
            if (!files::writeAtomically(file(), fresh))
                log::warning("cannot save the key: passwords will not be remembered");
        }
        return key_.data();
    }

    /// The key in the keyring, `fresh` being stored when there is none; empty without a keyring.
    std::string keyringKey(const std::string& fresh) const {
        if (place_ == KeyPlace::File || !std::getenv("DBUS_SESSION_BUS_ADDRESS")) return {};
        GError* failure = nullptr;
        const Handle<gchar, secret_password_free> stored(
            secret_password_lookup_sync(&kSchema, nullptr, &failure, "folder", folder_.c_str(), nullptr));
        if (const Handle<GError, g_error_free> error{failure}) return {};
        if (stored) return stored.get();
        const bool saved =
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Kingdoms saved accounts",
                                       fresh.c_str(), nullptr, nullptr, "folder", folder_.c_str(), nullptr);
        return saved ? fresh : "";
    }

    std::filesystem::path file() const { return folder_ / "account.key"; }

    std::filesystem::path folder_;
    KeyPlace place_;
    Bytes key_;
};

}  // namespace

std::unique_ptr<KeyStore> makeKeyStore(const std::filesystem::path& folder, KeyPlace place) {
    return std::make_unique<SodiumKeyStore>(folder, place);
}

std::string randomToken(std::size_t bytes) {
    if (sodium_init() < 0) throw StartupError("no source of secure randomness");
    Bytes token(bytes);
    randombytes_buf(token.data(), token.size());
    return toHex(token);
}

}  // namespace kingdoms::platform
