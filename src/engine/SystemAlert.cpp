#include "engine/SystemAlert.h"

#include "engine/Stage.h"

namespace kingdoms {
namespace {

constexpr double kWidth = 260;
constexpr double kMargin = 12;
constexpr double kButtonHeight = 32;
constexpr Color kInk{242, 226, 173};
constexpr Color kGold{214, 168, 72};
constexpr ShapeStyle kPanel{.fill = {20, 48, 54}, .stroke = kGold, .strokeWidth = 1.5, .cornerRadius = 10};
constexpr ShapeStyle kButton{.fill = {140, 30, 26}, .stroke = kGold, .strokeWidth = 1, .cornerRadius = 6};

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

    const double top = body->boundsInParent().bottom() + kMargin;
    const double pitch = (inner + kMargin) / std::max<double>(1, buttons.size());
    for (int i = 0; i < std::ssize(buttons); ++i) {
        addButton(*panel, buttons[i], {kMargin + i * pitch, top, pitch - kMargin, kButtonHeight}, i + 1);
    }
    panel->addRect({0, 0, kWidth, top + kButtonHeight + kMargin}, kPanel)->toBack();
    panel->place(Anchor::Center, kContentCenter.x, kContentCenter.y);
}

void SystemAlert::addButton(Group& panel, const std::string& caption, const Rect& area, int number) {
    Group* button = panel.addGroup();
    button->addRect(area, kButton);
    button->addText(caption, {}, {.font = Font::Bold, .color = kInk})
        ->place(Anchor::Center, area.center().x, area.center().y);
    button->onTap([this, number](const TouchEvent& /*event*/) {
        removeSelf();
        if (onChoice_) onChoice_(number);
        return true;
    });
}

}  // namespace kingdoms
