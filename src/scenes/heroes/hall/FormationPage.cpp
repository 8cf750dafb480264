/*
 * Shows one team formation as a board of places and lets the player fill it with heroes from a
 * list. load asks for the data, and its reply resets the state and builds two lists: tapping a
 * hero remembers an id, choosing a formation draws its open places, and a tap on a place sends
 * that id to the server. The board is redrawn from the reply, not from the tap. Hero cells must be
 * drawn before a formation is shown, because they fill the id-to-type map and the marks that the
 * board relies on.
 */
#include "scenes/heroes/hall/FormationPage.h"

#include <fmt/core.h>

#include "scenes/heroes/common/layout.h"

namespace kingdoms {
namespace {

constexpr int kPlaces = 9;
constexpr double kPlaceSize = 58;
constexpr Color kOpenFrameColor{0, 255, 100};
constexpr std::size_t kFewestHeroCells = 8;
constexpr double kCell = 49;
constexpr double kGap = 2;
constexpr double kListTop = 49;
constexpr double kListHeight = 4 * kCell + 3 * kGap;
/// A formation's cell holds its preview, the marks at an 18-unit pitch, as they are.
constexpr Size kFormationCell{59, 55};
constexpr double kPreviewPitch = 18;
// The centre of the mark for column 1, row 1. Three columns run from 47.5 down to 11.5 and three
// rows from 10.5 to 46.5, inside the 59 by 55 cell.
constexpr Point kPreviewFirst{47.5, 10.5};

/// The first three places, which face the enemy, are on the right.
Point centerOf(int place, Point first, double pitch) {
    // Column 1, row 1 falls on `first`; each further column goes one pitch to the left, each
    // further row adds one pitch to y. On the board, column 2, row 3 gives 287 - 72 = 215 and 73 +
    // 144 = 217.
    return first + Point{1 - data::placeColumn(place), data::placeRow(place) - 1} * pitch;
}

Point onBoard(int place) {
    return centerOf(place, {287, 73}, 72);
}

}  // namespace

FormationPage::FormationPage(Stage& onStage, Screen& hall) : TabPage(onStage, hall) {
    addImage("image/hero/formationBg.png", {.x = 107, .y = 42, .point = Anchor::TopLeft});
    forMationGroup_ = addGroup();
    tipGroup_ = addGroup();
    forMationHeroGroup_ = addGroup();
    lists_ = addGroup();
    formationLabel_ = addText({}, {24, layout::kFooterY - 11}, layout::kTitle);
    libComponent.defaultButton({.parent = this,
                                .x = 310,
                                .y = layout::kFooterY,
                                .width = 170,
                                .text = _("hero_set_default"),
                                .onRelease = [this] { setDefault(); }});
}

void FormationPage::load() {
    request(protocol::C_HERO_TEAM_INFO, &FormationPage::Listener1152);
}

void FormationPage::clearForMationLIst() {
    for (Group* layer : {forMationGroup_, tipGroup_, forMationHeroGroup_}) layer->removeChildren();
}

void FormationPage::Listener1152(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    forMationData_ = event.value;
    selectHeroId_ = 0;
    selectForMationId_ = 0;
    herosKeys_.clear();
    selectedHeros_.clear();
    defaults_.clear();
    clearForMationLIst();
    lists_->removeChildren();
    formationLabel_->setText({});
    // The hero list goes first: its renderer fills herosKeys_ and selectedHeros_, and the
    // formation list's change handler leads to showPlacedHeroes, which needs both.
    addHeroList();
    addFormationList();
}

void FormationPage::addHeroList() {
    libUI.newList({.parent = lists_,
                   .x = 336,
                   .y = kListTop,
                   .width = 2 * kCell + kGap + 3,
                   .height = kListHeight,
                   .cellWidth = kCell,
                   .cellHeight = kCell,
                   .columns = 2,
                   .gapX = kGap,
                   .gapY = kGap,
                   .data = padded(forMationData_["heros"].items(), kFewestHeroCells),
                   .selectable = true,
                   .selectedIndex = 0,
                   .renderer = [this](ListItem* cell, const Value& hero) { formationHeroList(cell, hero); },
                   .clickHandler =
                       [this](const ListEvent<>& tap) {
                           // A padding cell has no id, so a tap on one leaves the selection
                           // absent; the test for an id above 0 in showFormation then keeps a tap
                           // on a place from sending anything.
                           selectHeroId_ = tap.data["id"];
                           tipGroup_->setVisible(true);
                       }});
}

void FormationPage::formationHeroList(ListItem* cell, const Value& hero) {
    const Placement whole{.point = Anchor::TopLeft, .width = kCell, .height = kCell};
    cell->setName("heroCell");
    cell->addImage("image/hero/heroCellBg.png", whole);
    const data::HeroType* type = tables.herosAvator.find(hero["typeId"]);
    // Padding cells and heroes of an unknown type stop here. A hero thus enters herosKeys_ only
    // with a type that the table holds, which lets showPlacedHeroes use the table entry without a
    // check.
    if (!type) return;
    herosKeys_[hero["id"].asInt()] = type->id;
    gameKit.heroPortrait(type->vator, {.parent = cell, .x = 3, .y = 3, .size = kCell - 6});
    Node* placed = cell->addImage("image/gear/equiped.png", {.x = 3, .y = 3, .point = Anchor::TopLeft});
    placed->setVisible(false);
    selectedHeros_.emplace(type->id, placed);
    cell->addSelectedObject(cell->addImage("image/hero/heroSelectBg2.png", whole));
}

void FormationPage::addFormationList() {
    libUI.newList(
        {.parent = lists_,
         .x = 40,
         .y = 40,
         .width = kFormationCell.width + 3,
         .height = 4 * kFormationCell.height,
         .cellWidth = kFormationCell.width,
         .cellHeight = kFormationCell.height,
         .data = forMationData_["formations"].items(),
         .selectable = true,
         .renderer = [this](ListItem* cell, const Value& formation) { formationList(cell, formation); },
         .changeHandler = [this](const ListEvent<>& event) { showFormation(event.index); }});
}

void FormationPage::formationList(ListItem* cell, const Value& formation) {
    cell->setName("formationCell");
    const Placement whole{
        .point = Anchor::TopLeft, .width = kFormationCell.width, .height = kFormationCell.height};
    cell->addImage("image/hero/formationCell.png", whole);
    for (const int place : openPlaces(formation)) {
        const Point at = centerOf(place, kPreviewFirst, kPreviewPitch);
        cell->addImage("image/hero/formationMark.png", {.x = at.x, .y = at.y});
    }
    cell->addSelectedObject(cell->addImage("image/hero/heroSelectBg2.png", whole));
    Node* mark = libUI.getIconSprite(
        {.parent = cell, .x = 10, .y = 10, .frame = icon::kDefaultFormation, .name = "defaultMark"});
    mark->setVisible(formation["pveDefault"].asInt() == 1);
    // The position in defaults_ must match the formation's, since Listener1156 counts through it.
    defaults_.emplace_back(mark);
}

Value FormationPage::shownFormation() const {
    // The selection counts from 1 and the array from 0. Before a choice this asks for entry -1,
    // which yields the absent value that setDefault tests for.
    return forMationData_["formations"].at(selectForMationId_ - 1);
}

std::vector<int> FormationPage::openPlaces(const Value& formation) const {
    // A formation whose id and level have no row in the table has no open places: its cell shows
    // no marks and its board no buttons.
    const data::TechLevel* level = tables.techLevel(formation["id"].asInt(), formation["level"].asInt());
    return level ? level->site : std::vector<int>();
}

void FormationPage::showFormation(int index) {
    clearForMationLIst();
    selectForMationId_ = index;
    const Value formation = shownFormation();
    for (const int place : openPlaces(formation)) {
        const Point at = onBoard(place);
        // The button keeps its own formation and place but reads selectHeroId_ at the moment of
        // the tap, so choosing another hero needs no redraw.
        libUI.newSimpleButton({.parent = forMationGroup_,
                               .x = at.x,
                               .y = at.y,
                               .default_ = "image/hero/open.png",
                               .name = fmt::format("place{}", place),
                               .onRelease = [this, formation, place] {
                                   if (selectHeroId_.asNumber() > 0) setTeam(formation, place, selectHeroId_);
                               }});
        tipGroup_->addRect(Rect(at, {}).inflated(kPlaceSize / 2 - 1),
                           {.stroke = kOpenFrameColor, .strokeWidth = 2});
    }
    // The frames stay hidden until the first tap on the hero list.
    tipGroup_->setVisible(selectHeroId_ != Value(0));
    showPlacedHeroes(formation);

    formationLabel_->setText(
        fmt::format("{} Lv.{}", tables.techInfo.nameOf(formation["id"]), formation["level"].asInt()));
}

void FormationPage::showPlacedHeroes(const Value& formation) {
    // Listener1154 calls this without clearForMationLIst, so the layer is emptied here, or
    // portraits would pile up.
    forMationHeroGroup_->removeChildren();
    std::set<int> herosIds;
    for (int place = 1; place <= kPlaces; ++place) {
        // Places count from 1, positions from 0. An id of 0 or less means that nobody stands
        // there, and a hero that the list did not draw is passed over.
        const auto hero = herosKeys_.find(formation["positions"].at(place - 1).asInt());
        if (hero == herosKeys_.end() || hero->first <= 0) continue;
        herosIds.insert(hero->second);
        const Point at = onBoard(place);
        Button* portrait =
            libUI.newSimpleButton({.parent = forMationHeroGroup_,
                                   .x = at.x,
                                   .y = at.y,
                                   .default_ = tables.herosAvator.find(hero->second)->portrait(),
                                   .name = "placedHero",
                                   .onRelease = [this, formation, place] {
                                       setTeam(formation, place, 0);
                                       return true;
                                   }});
        // Brings the picture to a width of 58 - 6 = 52: one that is 104 wide is scaled by 0.5. The
        // lower bound of 1 avoids a division by 0 for a picture without a width.
        portrait->setScale((kPlaceSize - 6) / std::max(1.0, portrait->width()));
    }
    clearSelectedHeros(herosIds);
}

void FormationPage::clearSelectedHeros(const std::set<int>& herosIds) {
    for (const auto& [typeId, mark] : selectedHeros_) {
        if (mark) mark->setVisible(herosIds.contains(typeId));
    }
}

void FormationPage::setTeam(const Value& formation, int position, const Value& heroId) {
    // A heroId of 0 empties the place; that is what a tap on a placed portrait sends.
    request(
        protocol::C_HERO_SET_TEAM, &FormationPage::Listener1154,
        {{"position", position}, {"isSwap", false}, {"heroId", heroId}, {"formationId", formation["id"]}});
}

// Stays registered (docs/architecture.md): meanwhile the player may have tapped another place or turned to
// another formation, and each reply goes to the formation that it names.
void FormationPage::Listener1154(const ReplyEvent& event) {
    if (exception.throw_(event)) return;
    const Value changed = event.value["formation"];
    // Ids are compared as text, so a number and a string of the same digits match. The new
    // positions are stored first, as showPlacedHeroes below reads the shown formation from
    // forMationData_.
    for (const Value& formation : forMationData_["formations"].items()) {
        if (formation["id"].asText() == changed["id"].asText())
            formation.set("positions", changed["positions"]);
    }
    showPlacedHeroes(shownFormation());
}

void FormationPage::setDefault() {
    if (shownFormation().isAbsent()) return;
    // Kept for Listener1156, which moves the mark only once the server has agreed.
    requestedDefault_ = selectForMationId_;
    request(protocol::C_HERO_SET_DEF, &FormationPage::Listener1156,
            {{"isPvp", false}, {"formationId", shownFormation()["id"]}});
}

void FormationPage::Listener1156(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // The formation asked for: the player may have turned to another one before the reply came.
    for (int index = 1; Node * mark : defaults_) {
        if (mark) mark->setVisible(index == requestedDefault_);
        // Counted even for a mark that is gone, so that the later ones keep their numbers.
        ++index;
    }
}

}  // namespace kingdoms
