#pragma once

#include "ui/Panel.h"

namespace kingdoms {

/// The prizes won so far, newest first, loaded a page at a time.
class WheelLog : public Panel {
public:
    /// How the newest prize is pointed out.
    enum class Fanfare { None, Flash, FlashAndTip };

    using Panel::Panel;

    /// Starts again from the first page, which this reply holds.
    void logList(const Value& reply, Fanfare fanfare = Fanfare::None);
    void reload(Fanfare fanfare);

private:
    void logListInfo(ListItem* row, const Value& entry, Fanfare fanfare);
    void nextPage(int pageSum);
    void request(int page, std::function<void(const Value& reply)> show);

    Weak<List<>> list_;
    int nowPage_ = 1;
    bool isLoading_ = false;
};

}  // namespace kingdoms
