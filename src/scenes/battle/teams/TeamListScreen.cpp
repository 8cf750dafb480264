/*
 * Draws a list of teams and handles joining one. A subclass passes its rows to showTeams, which
 * builds a new list whose renderer adds a heading, the entry conditions and a join button to a
 * cell. The button sends the team's id, and the answer goes first to the subclass's offerRemedy
 * and then, if that declines, to the general error handling.
 */
#include "scenes/battle/teams/TeamListScreen.h"

#include <fmt/core.h>

namespace kingdoms {
namespace {

constexpr std::size_t kRowsInView = 4;
constexpr Size kRow{415, 50};
constexpr double kTextColumn = 14;
constexpr double kTextWidth = 306;
constexpr Color kConditionColor{255, 240, 208};

}  // namespace

void TeamListScreen::showTeams(std::vector<Row> rows) {
    // The old list goes first, or the new one would be drawn on top of it.
    removeNode(teamslist_);
    // Short lists are padded to four rows: two teams leave two blank ones. Four cells of 45 with
    // three gaps of 5 take 195 of the 200 in height.
    teamslist_ = libUI.newList<Row>({
        .parent = ui,
        .x = 32.5,
        .y = 48,
        .width = 420,
        .height = 200,
        .cellWidth = 420,
        .cellHeight = 45,
        .gapY = 5,
        .data = padded(std::move(rows), kRowsInView),
        .renderer = [this](ListItem* cell, const Row& row) { teamsRenderer(cell, row); },
    });
}

void TeamListScreen::teamsRenderer(ListItem* cell, const Row& row) {
    gameKit.well(cell, {{}, kRow})->setName("teamRow");
    cell->addImage("image/battlefield/rendererBg.png", {.x = kRow.width / 2, .y = kRow.height / 2});
    // A padding row has no team, so it keeps the empty box and gets neither text nor button.
    if (!row.team.isObject()) return;

    cell->addText(row.heading, {kTextColumn, 4}, {.font = Font::Bold, .color = LibUI::brightYellowColor})
        ->shrinkToWidth(kTextWidth);
    cell->addText(whoMayJoin(row.team), {kTextColumn, 24}, {.color = kConditionColor})
        ->shrinkToWidth(kTextWidth);
    // The caption gives members against the limit, such as 3/5. The handler holds its own copy of
    // the team id because the row is a reference that need not last until the release.
    libComponent.blueSmallButton(
        {.parent = cell,
         .x = kRow.width - 32,
         .y = kRow.height / 2,
         .width = 45,
         .height = 35,
         .text = fmt::format("{}/{}", row.team["members"].size(), row.maxMember),
         .name = "joinButton",
         .onRelease = [this, id = row.team["id"]] {
             model.get(protocol::C_BATTLE_JOIN_TEAM, this, &TeamListScreen::Listener410, {{"teamId", id}});
         }});
}

std::string TeamListScreen::whoMayJoin(const Value& team) const {
    // A country id of 0 stands for no country; then, as with an id missing from the table, the
    // country part of the text stays empty.
    const data::Country* country =
        team["countryId"].asInt() != 0 ? tables.countrys.find(team["countryId"]) : nullptr;
    const std::string alliance = team["allianceName"].asText();
    return _("battle_join_may", {{"userLevel", team["userLevel"].asInt()},
                                 {"userCountry", country ? country->name + "," : ""},
                                 {"userAlliance", alliance.empty() ? "" : "【" + alliance + "】"}});
}

void TeamListScreen::Listener410(const ReplyEvent& event) {
    stopListening(event);
    if (!offerRemedy(event.value["ret"].asInt())) exception.throw_(event);
}

}  // namespace kingdoms
