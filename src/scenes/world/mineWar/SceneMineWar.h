#pragma once

#include <deque>

#include "scenes/world/mineWar/MineWarBars.h"
#include "scenes/world/mineWar/MineWarMap.h"
#include "scenes/world/mineWar/MineWarOrderMenu.h"
#include "ui/Screen.h"

namespace kingdoms {

/// The war of the three countries over 37 mines. The screen sends the player's commands and hands what the
/// server answers and pushes to its map and its bars.
class SceneMineWar : public Screen {
public:
    using Screen::Screen;

    void init();
    void updateUser() override;

private:
    using Handler = void (SceneMineWar::*)(const ReplyEvent&);

    /// Plays the battles that came while the screen was not shown.
    void shown() override;

    /// A battle that waits to be played.
    struct BattleEntry {
        Value value;
        bool wasAttacked = false;
    };

    // The frame, walking, digging, cheering and leaving
    void addMapView();
    void Listener1802(const ReplyEvent& event);
    bool initMap(const Value& mapCountry);
    /// A country that does not exist counts as none, 0.
    int ownerOf(const Value& countryId) const;
    void refuseEntry(std::int64_t code);
    void countMines();
    void send(int op, Handler handler, const data::MineCell& mine);
    void Listener1804(const ReplyEvent& event);
    void Listener1806(const ReplyEvent& event);
    void Listener1814(const ReplyEvent& event);
    void confirmLookAround();
    void Listener1824(const ReplyEvent& event);
    void Listener1836(const ReplyEvent& event);

    // Orders (SceneMineWarOrders.cpp)
    void selectAction(Order order);
    void deselectAction();
    void tapMove(const data::MineCell& mine);
    void tapAttack(const data::MineCell& mine);
    void useUp(Order order);
    void Listener1816(const ReplyEvent& event);
    void Listener1818(const ReplyEvent& event);
    void Listener1820(const ReplyEvent& event);
    void Listener1822(const ReplyEvent& event);

    // Battles and pushes (SceneMineWarPushes.cpp)
    void listenToPushes();
    void Listener1808(const ReplyEvent& event);
    void Listener1810(const ReplyEvent& event);
    void queueBattle(BattleEntry entry);
    void checkReportQueue();
    void endReplay(const BattleEntry& entry);
    void applyBattle(const BattleEntry& entry);
    void Listener1812(const ReplyEvent& event);
    void Listener1828(const ReplyEvent& event);
    void Listener1830(const ReplyEvent& event);
    void Listener1832(const ReplyEvent& event);
    void Listener1834(const ReplyEvent& event);
    void Listener1838(const ReplyEvent& event);
    void Listener1840(const ReplyEvent& event);
    void gameLogin(const Event& event);
    void alertThenLeave(std::string_view textKey, Action leave);

    MineWarState state_;
    Group* container_ = nullptr;
    /// Null until the state has been drawn.
    MineWarMap* map_ = nullptr;
    MineWarBars* bars_ = nullptr;
    MineWarOrderMenu* orderMenu_ = nullptr;

    Order currentAction_ = Order::None;
    const data::MineCell* currentDisturbTarget_ = nullptr;
    std::optional<int> doubleCoordId_;
    /// Battles that are still waiting when the screen is left are dropped.
    std::deque<BattleEntry> reportQueue_;
    /// The playback that lies over the map.
    Weak<SceneBase> replay_;
};

}  // namespace kingdoms
