/*
 * Builds the panel of one player's city from its record in the zone's reply. init draws the frame
 * and the actions at once and starts two requests, the second sent only when the first has
 * succeeded; the second reply brings the name, the message, the ties or the enmity, and the
 * protection timer. The buttons already work before that, so handlers that touch these late
 * widgets check them for null. The player's own city offers its message and protection, another's
 * offers mail, conquest or attack, and trade.
 */
#include "scenes/world/SceneAreaCity.h"

#include <fmt/core.h>

#include "scenes/world/Deadline.h"
#include "scenes/world/SceneArea.h"

namespace kingdoms {
namespace {

constexpr Rect kMessage{156, 84, 294, 40};
constexpr double kDetailTop = 132;
constexpr int kSubjectsTab = 2;
// A hatred row whose color is this or higher turns the owner's name red.
constexpr int kHostileColor = 3;

// These two values of `ret` in the reply to an attack get an answer of their own instead of the
// general error.
constexpr int kOrderCooling = 5;
constexpr int kNoMobility = 6;

}  // namespace

std::string SceneAreaCity::shapePicture(const Value& shape) {
    // A record without a shape gets the picture of shape 1.
    return data::cityShapePicture(shape.toInt().value_or(1));
}

void SceneAreaCity::init(int zoneId, const Value& owner, int cityId) {
    // The fields are set before addPanel, because openingArea() copies them at the moment it is
    // called; set later, the way back would lead to zone 0 of city 0.
    zoneId_ = zoneId;
    cityId_ = cityId;
    ownner_ = owner;

    addPanel(_("city_area_title"), openingArea());
    addPortrait({.scenery = "image/world/scenery_plain.png",
                 .sheet = shapePicture(owner["shape"]),
                 .scale = 0.8,
                 .countryId = owner["countryId"]});
    gameKit.well(ui, kMessage.inflated(2));
    gameKit.well(ui, {kColumn, kDetailTop, kColumnWidth, 116});
    // Only this branch makes textInput_, so on another player's city it stays null.
    if (owner["userId"].asInt(-1) == model.getUser()["id"].asInt()) {
        addOwnActions();
        addMessageField();
    } else {
        addVisitorActions();
    }
    model.get(protocol::C_WORLD_CITY, this, &SceneAreaCity::Listener916, {{"cityId", cityId}});
}

void SceneAreaCity::addOwnActions() {
    addAction("button_enter", [this] { returnToCity(); });
    addAction("button_sujects",
              [this] { libScene.changeInterface(this, navigator.cityHallUI(kSubjectsTab, openingPanel())); });
    addAction("button_immunity", [this] { confirmProtection(); });
}

void SceneAreaCity::addMessageField() {
    const auto submit = [this](const std::string& message) {
        model.get(protocol::C_CITY_CHANGE_MSG, this, &SceneAreaCity::Listener616, {{"message", message}});
    };
    textInput_ = libUI.newTextInput({.parent = ui,
                                     .x = kMessage.x,
                                     .y = kMessage.y,
                                     .width = kMessage.width,
                                     .height = kMessage.height,
                                     .root = this,
                                     .submitHandler = submit});
    // The field lies over the message text, so it stays hidden until the edit button shows it;
    // Listener616 hides it again.
    textInput_->setVisible(false);
    libComponent
        .smallIconButton(
            icon::kEdit,
            {.parent = ui, .x = 434, .y = 58, .onRelease = [this] { textInput_->setVisible(true); }})
        ->setScale(1.5);
}

void SceneAreaCity::addVisitorActions() {
    const Value user = model.getUser();
    addAction("button_mail", [this] {
        libScene.changeInterface(this,
                                 navigator.sceneComposeMail(ownner_["userName"].asText(), openingArea()));
    });

    // The country decides between the two: a fellow countryman's city can be conquered, a foreign
    // one attacked. The attack button is shown even when the levels are too far apart, but
    // disabled.
    if (ownner_["countryId"].asInt() == user["countryId"].asInt()) {
        addAction("button_conquer", [this] {
            model.get(protocol::C_CITY_CONQUER, this, &SceneAreaCity::Listener624,
                      {{"userId", ownner_["userId"]}, {"cityId", cityId_}});
        });
    } else {
        addAction("button_attack", [this] {
            confirmAttack();
        })->setEnabled(canFight(user["level"].asInt(), ownner_["level"].asInt()));
    }

    // Trade depends on the world city that the zone belongs to, not on the owner. A city id that
    // is not in the table leaves the button disabled.
    const data::WorldCity* city = tables.worldCitys.find(cityId_);
    addAction("button_trade", [this] {
        model.get(protocol::C_TRADE_SENDTRADE, this, &SceneAreaCity::Listener338,
                  {{"toUserId", ownner_["userId"]}});
    })->setEnabled(city && city->hasTrade());
}

Action SceneAreaCity::openingArea() const {
    return [&scenes = libScene, zone = zoneId_, city = cityId_] { scenes.open<SceneArea>(zone, city); };
}

// Used for the player's own city and for a fellow countryman's. Both show fealty rather than
// hatred, so hateLv, which only addHatred reads, need not be handed on.
Action SceneAreaCity::openingPanel() const {
    return [&scenes = libScene, zone = zoneId_, owner = ownner_, city = cityId_] {
        scenes.open<SceneAreaCity>(zone, owner, city);
    };
}

void SceneAreaCity::Listener916(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    model.set(event);
    // Sent from the first reply, so a failure there leaves the panel with its picture and buttons
    // but without name, message and timer.
    model.get(protocol::C_CITY_INFO, this, &SceneAreaCity::Listener626, {{"userId", ownner_["userId"]}});
}

void SceneAreaCity::Listener626(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    const Value info = event.value;
    // The heading has to exist before addHatred runs, as that may recolour it.
    nameLabel_ = addHeading(nameAndLevel(info));
    msgLabel_ = ui->addText(info["message"].asText(), kMessage.topLeft() + Point{4, 1},
                            {.size = 13, .width = kMessage.width - 8, .height = kMessage.height});
    // Editing starts from the present message instead of an empty field.
    if (textInput_) textInput_->setText(info["message"]);

    if (info["countryId"].asInt() == model.getUser()["countryId"].asInt()) {
        addFealty(info);
    } else {
        addHatred();
    }

    cooldown_ = libComponent.timerLabel({.parent = ui,
                                         .x = kPictureCaption.x - 35,
                                         .y = kPictureCaption.y - 9,
                                         .fontSize = 12,
                                         .bg = true,
                                         .name = "protection",
                                         .completeHandler = [this] { cooldown_->setVisible(false); }});
    // Has to follow the creation of the timer, since showProtection does nothing while cooldown_
    // is null.
    showProtection(info["protectTime"]);
}

void SceneAreaCity::addFealty(const Value& info) {
    constexpr double kIconColumn = 244;
    constexpr double kCell = 40;
    constexpr double kLordRow = kDetailTop + 12;
    constexpr double kSubjectRow = kDetailTop + 64;
    const auto addTown = [this](Group* parent, Point cell) {
        libUI
            .getIconSprite({.parent = parent,
                            .x = cell.x + kCell / 2,
                            .y = cell.y + kCell / 2,
                            .imgPath = shapePicture(1),
                            .columns = 1,
                            .rows = 3,
                            .name = "town"})
            ->setScale(0.3);
    };
    const auto addCaption = [this](std::string_view key, double top) {
        ui->addText(_(key), {kTextColumn + 8, top + 10}, {.color = LibUI::darkGoldColor});
    };

    const Value lord = info["laird"];
    addCaption("city_area_overload", kLordRow);
    // The laird may come as text or as another kind of value; in either form a town is drawn only
    // if it is not empty.
    if (lord.isText() ? !lord.asText().empty() : !lord.empty()) addTown(ui, {kIconColumn, kLordRow});

    addCaption("city_area_subjects", kSubjectRow);
    constexpr int kSubjectsPerRow = 5;
    const std::vector<Value> subjects = info["subjects"].items();
    // Rounds up to whole rows: 6 subjects give (6 + 4) / 5 = 2 rows and a height of 80. No
    // subjects give 0 rows, which the list's height raises to one row of 40.
    const auto rows = static_cast<double>((subjects.size() + kSubjectsPerRow - 1) / kSubjectsPerRow);
    // The renderer holds its own copy of addTown, so it does not depend on this function still
    // running. Inside a cell the position is relative, hence the empty point, and each subject
    // gets the same picture whatever its record says.
    libUI.newList({.parent = ui,
                   .x = kIconColumn,
                   .y = kSubjectRow,
                   .width = kSubjectsPerRow * kCell,
                   .height = std::max(1.0, rows) * kCell,
                   .cellWidth = kCell,
                   .cellHeight = kCell,
                   .columns = kSubjectsPerRow,
                   .data = subjects,
                   .renderer = [addTown](ListItem* cell, const Value&) { addTown(cell, {}); }});
}

void SceneAreaCity::addHatred() {
    // A level is looked up under the id one above it: level 3 finds row 4, and an unset level
    // counts as 0 and finds row 1. An id without a row falls back to row 1; if that is absent too,
    // nothing is drawn.
    const data::HatredType* hatred = tables.hatredTypes.find(std::int64_t{hateLv.value_or(0)} + 1);
    if (!hatred) hatred = tables.hatredTypes.find(1);
    if (!hatred) return;

    if (hatred->color >= kHostileColor) nameLabel_->setTextColor(LibUI::redColor);
    libComponent.iconLabel({.parent = ui,
                            .x = kTextColumn + 2,
                            .y = kDetailTop + 12,
                            .frame = icon::kAttack,
                            .text = _("city_area_hatred", {{"name", hatred->name}}),
                            .textColor = LibUI::brightYellowColor,
                            .offset = 4});
}

void SceneAreaCity::showProtection(const Value& protectTime) {
    // The immunity button works from the start, so its reply can come before Listener626 has made
    // the timer. In that case the time is only kept in the model.
    if (!cooldown_) return;
    const Seconds left = Deadline(protectTime).remaining(utils.getCurrTime());
    cooldown_->setVisible(left > 0);
    cooldown_->reset(left);
}

void SceneAreaCity::Listener616(const ReplyEvent& event) {
    stopListening(event);
    // Hidden before the error check, so the field closes on a failure too, while the shown message
    // changes only on success.
    textInput_->setVisible(false);
    if (exception.throw_(event)) return;
    // The new text is taken from the field, not from the reply. The label is still null if the
    // message was sent before the owner's info came.
    if (msgLabel_) msgLabel_->setText(textInput_->getText());
}

void SceneAreaCity::confirmProtection() {
    constexpr std::array kDefaultPrices{100, 400};
    constexpr int kLastWording = 3;
    const int times = model.getUserExtend()["protectTimes"].asInt();

    double price = kDefaultPrices.front();
    // Only counts 1 and 2 look up a price and check the player's gold: 2 takes the second row, or
    // 400 if the table has fewer than two. With other counts the first default goes to the text
    // unchecked.
    if (times == 1 || times == 2) {
        const std::vector<data::PriceRow> rows = model.getConsumeData(data::staticInfo::ID_APPLY_PROTECT);
        price = times <= std::ssize(rows) ? rows[times - 1].price : kDefaultPrices[times - 1];
        if (model.checkLackingGold(price)) return;
    }
    // Counts beyond the last wording keep it: a key of their own has no text, and the gold confirm would
    // ask without saying what for.
    const std::string key = fmt::format("city_area_immunity_confirm_{}", std::clamp(times, 0, kLastWording));
    libUI.newConfirm(this, _(key, {{"gold", price}}), [this] {
        model.get(protocol::C_CITY_IMMUNITY, this, &SceneAreaCity::Listener620,
                  {{"cityId", cityId_}, {"zoneId", zoneId_}});
    });
}

void SceneAreaCity::Listener620(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    const Value protectTime = event.value["cityUser"]["protectTime"];
    // Kept in the user's record as well, because confirmAttack reads it there to decide whether to
    // ask first.
    model.getUserObject().set("protectTime", protectTime);
    showProtection(protectTime);
}

void SceneAreaCity::confirmAttack() {
    const auto attack = [this] {
        model.get(protocol::C_CITY_ATTACK, this, &SceneAreaCity::Listener618,
                  {{"userId", ownner_["userId"]}});
    };
    // A successful attack ends the player's own protection, as Listener618 erases it, so a player
    // who still has some is asked first. Without any left the attack goes out at once.
    if (utils.secondsUntil(model.getUserObject()["protectTime"]) <= 0) return attack();
    libUI.newConfirm(this, _("protectTime_type"), attack);
}

void SceneAreaCity::Listener618(const ReplyEvent& event) {
    stopListening(event);
    const int ret = event.value["ret"].asInt();
    // Both codes are tested before the general error check, so that the player is offered a way
    // on. The second applies only when the player's mobility is 0; with some left, it goes on to
    // the general check.
    if (ret == kOrderCooling)
        return libComponent.quickFinish(this, model.getCooldownTime(data::COOLDOWN_ORDER));
    if (ret == kNoMobility && model.getUser()["currMobility"].asInt() == 0)
        return libComponent.buyMobility(this);
    if (exception.throw_(event)) return;

    // Erased only after the error check, so a refused attack leaves the protection as it was.
    model.getUserObject().erase("protectTime");
    libScene.changeInterface(this, navigator.sceneSinglePVE(event.value["report"].asText(), openingArea()));
}

void SceneAreaCity::Listener624(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // openingPanel() is called now, while the panel's fields can still be read. The action holds
    // its result and the client, not the panel, which has been replaced by the time the battle
    // ends.
    const auto onReturn = [&app = client, reopen = openingPanel()] {
        app.initMusic();
        reopen();
    };
    libScene.changeInterface(this, navigator.sceneSinglePVE(event.value["report"].asText(), onReturn));
}

void SceneAreaCity::Listener338(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    const Value name = event.value["user"]["name"];
    const Value silver = event.value["userCaravan"]["silver"];
    const Value share = event.value["contributeSilver"];
    // A share of 0 or less gives the tip that names the silver alone; a share of 20 gives the one
    // that names both amounts.
    libUI.popUpTip(share.asNumber() <= 0 ? _("city_area_trade_pop", {{"name", name}, {"num", silver}})
                                         : _("city_area_trade_alliance_pop",
                                             {{"name", name}, {"num1", silver}, {"num2", share}}));
}

}  // namespace kingdoms
