/*
 * Builds a modal alert as a group: a dark cover that swallows touches, and on it a centred panel
 * with the two texts and a row of buttons. The layout runs from top to bottom, each part placed by
 * the measured bounds of the one above. A tap on a button removes the alert and then reports the
 * button's number.
 */
#include "engine/SystemAlert.h"

#include "engine/Stage.h"

namespace kingdoms {
namespace {

constexpr double kWidth = 300;
constexpr double kMargin = 20;
constexpr double kButtonHeight = 32;
constexpr Color kInk{242, 226, 173};
constexpr Color kGold{214, 168, 72};
constexpr ShapeStyle kPanel{.fill = {20, 48, 54}, .stroke = kGold, .strokeWidth = 1.5, .cornerRadius = 10};
constexpr ShapeStyle kButton{.fill = {140, 30, 26}, .stroke = kGold, .strokeWidth = 1, .cornerRadius = 6};
/// Where a look draws the button's face.
constexpr ShapeStyle kHitArea{.fill = kBlack.withAlpha(0)};

}  // namespace

SystemAlert::SystemAlert(Stage& stage, const std::string& title, const std::string& message,
                         const std::vector<std::string>& buttons, std::function<void(int)> onChoice)
    : Group(stage), onChoice_(std::move(onChoice)) {
    addRect(Stage::kEverywhere, {.fill = kBlack.withAlpha(120)});
    swallowTouches();

    Group* panel = addGroup();
    const double inner = kWidth - 2 * kMargin;
    const Text* heading = panel->addText(
        title, {kMargin, kMargin},
        {.size = 15, .font = Font::Bold, .color = kInk, .width = inner, .align = Align::Center});
    const Text* body = panel->addText(message, {kMargin, heading->boundsInParent().bottom() + 4},
                                      {.size = 13, .color = kInk, .width = inner, .align = Align::Center});

    const Stage::AlertLook& look = stage.alertLook();
    const double top = body->boundsInParent().bottom() + kMargin;
    // Each button takes its width plus one margin, and the last margin falls outside the row. Two
    // buttons give (260 + 20) / 2 = 140, so they are 120 wide at 20 and 160 and end at 280. The
    // maximum avoids a division by zero when there are no buttons.
    const double pitch = (inner + kMargin) / std::max<double>(1, buttons.size());
    std::vector<Rect> areas;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        areas.push_back({kMargin + i * pitch, top, pitch - kMargin, kButtonHeight});
        addButton(*panel, buttons[i], areas.back(), i + 1, look ? kHitArea : kButton);
    }
    const Size size{kWidth, top + kButtonHeight + kMargin};
    if (look) {
        Group* faces = panel->addGroup();
        look(*faces, size, areas);
        // The faces are made last, since they need the finished layout, and then go beneath the
        // texts.
        faces->toBack();
    } else {
        panel->addRect({{}, size}, kPanel)->toBack();
    }
    panel->place(Anchor::Center, kContentCenter.x, kContentCenter.y);
}

void SystemAlert::addButton(Group& panel, const std::string& caption, const Rect& area, int number,
                            const ShapeStyle& face) {
    Group* button = panel.addGroup();
    button->addRect(area, face);
    button->addText(caption, {}, {.font = Font::Bold, .color = kInk})
        ->place(Anchor::Center, area.center().x, area.center().y);
    button->onTap([this, number](const TouchEvent& /*event*/) {
        // The alert leaves the tree before the choice is reported. onChoice_ is read after that,
        // so the object has to outlive its own removal until this handler returns.
        removeSelf();
        if (onChoice_) onChoice_(number);
        return true;
    });
}

}  // namespace kingdoms
