#include "scenes/tasks/shop/SceneUserBoxDetail.h"

namespace kingdoms {

void SceneUserBoxDetail::init(const Value& cell) {
    boxData_ = cell;
    num_ = cell["num"].asInt();
    addSheet(cell["treasureboxInfo"], SceneBox::Shelf::Owned);
    count_ = addFact(0, "");
    showCount();
    libComponent.greenButton(
        {.parent = ui, .x = 346, .y = 290, .text = _("user_box_open"), .onRelease = [this] { open(); }});
}

void SceneUserBoxDetail::showCount() {
    count_->setText(_("box_now_number") + std::to_string(num_));
}

void SceneUserBoxDetail::open() {
    if (!boxData_.has("treasureboxId")) return;
    model.get(protocol::C_BOX_OPEN, this, &SceneUserBoxDetail::Listener2406, {{"id", boxData_["id"]}});
}

// It keeps listening (docs/architecture.md): on a slow link several boxes are being opened, each with a
// yield.
void SceneUserBoxDetail::Listener2406(const ReplyEvent& event) {
    if (exception.throw_(event)) return;

    credit(event.value["items"].at(0));
    std::string tip = _("box_open");
    for (const Value& yield : event.value["items"].items())
        tip += yield["message"].asText() + " X " + yield["num"].asText() + "\n";
    --num_;
    showCount();
    if (num_ <= 0) toShop();
    libUI.popUpTip(tip);
}

void SceneUserBoxDetail::credit(const Value& yield) {
    constexpr int kSilver = 2;
    constexpr int kGold = 7;
    const int type = yield["type"].asInt();
    if (type != kSilver && type != kGold) return;
    const char* field = type == kSilver ? "currSilver" : "goldCoin";
    model.getUser().set(field, model.getUser()[field].asLong() + yield["num"].asLong());
    updateUser();
}

}  // namespace kingdoms
