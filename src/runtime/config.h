#pragma once

#include <string>
#include <string_view>

namespace kingdoms {

inline constexpr std::string_view GAMENAME = "tz";
inline constexpr std::string_view GAMEVERSION = "1.27";
/// 5 is Thai.
inline constexpr int LANGUAGE = 5;
inline constexpr std::string_view APPID = "example.kingdoms.th";
inline constexpr std::string_view FACEBOOK_APPID = "kingdoms-th";
inline constexpr std::string_view SINAWEIBO_APPID = "kingdoms-th";

/// The kinds of saved account. MAC is this device's guest, NORMAL has an e-mail address.
namespace USER_TYPE {
inline constexpr int MAC = 1;
inline constexpr int NORMAL = 2;
inline constexpr int FACEBOOK = 3;
inline constexpr int TWITTER = 4;
inline constexpr int SINAWEIBO = 5;
}  // namespace USER_TYPE

/// What may differ between installations. Nothing changes it once the client runs.
struct Settings {
    /// The account and advert service: scheme, host and port, without a closing slash.
    std::string SERVER = "http://127.0.0.1:8780";
    /// The host whose reachability stands for the network's.
    std::string networkCheckHost = "kingdoms.example";
    std::string socialSignInUrl = "https://kingdoms.example/social";
    /// Saved for a social account, which has no password of its own.
    std::string socialPassword = "00000";
};

}  // namespace kingdoms
