/*
 * Lists the cities to which the player may move and carries out the move. init() draws the frame,
 * the cooldown and a cancel button, then asks the server for the cities; the list and the OK
 * button appear only when Listener928 has the answer. OK sends the selected city through
 * migrate(), and Listener904 hands the returned user to Tutorial and opens the world.
 */
#include "scenes/city/SceneMigrateList.h"

#include "runtime/Tutorial.h"

namespace kingdoms {
namespace {

// Five rows of 40 with four gaps of 2 come to 208, the height given to the list in Listener928.
constexpr std::size_t kRowsInView = 5;
constexpr Size kRow{424, 40};
constexpr double kButtonRow = 294;

}  // namespace

void SceneMigrateList::init() {
    addFrame(_("migrate_title"));
    addCooldown();
    libComponent.cancelButton({.parent = ui, .x = 429, .y = kButtonRow, .onRelease = [this] {
                                   returnToCity(/*restoreView=*/true);
                               }});
    model.get(protocol::C_WORLD_MOVECITY, this, &SceneMigrateList::Listener928);
}

void SceneMigrateList::addCooldown() {
    constexpr Point kPlace{28, kButtonRow - 11};
    const auto cooldown = model.getCooldownTime(data::COOLDOWN_MIGRATE);
    // A missing cooldown and one that has run out are treated alike: both give the text that
    // moving is allowed.
    if (cooldown && cooldown->getDiffTime() > 0) {
        libComponent.timerLabel({.parent = ui,
                                 .x = kPlace.x,
                                 .y = kPlace.y,
                                 .timestamp = cooldown->getDiffTime(),
                                 .textColor = cooldown->getColor(),
                                 .hidden = true});
    } else {
        ui->addText(_("migrate_allow"), kPlace, {.size = 15, .color = LibUI::blueColor, .shadow = kBlack});
    }
}

void SceneMigrateList::Listener928(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    // With three cities, two filler rows bring the list to five; renderCity() gives them a
    // background and a selection frame but no text.
    const Value::Array cities = padded(event.value["canMoveCity"].items(), kRowsInView);
    const List<>* list = libUI.newList({
        .parent = ui,
        .x = 28,
        .y = 44,
        .width = kRow.width,
        .height = 208,
        .cellWidth = kRow.width,
        .cellHeight = kRow.height,
        .gapY = 2,
        .data = cities,
        .selectable = true,
        .renderer = [this](ListItem* row, const Value& city) { renderCity(row, city); },
    });
    // The lambda keeps a plain pointer, so the list must stay in place as long as this button can
    // be released.
    libComponent.okButton({.parent = ui, .x = 343, .y = kButtonRow, .onRelease = [this, list] {
                               migrate(list->selectedData());
                           }});
}

void SceneMigrateList::renderCity(ListItem* row, const Value& city) {
    libComponent.contentBgContainer(
        {.parent = row, .point = Anchor::TopLeft, .width = kRow.width, .height = kRow.height});
    row->addSelectedObject(row->addRect(Rect{{}, kRow}.inflated(-1), {.fill = LibUI::goldColor.withAlpha(40),
                                                                      .stroke = LibUI::goldColor,
                                                                      .strokeWidth = 1.5,
                                                                      .cornerRadius = 5}));
    if (!city.isObject()) return;

    // A city without an entry in the table loses only its picture; the texts below come from the
    // reply.
    if (const data::WorldCity* known = tables.worldCitys.find(city["id"])) {
        libUI
            .getIconSprite(
                {.parent = row, .x = 32, .y = 20, .imgPath = known->picture(), .columns = 1, .rows = 3})
            ->setSize({44, 34});
    }
    const TextStyle detail{.size = 13, .color = LibUI::brightYellowColor};
    row->addText(city["name"].asText(), {64, 10}, {.font = Font::Bold, .color = LibUI::goldColor});
    row->addText(_("migrate_maxLevel", {{"level", city["maxLevel"]}}), {178, 11}, detail);
    // 288 + 126 = 414, which keeps a long number inside the row of 424.
    row->addText(_("migrate_prosperity", {{"num", city["thrive"]}}), {288, 11}, detail)->shrinkToWidth(126);
}

// With nothing selected city is null, and the request still goes out, with a default Value as
// cityId.
void SceneMigrateList::migrate(const Value* city) {
    model.get(protocol::C_WORLD_MIGRATE, this, &SceneMigrateList::Listener904,
              {{"cityId", city ? (*city)["id"] : Value()}});
}

void SceneMigrateList::Listener904(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    client.state<Tutorial>().moveCity(event.value["user"]);
    libScene.changeInterface(this, navigator.sceneWorld());
}

}  // namespace kingdoms
