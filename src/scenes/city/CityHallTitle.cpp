/*
 * Looks up the player's title and the one after it, lays out the daily salary with its collect
 * button, and then asks the server for the player's rank. The lines on title, rank and repute wait
 * for that reply, since the rank comes with it; the rest of their content is taken from the rows
 * found at the start and from the user in the model.
 */
#include "scenes/city/CityHallTitle.h"

namespace kingdoms {
namespace {

constexpr double kTextColumn = 190;
constexpr double kFirstLine = 66;
constexpr double kLinePitch = 28;
constexpr double kSalaryRow = 224;

}  // namespace

void CityHallTitle::initTitle() {
    // If the table has no row for the id, both members keep their default rows and the panel is
    // still drawn from them.
    if (const data::Nobility* row = tables.modelNobility.getInfo(model.getUser()["nobilityId"])) {
        nobility_ = *row;
        nextNobility_ = tables.modelNobility.next(*row);
    }

    addImage("image/city/title.png", {.x = 104, .y = 122});
    libComponent.contentBgContainer({.parent = this, .x = 240, .y = kSalaryRow, .width = 428, .height = 54});
    addText(_("city_daily_salary"), {44, kSalaryRow - 10},
            {.size = 15, .font = Font::Bold, .color = LibUI::darkGoldColor});
    libComponent.iconLabel({.parent = this,
                            .x = kTextColumn,
                            .y = kSalaryRow - 10,
                            .frame = icon::kSilver,
                            .text = nobility_.salary,
                            .offset = 2});
    libComponent.defaultButton(
        {.parent = this, .x = 396, .y = kSalaryRow, .text = _("button_receive"), .onRelease = [this] {
             model.get(protocol::C_TITLE_COLLECTSALARY, this, &CityHallTitle::Listener322);
         }});

    model.get(protocol::C_TITLE_GETNOBILITYINFO, this, &CityHallTitle::Listener318);
    hall_.waitFor(protocol::S_TITLE_GETNOBILITYINFO);
}

void CityHallTitle::Listener318(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    double y = kFirstLine;
    // Captures y by reference and moves it on after drawing, so the order of the calls is the
    // order on screen: the four lines land at 66, 94, 122 and 150.
    const auto addLine = [&](int iconFrame, const std::string& text, Color color) {
        libComponent.iconLabel({.parent = this,
                                .x = kTextColumn,
                                .y = y,
                                .frame = iconFrame,
                                .text = text,
                                .textColor = color,
                                .offset = 3});
        y += kLinePitch;
    };
    addLine(nobility_.icon, _("city_currNobility", {{"currNobility", nobility_.name}}), LibUI::goldColor);
    addLine(icon::kGrade, _("city_currRank", {{"rank", event.value["rank"]}}), LibUI::brightYellowColor);
    addLine(icon::kPrestige, _("city_currRepute", {{"currRepute", model.getUser()["repute"]}}),
            LibUI::brightYellowColor);
    // The goal is the repute of the next title, shown with that title's icon.
    addLine(nextNobility_.icon, _("city_currMaxRepute", {{"maxRepute", nextNobility_.repute}}),
            LibUI::brightYellowColor);
}

void CityHallTitle::Listener322(const ReplyEvent& event) {
    stopListening(event);
    if (!exception.throw_(event)) hall_.refreshTopBar();
}

}  // namespace kingdoms
