/*
 * Runs the mine war's screen: it sends the player's wishes to the server and passes the replies on
 * to the bars, the order menu and the map. The bars and the menu are there from init() on, but
 * map_ stays null until the state reply has been accepted and a home found for the player's
 * country. Each reply handler first stops listening. The cells of the shared table carry the
 * current owners, and state_ holds the rest; the map keeps a reference to it, so changes to state_
 * reach the map without a further call.
 */
#include "scenes/world/mineWar/SceneMineWar.h"

#include "scenes/world/mineWar/SceneMineWarThumb.h"
#include "ui/windows/WindowError.h"

namespace kingdoms {
namespace {

constexpr Size kMap{1000, 652};
constexpr int kDefaultLookAroundPrice = 10;

}  // namespace

void SceneMineWar::init() {
    addMapView();
    addSideBars();
    bars_ = ui->add<MineWarBars>(
        client,
        MineWarBars::Actions{
            .onCheer =
                [this](bool useGold) {
                    model.get(protocol::C_MWARS_INSPIRE, this, &SceneMineWar::Listener1814,
                              {{"useGold", useGold}});
                },
            .onLeave = [this] { model.get(protocol::C_MWARS_OUT, this, &SceneMineWar::Listener1836); }});
    libUI.newImageButton({.parent = ui,
                          .x = 454,
                          .y = 24,
                          .imgPath = "image/mineWars/Button_view.png",
                          .name = "viewButton",
                          .onRelease = [this] {
                              // Before the state reply there is no map, and so no cell of the hero
                              // to mark.
                              const data::MineCell* heroMine = map_ ? &map_->currentMine() : nullptr;
                              libScene.overlay(libScene.build<SceneMineWarThumb>(heroMine, doubleCoordId_));
                              return true;
                          }});
    orderMenu_ = ui->add<MineWarOrderMenu>(client, [this](Order order) { selectAction(order); });

    listenToPushes();
    // Sent last, because the handler works with the container, the bars and the menu built above.
    model.get(protocol::C_MWARS_GET_INFO, this, &SceneMineWar::Listener1802);
}

void SceneMineWar::addMapView() {
    container_ = ui->addGroup();
    container_->addImage("image/mineWars/bg.jpg",
                         {.point = Anchor::TopLeft, .width = kMap.width, .height = kMap.height});
    // Room to pan the lowest cell clear of the bottom bar.
    container_->addRect({0, kMap.height, 1, MapViewport::kViewport.height - kContentHeight}, {});
    sc = libUI.scrollableContainer(container_);
}

void SceneMineWar::Listener1802(const ReplyEvent& event) {
    stopListening(event);
    if (const std::int64_t code = Exception::codeOf(event)) return refuseEntry(code);

    model.set(event);
    // Must be filled before initMap(), since the map reads both cooldowns from it while it is
    // constructed.
    state_ = MineWarState::from(event.value);
    if (!initMap(event.value["mapCountry"])) return refuseEntry(0);
    updateUser();
    // The cells listen only once the map is built, so this cannot be sent any earlier.
    map_->bus().dispatch(mineWar::EVENT_OUTPUT_DOUBLE, {{"coorId", event.value["curDouble"].toInt()}});
}

bool SceneMineWar::initMap(const Value& mapCountry) {
    const int countryId = model.getUser()["countryId"].asInt();
    std::vector<data::MineCell*> cells;
    const data::MineCell* home = nullptr;
    for (data::MineCell& mine : tables.mineMap) {
        // The reply is keyed by the cell's id as text, so cell 12 is looked up under "12". A cell
        // without an entry is not drawn.
        const Value owner = mapCountry[std::to_string(mine.id)];
        if (owner.isAbsent()) continue;
        // Stored in the shared table, where the cells, countMines() and the search for the home
        // all read it.
        mine.countryId = ownerOf(owner);
        cells.push_back(&mine);
        if (mine.isHome != 0 && mine.countryId == countryId) home = &mine;
    }
    if (!home) return false;

    // The constructor already calls onArrive, before map_ is assigned, so that handler must make
    // do with the bars, the state and the cell it is given.
    map_ = container_->add<MineWarMap>(
        client, state_, *sc, cells, *home,
        MineWarMap::Actions{
            .onMove = [this](const data::MineCell& mine) { tapMove(mine); },
            .onAttack = [this](const data::MineCell& mine) { tapAttack(mine); },
            .onDig =
                [this] { send(protocol::C_MWARS_DIG, &SceneMineWar::Listener1806, map_->currentMine()); },
            .onLookAround = [this] { confirmLookAround(); },
            .onArrive = [this](const data::MineCell& mine) { bars_->getCurrentOutput(mine, state_); }});
    countMines();
    const auto cheering = model.getCooldownTime(data::COOLDOWN_SILVER_INSPIRE);
    // Without a recorded cooldown the 0 enables both cheer buttons.
    bars_->startCheerCountdown(/*overGold=*/false, cheering ? cheering->getDiffTime() : 0);
    listen(mineWar::EVENT_RECONECT, &SceneMineWar::gameLogin);
    return true;
}

// An id that is not in the table of countries becomes 0, which the cells treat as no owner.
int SceneMineWar::ownerOf(const Value& countryId) const {
    const data::Country* country = tables.countrys.find(countryId);
    return country ? country->id : 0;
}

void SceneMineWar::refuseEntry(std::int64_t code) {
    libUI.openWindow<WindowError>(exception.lang(code))->setCloseHandler(this, [this] { returnToCity(); });
}

// Homes are left out of the count. The bonus shown is not updated by itself, so this has to run
// after owners have changed.
void SceneMineWar::countMines() {
    const int countryId = model.getUser()["countryId"].asInt();
    const auto isOurs = [=](const data::MineCell& mine) {
        return mine.isHome == 0 && mine.countryId == countryId;
    };
    bars_->getCountryBuff(static_cast<int>(std::ranges::count_if(tables.mineMap, isOurs)));
}

void SceneMineWar::updateUser() {
    bars_->showResources();
    bars_->showCheers(state_);
    // The cheer reply comes through here as well, and the bars can be refreshed even while there
    // is no map.
    if (!map_) return;
    orderMenu_->showOrders(state_);
    // Without its button, an order could not be deselected, and the cells would go on sending it.
    if (currentAction_ != Order::None && !state_.holds(currentAction_)) deselectAction();
}

// Requests spell the key "coordId", while the events for the cells use "coorId"; the two must not
// be mixed up.
void SceneMineWar::send(int op, Handler handler, const data::MineCell& mine) {
    model.get(op, this, handler, {{"coordId", mine.id}});
}

void SceneMineWar::Listener1804(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    const data::MineCell* target = tables.mineMap.find(event.value["coordId"]);
    if (!target) return;
    map_->face(*target);
    // The reply gives a length of time in seconds, not a deadline: with 30, the hero walks for one
    // second and then rests for 29.
    map_->moveTo(*target, event.value["moveCoolTime"].asInt());
}

void SceneMineWar::Listener1806(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    map_->popTip(_("mineWar_income", {{"income", event.value["income"]}}), LibUI::greenColor);
    bars_->showResources();
    map_->startDigCountdown(event.value["digCoolTime"].asInt());
}

void SceneMineWar::Listener1814(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    state_.attackPlus = event.value["attackPlus"];
    state_.defendPlus = event.value["defendPlus"];
    state_.curBuff = event.value["curBuff"];
    updateUser();
    // The flag may come as true or as a number other than 0.
    const bool usedGold = event.value["useGold"] == Value(true) || event.value["useGold"].asNumber() != 0;
    // The countdown starts whether or not the cheer succeeded; only the tip tells the two apart.
    bars_->startCheerCountdown(usedGold, event.value["coolTime"].asInt());
    bars_->popCheerTip(usedGold, event.value["success"] != Value(false));
}

void SceneMineWar::confirmLookAround() {
    const std::vector<data::PriceRow> rows = model.getConsumeData(data::staticInfo::ID_VIEW_AROUND);
    const double price = rows.empty() ? kDefaultLookAroundPrice : rows.front().price;
    libComponent.confirmGold(this, _("mineWar_confrm_lookAround", {{"needGold", price}}), price, [this] {
        // The cell is read when the player confirms, not when the window opens, so a walk that
        // ends in between counts.
        send(protocol::C_MWARS_VIEW, &SceneMineWar::Listener1824, map_->currentMine());
    });
}

void SceneMineWar::Listener1824(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // Each field is a cell's id with its number of players. Ids that the table lacks and homes get
    // no label.
    for (const auto& [id, players] : event.value["res"].fields()) {
        const data::MineCell* mine = tables.mineMap.find(Value(id));
        if (mine && mine->isHome == 0) map_->showOccupancy(*mine, players);
    }
    updateUser();
}

// The reply is not examined, so an error leads back to the city too.
void SceneMineWar::Listener1836(const ReplyEvent& event) {
    stopListening(event);
    returnToCity();
}

}  // namespace kingdoms
