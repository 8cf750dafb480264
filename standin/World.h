#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "data/Tables.h"
#include "standin/Options.h"
#include "standin/Player.h"
#include "standin/Store.h"
#include "standin/tableRules.h"

namespace kingdoms::standin {

class Area;

inline constexpr Seconds kMinute = 60;
inline constexpr Seconds kHour = 60 * kMinute;
inline constexpr Seconds kDay = 24 * kHour;

inline constexpr int kCityShapes = 5;
inline constexpr int kStartingBuildSlots = 2;

/// What a character is made from.
struct Character {
    std::string name = "ขุนอรุณ";
    int level = 1;  ///< above 1: tutorial done, with buildings, heroes, gear and means to match
    int heroId = 1;
    int shape = 1;
    int countryId = 1;  ///< counts only from the level at which cities lie in a country
    bool isSimulated = false;
};

enum class ReportKind { Single, Lane };

/// The level of magic in the air, which drifts up and down with the clock.
struct Magic {
    int value = 0;
    int trend = 0;  ///< 1 rising, 0 falling
};

/// The whole game: its players, its areas and what they share. It is loaded when made and saved when
/// destroyed.
class World {
public:
    struct Push {
        int userId = 0;
        int op = 0;
        Value fields;
    };

    World(const Options& options, const Clock& clock);
    ~World();

    const data::Tables& tables() const { return tables_; }
    const TaskRules& taskRules() const { return taskRules_; }
    Random& random() { return random_; }
    int startLevel() const { return startLevel_; }
    /// A number that no hero, gear, mail or anything else of this world has had.
    int newId() { return ++saved_.lastId; }

    /// The time of the last tick; it stands still while a request is handled.
    Seconds now() const { return saved_.now; }
    /// Days since 1970, changing at midnight in Bangkok.
    int day() const;
    int season() const { return day() % 4 + 1; }
    Magic magic() const;

    /// An area's own record of the world.
    template <class State>
    State& state() {
        return saved_.states.get<State>();
    }
    const std::vector<std::unique_ptr<Area>>& areas() const { return areas_; }
    /// One area, for rules that another builds on. Not to be called while the areas are being made.
    template <class Wanted>
    Wanted& area() {
        for (const auto& candidate : areas_) {
            if (auto* wanted = dynamic_cast<Wanted*>(candidate.get())) return *wanted;
        }
        throw std::logic_error("no such area");
    }

    // Players are never removed, and keep their addresses.
    Player* findPlayer(int userId);
    Player* findPlayer(std::string_view name);
    /// Real and simulated ones, by id.
    std::vector<Player*> players();
    std::vector<Player*> simulatedPlayers();
    std::vector<Player*> onlinePlayers();
    bool isOnline(const Player& player) const { return online_.contains(player.id()); }
    Player& addPlayer(int userId, const Character& character);
    Player& addSimulatedPlayer(int level, int countryId);

    void startCooldown(Cooldown& row, Seconds length) const;
    /// Tells every area, so that tasks and events can count it.
    void record(Player& player, Deed deed, int count = 1);

    /// Sends a push to a player who is online. It follows the user update and the reply to the request in
    /// hand.
    void push(const Player& player, int op, const Value& fields = {});
    void broadcast(int op, const Value& fields = {});

    /// Keeps a battle report, for a long while, and returns its id.
    std::string storeReport(ReportKind kind, const Value& report);
    /// Absent when there is none.
    Value findReport(const std::string& id);

    /// Puts a mail on top of the player's mailbox, with a new id and the time.
    void postMail(Player& player, Mail mail);
    void postSystemMail(Player& player, std::string title, std::string content);
    void postReportMail(Player& player, bool won, const std::string& title, std::string content,
                        std::string reportId);

    // For the server's loop.
    void tick();
    void setOnline(Player& player, bool online);
    std::vector<Push> takePushes() { return std::exchange(pushes_, {}); }
    void save();

private:
    struct Saved {
        Seconds now = 0;
        int lastId = 0;
        int lastReport = 0;
        AreaStates states;

        void fields(Archive& field);
    };

    void load(const Value& document);
    void populate();
    void expire(Player& player) const;

    const Clock& clock_;
    const data::Tables tables_;
    const TaskRules taskRules_;
    const int startLevel_;
    const bool isKept_;
    Store store_;
    Random random_;
    Saved saved_;
    std::map<int, Player> players_;
    std::set<int> online_;
    std::vector<Push> pushes_;
    std::vector<std::unique_ptr<Area>> areas_;
};

}  // namespace kingdoms::standin
