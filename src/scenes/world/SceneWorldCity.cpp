/*
 * Shows one world city and offers entering, moving to, investing in and invading it. The panel is
 * built with empty facts, and a detail request goes out; its reply fills the facts and decides
 * which actions are open. Move and invade send their own requests, invest opens a window, and
 * entering swaps this screen for the city's area. The reply also stores the city id and prosperity
 * that these later steps read, so the buttons are not added until it has arrived.
 */
#include "scenes/world/SceneWorldCity.h"

#include "runtime/I18n.h"
#include "runtime/Tutorial.h"
#include "scenes/world/SceneArea.h"
#include "scenes/world/SceneWorld.h"
#include "scenes/world/SceneWorldCityInvest.h"

namespace kingdoms {
namespace {

constexpr double kActionWidth = 85;

}  // namespace

void SceneWorldCity::init(const Value& city, const data::WorldCity& cityType) {
    city_ = city;
    // Kept as a pointer, not a copy: replies and button actions read it long after init returns,
    // so the record must outlive this screen.
    cityType_ = &cityType;

    addPanel(_("world_city_title"), [this] { SceneWorld::reopen(libScene); });
    addPortrait({.scenery = "image/world/scenery_plain.png",
                 .sheet = cityType.picture(),
                 .scale = 1.3,
                 .countryId = city["countryId"]});
    addHeading(_("world_city_name", {{"name", cityType.name}, {"level", cityType.userLevel}}));
    // The caption depends on a translation existing: type 3 looks up "world_city_type_3", and
    // without that text no plate is drawn.
    if (const std::string kind = "world_city_type_" + city["type"].asText(); client.i18n.has(kind)) {
        gameKit.namePlate({.parent = ui,
                           .x = kPictureCaption.x,
                           .y = kPictureCaption.y,
                           .text = _(kind),
                           .size = 12,
                           .textColor = LibUI::goldColor});
    }

    // Two facts share a row. Each gives up 2 of its half, and the second is aligned to the right
    // edge, which leaves a gap of 4 between them.
    constexpr Size kFact{kColumnWidth / 2 - 2, kRowHeight};
    constexpr double kSecondColumn = kColumn + kColumnWidth - kFact.width;
    prosperity_ = addFact({{kColumn, kFirstRow}, kFact}, icon::kTax);
    allegiance_ = addFact({{kSecondColumn, kFirstRow}, kFact}, icon::kDefence);
    reserves_ = addFact({{kColumn, kFirstRow + kRowPitch}, kFact}, icon::kTroops);
    price_ = addFact({{kSecondColumn, kFirstRow + kRowPitch}, kFact}, icon::kSilver);
    gameKit.well(ui, {kColumn, 154, kColumnWidth, 94});
    desc_ =
        ui->addText({}, {kTextColumn + 3, 161},
                    {.size = 12, .font = Font::Bold, .color = LibUI::goldColor, .width = 286, .height = 56});

    model.get(protocol::C_WORLD_CITY, this, &SceneWorldCity::Listener916, {{"cityId", city["id"]}});
}

void SceneWorldCity::Listener916(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    model.set(event);

    const Value detail = event.value["city"];
    // Without a usable id in the reply, the city type's own id stands in, so the later requests
    // still name a city.
    cityId_ = detail["cityId"].toInt().value_or(cityType_->id);
    // The investment window gets a copy of city_ and works out its prices from this value.
    city_.set("thrive", detail["thrive"]);
    prosperity_->setText(_("world_prosperity", {{"thrive", detail["thrive"]}}));
    // The reply counts in hundredths: a currOccupancy of 2550 is shown as 25.5.
    allegiance_->setText(
        _("world_allegiance", {{"currOccupancy", detail["currOccupancy"].asNumber() / 100}}));
    reserves_->setText(_("world_reserves", {{"price", cityType_->fightDeplete}}));
    price_->setText(_("world_price", {{"price", detail["price"]}}));
    desc_->setText(city_["desc"].asText());
    addActions(detail);
}

void SceneWorldCity::addActions(const Value& detail) {
    // A forbidden action keeps its caption but is passed on empty, so its request cannot be sent.
    const auto add = [this](std::string_view captionKey, bool isAllowed, const Action& action) {
        addAction(captionKey, isAllowed ? action : Action(), {.width = kActionWidth});
    };
    // toInt() gives an optional, so a missing flag does not equal 0 and counts as a refusal. With
    // gray 0 and migrateError 3, moving is barred while invading stays open.
    const bool mayAct = detail["gray"].toInt() == 0;

    // Captures the scene library and not this screen, because the action runs from the area, after
    // this screen has been replaced.
    add("button_enter", true, [this] { openArea([&scenes = libScene] { SceneWorld::reopen(scenes); }); });
    add("button_move", mayAct && detail["migrateError"].toInt() == 0, [this] {
        model.get(protocol::C_WORLD_MIGRATE, this, &SceneWorldCity::Listener904, {{"cityId", cityId_}});
    });
    add("button_invest", mayAct && detail["investError"].toInt() == 0, [this] {
        libUI.openWindow<SceneWorldCityInvest>(_("world_city_invest_title", {{"name", cityType_->name}}),
                                               cityId_, city_);
    });
    add("button_invade", mayAct, [this] {
        model.get(protocol::C_WORLD_REGIONTEAM, this, &SceneWorldCity::Listener920, {{"cityId", cityId_}});
    });
    if (mayAct) addMoveCountdown();
}

void SceneWorldCity::addMoveCountdown() {
    const auto cooldown = model.getCooldownTime(data::COOLDOWN_MIGRATE);
    if (!cooldown || cooldown->getDiffTime() <= 0) return;
    libComponent.timerLabel({.parent = ui,
                             .x = kTextColumn + 2,
                             .y = 224,
                             .timestamp = cooldown->getDiffTime(),
                             .fontSize = 12,
                             .textColor = cooldown->getColor(),
                             .hidden = true,
                             .name = "moveCountdown"});
}

void SceneWorldCity::openArea(Action onReturn) {
    auto* area = libScene.make<SceneArea>();
    area->fun = std::move(onReturn);
    area->init(cityType_->firstPlayerZone(), cityId_);
    libScene.changeInterface(this, area);
}

void SceneWorldCity::Listener904(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // The tutorial takes the moved user from the reply before the area opens. No return action is
    // passed, unlike when the city is merely entered.
    client.state<Tutorial>().moveCity(event.value["user"]);
    openArea({});
}

void SceneWorldCity::Listener920(const ReplyEvent& event) {
    stopListening(event);
    exception.throw_(event);
}

}  // namespace kingdoms
