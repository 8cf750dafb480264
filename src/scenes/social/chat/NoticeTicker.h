#pragma once

#include <optional>
#include <string>

#include "engine/Group.h"

namespace kingdoms {

/// The band across which the server's latest notice scrolls, again and again.
class NoticeTicker : public Group {
public:
    NoticeTicker(Stage& stage, Point center);

    /// Replaces the notice. It first comes into view one period later.
    void showTheNotice(std::string text, std::optional<std::string> url);

private:
    void scroll(Millis period);
    bool handleTouch(const TouchEvent& event);

    Group* labelGroup_;
    Weak<Text> label_;
    std::optional<std::string> jumpUrl_;
    Job noticeTimer_;
    Job move_;
    bool isPressed_ = false;
};

}  // namespace kingdoms
