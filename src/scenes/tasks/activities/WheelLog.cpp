#include "scenes/tasks/activities/WheelLog.h"

#include "scenes/tasks/activities/wheelRewards.h"

namespace kingdoms {
namespace {

constexpr Rect kListArea{20, 54, 125, 200};
constexpr double kRowHeight = 40;

Value::Array pageOf(const Value& reply) {
    constexpr std::size_t kPageSize = 6;
    Value::Array entries = reply["log"].items();
    entries.resize(std::max(entries.size(), kPageSize));
    return entries;
}

/// "12:34:56" of "2026-06-10 12:34:56".
std::string timeOfDay(const std::string& useTime) {
    constexpr std::size_t kDateLength = 11;
    return useTime.substr(std::min(kDateLength, useTime.size()), 9);
}

}  // namespace

void WheelLog::logList(const Value& reply, Fanfare fanfare) {
    removeNode(list_);
    nowPage_ = 1;
    list_ = libUI.newList({
        .parent = this,
        .x = kListArea.x,
        .y = kListArea.y,
        .width = kListArea.width,
        .height = kListArea.height,
        .cellWidth = kListArea.width,
        .cellHeight = kRowHeight,
        .data = pageOf(reply),
        .renderer =
            [this, fanfare](ListItem* row, const Value& entry) {
                logListInfo(row, entry, row->index() == 1 ? fanfare : Fanfare::None);
            },
        .scrollerChange =
            [this, pageSum = reply["pageSum"].asInt()](const ScrollEvent& scroll) {
                if (scroll.isAtEnd()) nextPage(pageSum);
            },
    });
}

void WheelLog::logListInfo(ListItem* row, const Value& entry, Fanfare fanfare) {
    row->addRect({0, 0, kListArea.width, kRowHeight}, {});
    row->addImage("image/turntable/line.png", {.y = kRowHeight, .point = Anchor::BottomLeft});
    if (!entry.isObject()) return;

    const WheelReward* reward = wheelReward(entry["typeId"]);
    if (reward) libUI.getIconSprite({.parent = row, .x = 13, .y = kRowHeight / 2, .frame = reward->icon});
    row->addText(timeOfDay(entry["useTime"].asText()), {28, 3}, {.size = 11, .color = LibUI::greenColor});
    row->addText(_("turntable_get"), {80, 3}, {.size = 11, .color = LibUI::darkGoldColor});

    const std::string prize = entry["num"].asText() + (reward ? _(reward->nameKey) : "");
    FlashText* label = libUI.flashText(
        {.parent = row, .x = 28, .y = 19, .text = prize, .size = 12, .bounds = {0, 0, 97, 10}});
    if (fanfare != Fanfare::None) label->startFlash();
    if (fanfare == Fanfare::FlashAndTip) libUI.popUpTip(prize);
}

void WheelLog::reload(Fanfare fanfare) {
    request(1, [this, fanfare](const Value& reply) { logList(reply, fanfare); });
}

void WheelLog::nextPage(int pageSum) {
    if (isLoading_ || nowPage_ >= pageSum) return;
    request(nowPage_ + 1, [this](const Value& reply) {
        ++nowPage_;
        list_->addItems(pageOf(reply));
    });
}

void WheelLog::request(int page, std::function<void(const Value&)> show) {
    isLoading_ = true;
    const auto Listener234 = [this, show = std::move(show)](const ReplyEvent& event) {
        stopListening(event);
        isLoading_ = false;
        model.set(event);
        if (!exception.throw_(event)) show(event.value);
    };
    model.get(protocol::C_TURNTABLE_PAGEINFO, this, Listener234, {{"page", page}});
}

}  // namespace kingdoms
