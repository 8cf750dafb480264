#pragma once

#include <string>
#include <vector>

#include "ui/Screen.h"

namespace kingdoms {

class NoticeTicker;
class ToolEquipTip;

/// The JSON of every link that a page has shown. It is never cleared, so a number keeps its meaning.
struct ChatLinks {
    std::vector<std::string> eventData;
};

/// The last lines of all channels as a web page, a field to add one, and the server's notices.
class SceneChat : public Screen {
public:
    using Screen::Screen;

    /// A `ChatLink`, if given, goes to the world channel a second later.
    void init(const std::string& link = {});

private:
    static constexpr int kWorldChannel = 2;

    void removeSelf() override;

    void addChannels();
    void addInput();
    void sendTypedLine();
    void sendSoon(std::string messages);

    void updateChat();
    void showPage();
    void shiftPage(double shift);
    bool onWebViewFormAction(const UrlEvent& event);
    void openCard(const Value& tipInfo);
    /// The page and the field float above everything, so they make way for a card or a replay.
    void cover();
    void uncover();

    void Listener224(const ReplyEvent& event);

    int channel_ = kWorldChannel;
    double shift_ = 0;
    TextInput* mInput_ = nullptr;
    NoticeTicker* ticker_ = nullptr;
    Weak<WebView> page_;
    Weak<ToolEquipTip> card_;
};

}  // namespace kingdoms
