/*
 * Holds the players and areas and moves them through time. A world is either loaded from the store
 * or populated afresh; after that tick sets the time that all rules read through now(), ends what
 * has run out and tells the areas. Changes to players, deeds and logins are passed on to every
 * area through its hooks. Pushes gather in a queue until the server's loop takes them, while
 * battle reports go to the store at once.
 */
#include "standin/World.h"

#include <fmt/core.h>

#include "base/files.h"
#include "standin/Area.h"
#include "standin/alliances.h"
#include "standin/areas/areas.h"
#include "standin/newPlayers.h"
#include "standin/wars.h"

namespace kingdoms::standin {
namespace {

constexpr Seconds kBangkokOffset = 7 * kHour;
constexpr int kReportsKept = 2000;
constexpr std::size_t kMailsKept = 200;

constexpr int kLowestMagic = 60;
constexpr int kMagicRange = 40;
constexpr Seconds kMagicStep = kMinute;

// Both kinds draw on one counter, so a number is used once: report 12 is either T12 or B12.
std::string reportId(ReportKind kind, int number) {
    return fmt::format("{}{}", kind == ReportKind::Lane ? 'T' : 'B', number);
}

std::string reportDocument(const std::string& id) {
    return "report/" + id;
}

}  // namespace

void World::Saved::fields(Archive& field) {
    field("now", now);
    field("lastId", lastId);
    field("lastReport", lastReport);
    field("states", states);
}

// The order matters: saved state is in place before the areas are made, and the areas exist before
// populate calls their hooks. A loaded world resumes at its saved time, so the first tick covers
// the whole gap since then.
World::World(const Options& options, const Clock& clock)
    : clock_(clock),
      tables_(data::Tables::load(files::assetsFolder())),
      taskRules_(TaskRules::load(files::assetsFolder() / "data")),
      startLevel_(options.startLevel),
      isKept_(!options.dataFolder.empty()),
      store_(options.dataFolder, "world.db"),
      random_(options.seed) {
    saved_.now = clock.now();
    const Value document = store_.read("world");
    if (document.isPresent()) load(document);
    areas_ = makeAreas(*this);
    if (document.isAbsent()) populate();
}

World::~World() {
    save();
}

void World::load(const Value& document) {
    fromValue(document, saved_);
    for (const Value& player : store_.readAll("player/")) {
        // The map key comes from the id inside the document, not from the number in its name.
        fromValue(player, players_[player["user"]["id"].asInt()]);
    }
    // Otherwise every restart would bring the same luck again.
    random_ = Random(random_.next() + saved_.now);
}

// The simulated alliances are founded by simulated players, so the players have to come first.
void World::populate() {
    addFirstSimulatedPlayers(*this);
    addSimulatedAlliances(*this);
    startMineWar(*this);
    for (const auto& area : areas_) area->onNewWorld();
}

void World::save() {
    if (!isKept_) return;
    std::map<std::string, Value> documents;
    // World and players go into one transaction, so a failed save cannot leave lastId behind the
    // ids that the saved players already hold.
    documents["world"] = toValue(saved_);
    for (const auto& [id, player] : players_) documents[fmt::format("player/{}", id)] = toValue(player);
    store_.write(documents);
}

// Midnight in Bangkok is 17:00 UTC. At 61,199 seconds the sum is 86,399, still day 0; a second
// later it is 86,400, which is day 1.
int World::day() const {
    return static_cast<int>((now() + kBangkokOffset) / kDay);
}

// A wave of 80 minutes that moves one point a minute between 60 and 100. Phase 0 gives 60, phase
// 39 gives 99, phase 40 gives 100 and phase 79 gives 61. The peak already counts as falling.
Magic World::magic() const {
    const auto phase = static_cast<int>(now() / kMagicStep % (2 * kMagicRange));
    const bool rising = phase < kMagicRange;
    return {.value = kLowestMagic + (rising ? phase : 2 * kMagicRange - phase), .trend = rising ? 1 : 0};
}

void World::tick() {
    const Seconds time = clock_.now();
    if (time == saved_.now) return;
    // Has to be read before the time moves, because day() is worked out from saved_.now.
    const int lastDay = day();
    saved_.now = time;
    for (auto& entry : players_) expire(entry.second);
    // A gap of several days still calls onNewDay once per player, not once per day. Expired timers
    // have been cleared by then, so the areas see the state as of the new time.
    if (day() > lastDay) {
        for (Player* player : players()) {
            for (const auto& area : areas_) area->onNewDay(*player);
        }
    }
    for (const auto& area : areas_) area->onTick();
}

void World::expire(Player& player) const {
    // An end of 0 means that none is set, so a buff with 0 stays for good. An end equal to the
    // present second counts as past.
    const auto isPast = [this](Seconds end) { return end != 0 && end <= now(); };
    for (Cooldown& row : player.cooldowns) {
        if (isPast(row.time)) row.end();
    }
    std::erase_if(player.buffs, [&](const Buff& buff) { return isPast(buff.expirationTime); });
    if (isPast(player.protectTime)) player.protectTime = 0;
}

Player* World::findPlayer(int userId) {
    const auto found = players_.find(userId);
    return found == players_.end() ? nullptr : &found->second;
}

Player* World::findPlayer(std::string_view name) {
    // The search runs in order of id, so the lowest id wins if two players share a name.
    const auto found =
        std::ranges::find_if(players_, [&](const auto& entry) { return entry.second.user.name == name; });
    return found == players_.end() ? nullptr : &found->second;
}

std::vector<Player*> World::players() {
    std::vector<Player*> all;
    all.reserve(players_.size());
    for (auto& entry : players_) all.push_back(&entry.second);
    return all;
}

std::vector<Player*> World::simulatedPlayers() {
    std::vector<Player*> simulated = players();
    std::erase_if(simulated, [](const Player* player) { return !player->isSimulated; });
    return simulated;
}

std::vector<Player*> World::onlinePlayers() {
    std::vector<Player*> online;
    for (const int id : online_) online.push_back(&players_.at(id));
    return online;
}

Player& World::addPlayer(int userId, const Character& character) {
    // try_emplace leaves an existing character untouched, so the refusal loses nothing.
    const auto [entry, isNew] = players_.try_emplace(userId);
    if (!isNew) throw std::invalid_argument("the account has a character already");
    Player& player = entry->second;
    setUpPlayer(*this, player, userId, character);
    for (const auto& area : areas_) area->onNewPlayer(player);
    return player;
}

// The count can serve as an id because players are never removed: with 12 simulated ones present,
// the next is 13.
Player& World::addSimulatedPlayer(int level, int countryId) {
    // They count from 1, far below the accounts' ids.
    const int userId = static_cast<int>(simulatedPlayers().size()) + 1;
    return addPlayer(userId, simulatedCharacter(*this, userId, level, countryId));
}

void World::setOnline(Player& player, bool online) {
    // insert and erase tell whether the set changed, so repeating a login or logout calls no
    // hooks. The set changes first: a push to the player from onLogin is queued, one from onLogout
    // is dropped.
    const bool changed = online ? online_.insert(player.id()).second : online_.erase(player.id()) > 0;
    if (!changed) return;
    for (const auto& area : areas_) online ? area->onLogin(player) : area->onLogout(player);
}

void World::startCooldown(Cooldown& row, Seconds length) const {
    row.time = now() + length;
    row.flag = 1;
    if (length <= 0) row.end();
}

void World::record(Player& player, Deed deed, int count) {
    for (const auto& area : areas_) area->onDeed(player, deed, count);
}

void World::push(const Player& player, int op, const Value& fields) {
    // The fields are cloned so that later changes by the caller stay out of the queue. Nothing is
    // kept for a player who is offline.
    if (isOnline(player)) pushes_.push_back({player.id(), op, fields.clone()});
}

void World::broadcast(int op, const Value& fields) {
    for (const Player* player : onlinePlayers()) push(*player, op, fields);
}

std::string World::storeReport(ReportKind kind, const Value& report) {
    std::string id = reportId(kind, ++saved_.lastReport);
    store_.write({{reportDocument(id), report}});
    // The number does not tell which kind the old report was, so both ids are erased. Report 2001
    // removes B1 and T1, leaving 2 to 2001; up to report 2000 there is nothing to match.
    for (const ReportKind old : {ReportKind::Single, ReportKind::Lane}) {
        store_.erase(reportDocument(reportId(old, saved_.lastReport - kReportsKept)));
    }
    return id;
}

Value World::findReport(const std::string& id) {
    return store_.read(reportDocument(id));
}

void World::postMail(Player& player, Mail mail) {
    mail.id = newId();
    mail.time = now();
    player.mails.insert(player.mails.begin(), std::move(mail));
    // Mails arrive one at a time, so dropping one is enough: the 201st pushes out the oldest.
    if (player.mails.size() > kMailsKept) player.mails.pop_back();
}

void World::postSystemMail(Player& player, std::string title, std::string content) {
    postMail(player, {.title = std::move(title), .content = std::move(content)});
}

void World::postReportMail(Player& player, bool won, const std::string& title, std::string content,
                           std::string reportId) {
    // The outcome travels as the first character of the title: "Raid" becomes "1Raid" when won and
    // "0Raid" when lost.
    postMail(player, {.list = Mail::kReportList,
                      .type = Mail::kReport,
                      .title = (won ? "1" : "0") + title,
                      .content = std::move(content),
                      .report = std::move(reportId)});
}

}  // namespace kingdoms::standin
