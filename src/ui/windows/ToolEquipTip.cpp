#include "ui/windows/ToolEquipTip.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/numbers.h"

namespace kingdoms {
namespace {

constexpr double kTextX = 110;
constexpr double kNameWidth = 100;

}  // namespace

ToolEquipTip::ToolEquipTip(Client& of, const data::GearType& gear)
    : ToolEquipTip(of, Value{{"id", gear.id},
                             {"name", gear.name},
                             {"type", gear.type},
                             {"color", gear.color},
                             {"effectValue", gear.effectValue},
                             {"needLevel", gear.needLevel},
                             {"equipIcon", gear.equipIcon}}) {}

void ToolEquipTip::open(const Owner* owner, Action onClose) {
    onClose_ = {owner, std::move(onClose)};
    if (!layOut()) return close();

    container->setPosition(20, 100);
    container->onTouch([this](const TouchEvent&) {
        close();
        return true;
    });
    show();
}

void ToolEquipTip::close() {
    if (!container->isDisplayed()) return;
    std::exchange(onClose_, {})();
    log::info(kRemoveSelfReminder);
    container->removeSelf();
}

bool ToolEquipTip::layOut() {
    for (const char* field : {"id", "type", "color", "effectValue", "needLevel", "equipIcon"}) {
        if (!tipInfo_[field].toInt()) return false;
    }
    const auto number = [this](const char* field) { return tipInfo_[field].asInt(); };
    const data::GearType* gear = tables.gearTypes.find(number("id"));
    const data::GearColorType* quality = tables.gearColorTypes.find(number("color"));
    const data::Strengthening* step = tables.strengthening(number("type"), number("color"));
    if (!gear || !quality || !step) return false;
    if (!stage.pictures().exists(data::gearIcon(saturatingAdd(number("equipIcon"), 1)))) return false;

    addPlate("image/gear/pic.png");
    addLine(10, tipInfo_["name"].asText(), quality->color, kNameWidth);
    addLine(35, _("gear_commod_quality", {{"quality", quality->quality}}), quality->color);
    addLine(52,
            fmt::format("+{} {} {}", number("effectValue"), gear->equipBaseAttribute,
                        _("gear_armory_nextLevel", {{"upValue", step->upValue}})),
            LibUI::brightYellowColor);
    addLine(76, _("gear_commod_requireLevel", {{"needLevel", number("needLevel")}}),
            LibUI::brightYellowColor);
    libComponent.gearIcon(number("equipIcon"), number("color"), {.parent = ui, .x = 10, .y = 10, .size = 82});
    return true;
}

/// A text wider than `width` wraps.
void ToolEquipTip::addLine(double y, const std::string& text, Color color, double width) {
    libUI.newLabel({.parent = ui,
                    .x = kTextX,
                    .y = y,
                    .text = text,
                    .size = 14,
                    .textColor = color,
                    .align = Align::Left,
                    .bounds = {0, 0, width, 20}});
}

}  // namespace kingdoms
