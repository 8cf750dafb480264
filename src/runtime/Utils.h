#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Value.h"
#include "base/geometry.h"

namespace kingdoms {

class Client;
class Node;

/// The server's clock, the player's settings, and small helpers for times and texts.
class Utils {
public:
    explicit Utils(Client& client) : client_(client) {}

    /// The server's time, in seconds since 1970.
    Seconds getCurrTime() const;
    /// A time before 1970 or after the year 9999 is logged and changes nothing.
    void setCurrTime(Seconds serverTime);
    /// From the server's now to a time that it sent; negative for the past, and small enough to add to.
    Seconds secondsUntil(const Value& serverTime) const;
    /// The server's time less the device's.
    Seconds timeDifference() const { return timeDifference_; }

    /// "01:01:01"; the hours are not capped.
    static std::string formatSecond(Seconds seconds);
    /// "2026-06-10 12:00:00" in the device's time zone; the server's now by default. For a time that
    /// the server sent, pass false: it needs no offset.
    std::string secondToString(std::optional<Seconds> time = {}, bool addOffset = true) const;
    /// "9:05" in the device's time zone.
    static std::string hourAndMinute(Seconds time);

    /// Pads to `width` bytes.
    static std::string stringleftPad(const Value& value, int width, const Value& fill = " ");
    static std::string stringRightPad(const Value& value, int width, const Value& fill = " ");
    /// Every piece, empty ones included; no piece at all for an empty separator.
    static std::vector<std::string> explode(std::string_view separator, std::string_view text);
    /// Breaks lines by a byte budget, never inside a character and not inside a Latin word if it can be
    /// helped.
    static std::vector<std::string> wrappedText2(std::string_view text, double width, double fontSize);
    /// At most `count` characters.
    static std::string cutTheWord(std::string_view text, int count, bool addDots = false);
    static int wlen(std::string_view text);
    /// Drops everything from each "<" to the next ">".
    static std::string removeTags(std::string_view text);

    static bool isNumber(const Value& value) { return value.isNumber(); }
    static bool isString(const Value& value) { return value.isText(); }
    static bool isTable(const Value& value) { return value.isArray() || value.isObject(); }
    static bool isNil(const Value& value) { return value.isAbsent(); }
    static bool isBol(const Value& value) { return value.isBool(); }
    static bool isFun(const std::function<void()>& action) { return action != nullptr; }

    static std::string_view getImagePath(std::string_view path) { return path; }
    static int getNumberSign(double number) { return number < 0 ? -1 : 1; }
    /// Half the node's size, added to its position if asked.
    static Point getCenterPosition(const Node& node, bool withPosition = false);

    void setSysValue(std::string_view name, std::string_view value);
    /// Empty for a setting that was never stored.
    std::string getSysValue(std::string_view name) const;
    /// Makes the saved accounts that match the only default ones.
    void setAccountDefault(const Value& conditions);

    /// Ends a registration. Screens have `stopListening` for this.
    void removeEventListener(std::string_view name, Owner& listener) const;

    /// Looks an account up on the account service, registering it if it is unknown, and announces the
    /// outcome with `events::kGetLoginInfoDone`.
    void getLoginInfo(const std::string& passport, const std::string& password);
    /// Blocks. The service's answer, or an absent value after an alert.
    Value regist(const std::string& passport, const std::string& password);
    /// Blocks. Whether the service knows the account.
    bool checkPassport(const std::string& passport, const std::string& password);

private:
    void gotLoginInfo(const Value& answer, const std::string& passport, const std::string& password);

    Client& client_;
    Seconds timeDifference_ = 0;
};

}  // namespace kingdoms
