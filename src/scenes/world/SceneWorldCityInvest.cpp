/*
 * Offers the investment sums as a selectable list and sends the chosen one to the server. The
 * cells work out price and gain from the player's level and the prosperity in the city record, so
 * that record must be complete before the window opens. A successful reply closes the window and
 * reopens the world map, while an error leaves it open.
 */
#include "scenes/world/SceneWorldCityInvest.h"

#include "scenes/world/SceneWorld.h"

namespace kingdoms {
namespace {

constexpr Size kCell{130, 150};
constexpr double kButtonRow = 208;

}  // namespace

void SceneWorldCityInvest::init() {
    const List<int>* options = libUI.newList<int>({
        .parent = ui,
        .x = 3,
        .y = 36,
        .width = 416,
        .height = kCell.height,
        .cellWidth = kCell.width,
        .cellHeight = kCell.height,
        .columns = 3,
        .gapX = 12,
        .data = {data::kInvestments.begin(), data::kInvestments.end()},
        .selectable = true,
        .renderer = [this](ListItem* cell, int prestige) { renderOption(cell, prestige); },
    });
    libComponent.okButton({.parent = ui, .x = 165, .y = kButtonRow, .onRelease = [this, options] {
                               // The request carries the position of the chosen cell, not its
                               // prestige. Reordering data::kInvestments would therefore change
                               // what a given choice means to the server.
                               model.get(protocol::C_WORLD_INVEST, this, &SceneWorldCityInvest::Listener908,
                                         {{"cityId", cityId_}, {"thrive", options->selectedItem()->index()}});
                           }});
    libComponent.cancelButton({.parent = ui, .x = 255, .y = kButtonRow, .onRelease = [this] { close(); }});

    const auto cooldown = model.getCooldownTime(data::COOLDOWN_INVEST);
    // A cooldown that is absent or has run out gets no timer.
    if (cooldown && cooldown->getDiffTime() > 0) {
        libComponent.timerLabel({.parent = ui,
                                 .x = 12,
                                 .y = 12,
                                 .timestamp = cooldown->getDiffTime(),
                                 .fontSize = 14,
                                 .textColor = cooldown->getColor(),
                                 .hidden = true,
                                 .name = "investCountdown"});
    }
    libComponent.silverBar({.parent = ui, .x = 312, .y = 13, .user = model.getUser()});
}

void SceneWorldCityInvest::renderOption(ListItem* cell, int prestige) {
    cell->addImage("image/world/invest_default.png", {.point = Anchor::TopLeft});
    cell->addSelectedObject(cell->addImage("image/world/invest_select.png", {.point = Anchor::TopLeft}));

    const auto addCaption = [&](std::string_view key, double y) {
        cell->addText(_(key), {}, {.font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack})
            ->place(Anchor::Center, kCell.width / 2, y);
    };
    // The icon is centred near the left edge and the text starts at 32. Its width is limited to
    // 130 - 40 = 90, so long amounts shrink and end by 122, inside the cell.
    const auto addAmount = [&](int iconFrame, const Value& text, double y, double size) {
        libUI.getIconSprite({.parent = cell, .x = 18, .y = y, .frame = iconFrame});
        Text* amount = cell->addText(text.asText(), {}, {.size = size});
        amount->place(Anchor::CenterLeft, 32, y);
        amount->shrinkToWidth(kCell.width - 40);
    };
    // The gain grows with the player's level: prestige 10 at level 30 gives 2 * 10 * 30 = 600.
    // Starting from 2.0 keeps the whole product in floating point, so it cannot overflow an int.
    const double repute = 2.0 * prestige * model.getUser()["level"].asInt();
    addCaption("button_invest", 17);
    // The price depends on the city's current prosperity as well as on the option.
    addAmount(icon::kSilver, data::investmentSilver(city_["thrive"].asInt(), prestige), 50, 18);
    addCaption("world_city_gain", 82);
    addAmount(icon::kPrestige, _("world_repute", {{"num", repute}}), 107, 12);
    addAmount(icon::kTax, _("world_prosperity", {{"thrive", prestige}}), 131, 12);
}

void SceneWorldCityInvest::Listener908(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    close();
    SceneWorld::reopen(libScene);
}

}  // namespace kingdoms
