/*
 * Shows the gear a hero wears beside the spare gear that fits, and moves pieces between the two.
 * The state is a map of worn gear by position and a list of spare gear, and a tap changes neither:
 * it sends a request, and the listener for the reply moves the gear and redraws both sides. wear()
 * and putAway() do the moving and keep a gear from standing in two places, even when replies
 * repeat or overlap.
 */
#include "scenes/heroes/SceneHeroEquip.h"

#include <fmt/core.h>

#include "scenes/heroes/common/HeroCard.h"
#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/common/tutorial.h"
#include "scenes/heroes/hall/SceneHero.h"

namespace kingdoms {
namespace {

struct Slot {
    Point center;
    int markFrame;
};

// Indexed by position - 1: a gear with position 1 belongs at {76, 134}, one with position 6 at
// {159, 78}. The order is therefore fixed by the server's numbering.
constexpr std::array<Slot, 6> coordinates{{
    {{76, 134}, icon::kLeadership},
    {{160, 150}, icon::kDefence},
    {{216, 220}, icon::kTactics},
    {{246, 134}, icon::kTacticsDefence},
    {{105, 220}, icon::kMagic},
    {{159, 78}, icon::kTroops},
}};

constexpr double kCell = 65;
constexpr double kPicture = 60;
constexpr double kQualityFrame = 63;
// Two columns by three rows: 2 * 65 + 3 = 133 fits the list's width of 136, and 3 * 65 + 2 * 3 =
// 201 its height of 203.
constexpr std::size_t kCellsInView = 6;

/// Null for a gear that names no slot.
const Slot* slotOf(const Value& gear) {
    const int position = gear["position"].asInt();
    return position >= 1 && position <= std::ssize(coordinates) ? &coordinates[position - 1] : nullptr;
}

auto hasIdOf(const Value& gear) {
    // Keeps the id alone, so the predicate does not depend on how long `gear` lives.
    return [id = gear["id"].asText()](const Value& other) { return other["id"].asText() == id; };
}

}  // namespace

void SceneHeroEquip::init(const Value& hero) {
    heroInfo_ = hero;
    layout::addFrame(*this, heroLine(tables, hero));
    ui->addImage("image/hero/equipsBg.png", {.x = 20, .y = 42, .point = Anchor::TopLeft});
    euqipButtons_ = ui->addGroup();
    userEquip_ = ui->addGroup(310, 48);
    libUI.newImageButton({.parent = ui,
                          .x = 72,
                          .y = layout::kFooterY,
                          .imgPath = "image/hero/putAll.png",
                          .disabledFrame = 3,
                          .text = _("hero_unload_all"),
                          .onRelease = [this] { unloadAll(); }});
    ui->addText(_("hero_equip_hint"), {140, layout::kFooterY - 8}, layout::kHint);
    libComponent.returnButton({.parent = ui, .onRelease = [this] { libScene.open<SceneHero>(); }});
    // Sent last, when the groups that the reply fills exist.
    model.get(protocol::C_HERO_EQUIPlIST, this, &SceneHeroEquip::Listener1124);
}

// The replies to taps stay registered (docs/architecture.md): taps may outrun the server, and each reply
// moves a gear of its own.
bool SceneHeroEquip::take(const ReplyEvent& event) {
    // Every reply goes to the model first, even one that is then reported as an error and moves no
    // gear.
    model.set(event);
    return !exception.throw_(event);
}

void SceneHeroEquip::Listener1124(const ReplyEvent& event) {
    // The list is requested once per scene, so this listener is dropped at its first reply, unlike
    // those for taps.
    stopListening(event);
    if (!take(event)) return;
    for (const Value& gear : event.value["herosEquips"][heroInfo_["id"].asText()].items()) wear(gear);
    for (const Value& group : event.value["noHerosEquips"].items()) {
        for (const Value& gear : group.items()) {
            const data::GearType* type = tables.gearTypes.find(gear["typeId"]);
            // Gear of an unknown type or above the hero's level is left out: at level 20, a piece
            // that needs 21 does not appear. Gear already worn skips this test.
            if (type && heroInfo_["level"].asInt() >= type->needLevel) putAway(gear);
        }
    }
    showSlots();
    newEquipList();
    if (model.tutorialStep() == tutorial::kWear)
        libUI.guide({.parent = ui, .sequence = 27, .closeFlag = true});
}

void SceneHeroEquip::showSlots() {
    euqipButtons_->removeChildren();
    for (const auto& worn : userHerosEquips_) {
        const Value gear = worn.second;
        // Not checked for null, because wear() is the only way into the map and turns away gear
        // without a slot.
        const Point center = slotOf(gear)->center;
        Group* button = libUI.newSimpleButton({.parent = euqipButtons_,
                                               .x = center.x,
                                               .y = center.y,
                                               .default_ = "image/hero/equipBg.png",
                                               .name = fmt::format("slot{}", worn.first),
                                               .onRelease = [this, gear] { unload(gear); }});
        // The button already stands at the slot's centre, so the picture goes to its origin.
        drawGear(button, gear, {});
    }
}

void SceneHeroEquip::newEquipList() {
    // Rounds up to whole views of six cells, and to one view at least: no gear gives 6 cells, 6
    // gears give 6, and 7 give (7 + 5) / 6 = 2 views, thus 12 cells.
    const std::size_t views =
        std::max<std::size_t>(1, (userNoHerosEquips_.size() + kCellsInView - 1) / kCellsInView);
    userEquip_->removeChildren();
    libUI.newList({.parent = userEquip_,
                   .width = 136,
                   .height = 203,
                   .cellWidth = kCell,
                   .cellHeight = kCell,
                   .columns = 2,
                   .gapX = 3,
                   .gapY = 3,
                   .data = padded(userNoHerosEquips_, views * kCellsInView),
                   .selectable = true,
                   .selectedIndex = 0,
                   .name = "spareGear",
                   .renderer = [this](ListItem* cell, const Value& gear) { userEquipList(cell, gear); },
                   .clickHandler = [this](const ListEvent<>& tap) { load(tap.data); }});
}

void SceneHeroEquip::userEquipList(ListItem* cell, const Value& gear) {
    cell->setName("spareCell");
    cell->addImage("image/hero/equipBg.png", {.point = Anchor::TopLeft});
    // A cell that only pads the list has no gear type and no slot, so it shows the bare
    // background.
    drawGear(cell, gear, {kCell / 2, kCell / 2});
    if (const Slot* slot = slotOf(gear))
        libUI.getIconSprite({.parent = cell, .x = 12, .y = 12, .frame = slot->markFrame});
}

void SceneHeroEquip::drawGear(Group* parent, const Value& gear, Point center) {
    const data::GearType* type = tables.gearTypes.find(gear["typeId"]);
    if (!type) return;
    const int effect = gear["effectValue"].asInt();
    parent->addImage(type->icon(), {.x = center.x, .y = center.y, .width = kPicture, .height = kPicture});
    // An empty rectangle at the centre, grown by 30 on each side, covers the picture of 60 by 60.
    // An effect of 0 gives an empty footnote.
    layout::addFootnote(parent, Rect(center, {}).inflated(kPicture / 2),
                        effect != 0 ? fmt::format("+{}", effect) : "", "image/hero/equipEffect.png");
    if (const auto frame = data::gearFrame(type->color))
        parent->addImage(*frame,
                         {.x = center.x, .y = center.y, .width = kQualityFrame, .height = kQualityFrame});
}

void SceneHeroEquip::wear(const Value& gear) {
    if (!slotOf(gear)) return;
    // Swaps in one step: with A in the slot, wearing B sends A to the spare list. An empty slot
    // yields a value without an id, which putAway() ignores.
    putAway(std::exchange(userHerosEquips_[gear["position"].asInt()], gear));
    // Has to follow the swap. If a reply repeats, the gear replaces itself and putAway() lists it
    // as spare; this line takes it out again.
    std::erase_if(userNoHerosEquips_, hasIdOf(gear));
}

// Appended once only: the unload-all reply may name a gear that left its slot already, and a repeated
// reply would move the same gear again, so that one gear stood in two cells.
void SceneHeroEquip::putAway(const Value& gear) {
    if (gear.has("id") && std::ranges::none_of(userNoHerosEquips_, hasIdOf(gear)))
        userNoHerosEquips_.push_back(gear);
}

void SceneHeroEquip::load(const Value& gear) {
    // A tap on a padding cell brings no gear, so nothing is sent.
    if (gear.isAbsent()) return;
    const Value params{{"heroId", heroInfo_["id"]}, {"id", gear["id"]}};
    // During the wearing step of the tutorial, the request also carries the next step.
    // Listener1126 shows the next guide once the model has reached it.
    if (model.getUserExtend()["guideSteps"].toInt() == tutorial::kWear)
        params.set("guideSteps", tutorial::kStrengthen);
    model.get(protocol::C_HERO_LOADEQUIP, this, &SceneHeroEquip::Listener1126, params);
}

void SceneHeroEquip::Listener1126(const ReplyEvent& event) {
    if (!take(event)) return;
    wear(event.value["userEquip"]);
    showSlots();
    newEquipList();
    if (model.tutorialStep() == tutorial::kStrengthen) showGuide(271);
}

void SceneHeroEquip::unload(const Value& gear) {
    model.get(protocol::C_HERO_UNLOADEQUIPP, this, &SceneHeroEquip::Listener1128,
              {{"heroId", heroInfo_["id"]}, {"id", gear["id"]}});
}

void SceneHeroEquip::Listener1128(const ReplyEvent& event) {
    if (!take(event)) return;
    const Value gear = event.value["userEquip"];
    // Erasing a position that is already empty does nothing, and putAway() skips an id it has, so
    // a repeated reply is harmless while the slot stays empty.
    userHerosEquips_.erase(gear["position"].asInt());
    putAway(gear);
    showSlots();
    newEquipList();
}

void SceneHeroEquip::unloadAll() {
    if (userHerosEquips_.empty()) return;
    model.get(protocol::C_HERO_UNLOADALL, this, &SceneHeroEquip::Listener1130, {{"id", heroInfo_["id"]}});
}

void SceneHeroEquip::Listener1130(const ReplyEvent& event) {
    if (!take(event)) return;
    // The map is emptied first and the loop runs over its old content. The gear named in the reply
    // is usually among it, and the check by id then keeps it from being listed twice.
    for (const auto& worn : std::exchange(userHerosEquips_, {})) putAway(worn.second);
    putAway(event.value["userEquip"]);
    showSlots();
    newEquipList();
}

}  // namespace kingdoms
