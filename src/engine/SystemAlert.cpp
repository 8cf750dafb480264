#include "engine/SystemAlert.h"

#include "engine/Stage.h"

namespace kingdoms {
namespace {

constexpr double kWidth = 260;
constexpr double kMargin = 12;
constexpr double kButtonHeight = 32;
constexpr Color kInk{32, 34, 40};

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
    panel
        ->addRect({0, 0, kWidth, top + kButtonHeight + kMargin},
                  {.fill = {240, 240, 244}, .cornerRadius = 10})
        ->toBack();
    panel->place(Anchor::Center, kContentCenter.x, kContentCenter.y);
}

void SystemAlert::addButton(Group& panel, const std::string& caption, const Rect& area, int number) {
    Group* button = panel.addGroup();
    button->addRect(area, {.fill = {52, 110, 200}, .cornerRadius = 6});
    button->addText(caption, {}, {.font = Font::Bold})
        ->place(Anchor::Center, area.center().x, area.center().y);
    button->onTap([this, number](const TouchEvent& /*event*/) {
        removeSelf();
        if (onChoice_) onChoice_(number);
        return true;
    });
}

}  // namespace kingdoms
