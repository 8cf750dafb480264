#include "scenes/tasks/shop/SceneUserBoxDetail.h"

#include <algorithm>
#include <limits>

namespace kingdoms {

void SceneUserBoxDetail::init(const Value& cell) {
    boxData_ = cell;
    num_ = cell["num"].asInt();
    addSheet(cell["treasureboxInfo"], SceneBox::Shelf::Owned);
    count_ = addFact(0, "");
    showCount();
    openButton_ = libComponent.greenButton(
        {.parent = ui, .x = 346, .y = 290, .text = _("user_box_open"), .onRelease = [this] { open(); }});
    refreshOpenButton();
}

// No more boxes are asked for than the cell holds: the shop takes a while to come, and a box opened
// past the last would count the cell below zero and lead to the shop twice.
void SceneUserBoxDetail::refreshOpenButton() {
    openButton_->setEnabled(num_ - pending_ > 0);
}

void SceneUserBoxDetail::showCount() {
    count_->setText(_("box_now_number") + std::to_string(num_));
}

void SceneUserBoxDetail::open() {
    if (!boxData_.has("treasureboxId") || num_ - pending_ <= 0) return;
    ++pending_;
    refreshOpenButton();
    model.get(protocol::C_BOX_OPEN, this, &SceneUserBoxDetail::Listener2406, {{"id", boxData_["id"]}});
}

// It keeps listening (docs/architecture.md): on a slow link several boxes are being opened, each with a
// yield.
void SceneUserBoxDetail::Listener2406(const ReplyEvent& event) {
    pending_ = std::max(0, pending_ - 1);
    if (exception.throw_(event)) return refreshOpenButton();

    credit(event.value["items"].at(0));
    std::string tip = _("box_open");
    for (const Value& yield : event.value["items"].items())
        tip += yield["message"].asText() + " X " + yield["num"].asText() + "\n";
    if (num_ > 0) --num_;
    showCount();
    refreshOpenButton();
    if (num_ == 0 && !std::exchange(leaving_, true)) toShop();
    libUI.popUpTip(tip);
}

void SceneUserBoxDetail::credit(const Value& yield) {
    constexpr int kSilver = 2;
    constexpr int kGold = 7;
    const int type = yield["type"].asInt();
    if (type != kSilver && type != kGold) return;
    const char* field = type == kSilver ? "currSilver" : "goldCoin";
    constexpr double kMost = std::numeric_limits<double>::max();
    // Absurd figures would add up to infinity, which the user object, being JSON, cannot hold.
    model.getUser().set(
        field, std::clamp(model.getUser()[field].asNumber() + yield["num"].asNumber(), -kMost, kMost));
    updateUser();
}

}  // namespace kingdoms
