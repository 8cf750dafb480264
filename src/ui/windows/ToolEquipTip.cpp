/*
 * Shows a card for one gear type, built from a loosely typed record that is checked before a
 * single node is drawn. open() keeps the caller's action and has layOut() test the fields, look up
 * the table rows and place picture and texts. A touch on the card leads to close(), which runs the
 * action and removes the container.
 */
#include "ui/windows/ToolEquipTip.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/numbers.h"

namespace kingdoms {
namespace {

constexpr double kTextX = 110;
constexpr double kNameWidth = 100;
constexpr Point kIconCorner{10, 10};
constexpr double kIconScale = 0.86;
constexpr double kFrameSize = 82;

}  // namespace

// Packs the table row into the same kind of record that the other constructor takes, so that both
// sources pass through the checks in layOut().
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
    // A card that is already gone ignores a further close, so neither the action nor the removal
    // is repeated.
    if (!container->isDisplayed()) return;
    // The action leaves the field before it runs, so a close() made from inside it finds none to
    // call again.
    std::exchange(onClose_, {})();
    log::info(kRemoveSelfReminder);
    container->removeSelf();
}

// Returns false, with nothing drawn, when a field, a table row or the icon picture is missing.
// Each test must stay above addPlate(), or a refused record would leave a half-built card.
bool ToolEquipTip::layOut() {
    // The fields that pick a row or a picture must be whole: another has nothing to show, or no row to
    // read the card's texts from. The two figures are shown as they come, fractions included.
    for (const char* field : {"id", "type", "color", "equipIcon"}) {
        if (!tipInfo_[field].toInt()) return false;
    }
    if (!tipInfo_["effectValue"].toNumber() || !tipInfo_["needLevel"].toNumber()) return false;
    const auto number = [this](const char* field) { return tipInfo_[field].asInt(); };
    // Going through a number gives the text a number's form, whatever form the record held it in.
    const auto figure = [this](const char* field) { return Value(tipInfo_[field].asNumber()).asText(); };
    const data::GearType* gear = tables.gearTypes.find(number("id"));
    const data::GearColorType* quality = tables.gearColorTypes.find(number("color"));
    // The strengthening row hangs on type and colour together, so known values can still make a
    // pair that has no row.
    const data::Strengthening* step = tables.strengthening(number("type"), number("color"));
    if (!gear || !quality || !step) return false;
    // Pictures are numbered one above the record: equipIcon 4 shows picture 5. The addition
    // saturates, as the record may hold the largest integer, which a plain + 1 would overflow. The
    // drawing below has to use the same sum as this test.
    if (!stage.pictures().exists(data::gearIcon(saturatingAdd(number("equipIcon"), 1)))) return false;

    addPlate("image/gear/pic.png");
    addLine(10, tipInfo_["name"].asText(), quality->color, kNameWidth);
    addLine(35, _("gear_commod_quality", {{"quality", quality->quality}}), quality->color);
    // With an effectValue of 12 the line starts with "+12", followed by the attribute's name from
    // the gear row and the next level's gain from the strengthening row.
    addLine(52,
            fmt::format("+{} {} {}", figure("effectValue"), gear->equipBaseAttribute,
                        _("gear_armory_nextLevel", {{"upValue", step->upValue}})),
            LibUI::brightYellowColor);
    addLine(76, _("gear_commod_requireLevel", {{"needLevel", figure("needLevel")}}),
            LibUI::brightYellowColor);
    ui->addImage(data::gearIcon(saturatingAdd(number("equipIcon"), 1)),
                 {.x = kIconCorner.x, .y = kIconCorner.y, .point = Anchor::TopLeft})
        ->setScale(kIconScale);
    // A colour without a frame is no error: the icon then stands bare.
    if (const auto frame = data::gearFrame(number("color"))) {
        ui->addImage(*frame, {.x = kIconCorner.x,
                              .y = kIconCorner.y,
                              .point = Anchor::TopLeft,
                              .width = kFrameSize,
                              .height = kFrameSize});
    }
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
