#pragma once

#include <deque>

#include "ui/Panel.h"
#include "ui/kit/Pager.h"

namespace kingdoms {

/// The prizes won so far, newest first, loaded a page at a time.
class WheelLog : public Panel {
public:
    /// How the newest prize is pointed out.
    enum class Fanfare { None, Flash, FlashAndTip };

    WheelLog(Stage& onStage, Client& of);

    /// Starts again from the first page, which this reply holds.
    void logList(const Value& reply, Fanfare fanfare = Fanfare::None);
    void reload(Fanfare fanfare) { request({.fanfare = fanfare}); }

private:
    struct Request {
        int page = 1;
        Fanfare fanfare = Fanfare::None;
    };

    void logListInfo(ListItem* row, const Value& entry, Fanfare fanfare);
    void request(const Request& wanted);
    void Listener234(const ReplyEvent& event);

    Weak<List<>> list_;
    Pager pager_{[this](int page) { request({.page = page}); }, Pager::Asks::AtEveryEndCounted};
    /// Oldest first. A reply does not name its page, and a spin may end while a page is on its way.
    std::deque<Request> awaited_;
};

}  // namespace kingdoms
