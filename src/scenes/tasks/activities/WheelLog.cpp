/*
 * Shows the log of prizes as a scrolling list and fetches its pages. Each request is noted in
 * awaited_ before it is sent, and Listener234 pairs the oldest note with the next reply. Page 1
 * rebuilds the list through logList(), while later pages are appended if they are the one the
 * pager expects.
 */
#include "scenes/tasks/activities/WheelLog.h"

#include "scenes/tasks/activities/wheelRewards.h"

namespace kingdoms {
namespace {

constexpr Rect kListArea{20, 54, 125, 200};
constexpr double kRowHeight = 40;
// Six rows of 40 make 240 units, more than the list's height of 200, so even a padded first page
// can be scrolled.
constexpr std::size_t kPageSize = 6;

/// "12:34:56" of "2026-06-10 12:34:56".
std::string timeOfDay(const std::string& useTime) {
    // The date and the space after it. A shorter text is cut at its own end, giving an empty
    // string, because substr() throws for a start beyond the end.
    constexpr std::size_t kDateLength = 11;
    return useTime.substr(std::min(kDateLength, useTime.size()), 9);
}

}  // namespace

WheelLog::WheelLog(Stage& onStage, Client& of) : Panel(onStage, of) {
    // A new connection owes none of the old one's pages.
    stage().bus().listen(events::kGameLogin, *this, [this](const Event&) {
        // A note left here would be paired with the new connection's first reply and shift every
        // later pair.
        awaited_.clear();
        pager_.failed();
    });
}

void WheelLog::logList(const Value& reply, Fanfare fanfare) {
    removeNode(list_);
    pager_.arrived(1, reply["pageSum"].asInt());
    list_ = libUI.newList({
        .parent = this,
        .x = kListArea.x,
        .y = kListArea.y,
        .width = kListArea.width,
        .height = kListArea.height,
        .cellWidth = kListArea.width,
        .cellHeight = kRowHeight,
        .data = padded(reply["log"].items(), kPageSize),
        .renderer =
            [this, fanfare](ListItem* row, const Value& entry) {
                // Row indices start at 1, so only the newest prize is pointed out.
                logListInfo(row, entry, row->index() == 1 ? fanfare : Fanfare::None);
            },
        .scrollerChange = pager_.scrollerChange(),
    });
}

void WheelLog::logListInfo(ListItem* row, const Value& entry, Fanfare fanfare) {
    row->addRect({0, 0, kListArea.width, kRowHeight}, {});
    row->addImage("image/turntable/line.png", {.y = kRowHeight, .point = Anchor::BottomLeft});
    // A padding row has no entry and shows just its line.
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

void WheelLog::request(const Request& wanted) {
    awaited_.push_back(wanted);
    model.get(protocol::C_TURNTABLE_PAGEINFO, this, &WheelLog::Listener234, {{"page", wanted.page}});
}

void WheelLog::Listener234(const ReplyEvent& event) {
    if (awaited_.empty()) return;
    const Request asked = awaited_.front();
    // Taken off before the error check, since a refusal also answers its request.
    awaited_.pop_front();
    model.set(event);
    if (exception.throw_(event)) return pager_.failed();
    if (asked.page == 1) return logList(event.value, asked.fanfare);
    // The log may have started again since this page was asked for.
    if (asked.page != pager_.page() + 1) return;
    pager_.arrived(asked.page, event.value["pageSum"].asInt());
    list_->addItems(padded(event.value["log"].items(), kPageSize));
}

}  // namespace kingdoms
