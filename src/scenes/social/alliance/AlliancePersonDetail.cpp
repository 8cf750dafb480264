/*
 * Draws the sheet about one person: picture and facts at the top, a well with remark and
 * contribution below, and buttons in the footer. Derived screens fill in a Sheet, pass it to
 * addSheet() and then add their own buttons.
 */
#include "scenes/social/alliance/AlliancePersonDetail.h"

#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {

using namespace allianceParts;

void AlliancePersonDetail::addSheet(const Sheet& sheet) {
    constexpr Point kPicture{88, 102};
    constexpr Rect kWell{34, 166, 412, 82};
    addFrame(sheet.title);
    ui->addImage("image/dialog/headBg.png", {.x = kPicture.x, .y = kPicture.y});
    addCityShape(libUI, ui, kPicture, sheet.user["shape"], 96);
    addFacts(sheet);

    // The well runs from y 166 to 248. Its remark sits at 188, the divider at 207 and the
    // contribution at 227, all measured from its edges or centre, so they move along with it.
    gameKit.well(ui, kWell);
    const double middle = kWell.center().x;
    addFitted(ui, {middle, kWell.y + 22, kWell.width - 24, Anchor::Center}, sheet.remark,
              {.size = 15, .font = Font::Bold, .color = LibUI::brightYellowColor});
    ui->addImage("image/alliance/divider.png", {.x = middle, .y = kWell.center().y});
    addFitted(ui, {middle, kWell.bottom() - 21, kWell.width - 24, Anchor::Center},
              _("alliance_member_label_contribution", {{"contribute", sheet.contribute.asText("0")}}),
              {.color = LibUI::goldColor});
}

void AlliancePersonDetail::addFacts(const Sheet& sheet) {
    constexpr double kColumn = 158;
    constexpr double kWidth = 288;
    const Value& user = sheet.user;
    addFitted(ui, {kColumn, 64, kWidth}, nameLine(user), kTitle);
    // An id without an entry in the table gives null. The line then stays blank, and the lines
    // below keep their fixed heights.
    if (const data::Nobility* nobility = tables.modelNobility.getInfo(user["nobilityId"])) {
        libUI.getIconSprite({.parent = ui, .x = kColumn + 10, .y = 92, .frame = nobility->icon});
        addFitted(ui, {kColumn + 26, 92, kWidth - 26}, nobility->name);
    }
    addFitted(ui, {kColumn, 117, kWidth}, _("alliance_alliance") + sheet.allianceName);
    addFitted(
        ui, {kColumn, 142, kWidth},
        _("alliance_member_Label_location", {{"cityName", tables.worldCitys.nameOf(user["cityId"])},
                                             {"districtName", data::areaOf(user["position"].asNumber())}}));
}

Button* AlliancePersonDetail::addAction(int place, std::string_view key, ButtonColor color, Action action) {
    return libUI.newButton({.parent = ui,
                            .x = 72 + 124 * place,
                            .y = kFooterY,
                            .width = 118,
                            .buttonColor = color,
                            .text = _(key),
                            .onRelease = std::move(action)});
}

}  // namespace kingdoms
