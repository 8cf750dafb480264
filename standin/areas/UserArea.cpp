/*
 * Answers requests about the character itself, from the name check to bought mobility, and hands
 * out mobility as time passes. Requests registered with onAccount carry a user id and look the
 * player up where they need one, so they also serve accounts without a character; those registered
 * with on are given a Player. Handlers make their checks first and take payment as the last of
 * them, so a refusal leaves the character unchanged. Quotes and charges share speedUpGold and
 * mobilityGold. UserState holds what belongs to the whole world, namely the credited receipts and
 * the mobility clock.
 */
#include "standin/areas/UserArea.h"

#include <cctype>

#include "base/utf8.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 12;
constexpr Seconds kSpeedUpPerGold = 5 * kMinute;
constexpr Seconds kMobilityInterval = 6 * kMinute;
constexpr int kMobilityPerPurchase = 10;

// Looked up by the paymentId of a receipt; the second value is the gold that creditReceipt adds.
constexpr std::pair<std::string_view, int> kGoldByProduct[] = {
    {"1200001", 50}, {"1200002", 160}, {"1200003", 280}, {"1200004", 600}, {"1200005", 1250}};

// The values of `ret` that two requests share.
constexpr int kNameTaken = 2;
constexpr int kHasCharacter = 4;
constexpr int kUnknownCooldown = 1;
constexpr int kCooldownOver = 2;

struct UserState {
    static constexpr const char* kName = "user";

    // Shared by the whole world, so a receipt that one account has used is spent for the others
    // too.
    std::set<std::string> creditedReceipts;
    // Counted in whole intervals of the world's clock, not in seconds; 0 means that it has not
    // been set yet.
    Seconds mobilityRound = 0;  ///< the last interval in which mobility was given

    void fields(Archive& field) {
        field("creditedReceipts", creditedReceipts);
        field("mobilityRound", mobilityRound);
    }
};

bool hasNameLength(const std::string& name) {
    return utf8::length(name) >= kShortestName && utf8::length(name) <= kLongestName;
}

bool hasNameCharacters(const std::string& name) {
    // The byte is taken as unsigned because std::isalnum is undefined for negative values. Bytes
    // from 0x80 up belong to multi-byte characters and pass, so Thai letters are allowed while
    // spaces and other ASCII punctuation are not.
    const auto isAllowed = [](unsigned char byte) {
        return byte >= 0x80 || std::isalnum(byte) || byte == '_' || byte == '-';
    };
    // An empty name passes all_of, so callers test the length as well. The comparison refuses a
    // name that sanitize would have to alter.
    return std::ranges::all_of(name, isAllowed) && utf8::sanitize(name) == name;
}

}  // namespace

UserArea::UserArea(World& home) : Area(home) {
    using namespace protocol;
    onAccount(C_USER_OBJ, &UserArea::userObject);
    onAccount(C_GET_CONSUME_STATICS, &UserArea::prices);
    onAccount(C_MAINCITY_BUILDINGS, &UserArea::purchasePrices);
    onAccount(C_USER_CHECK_NAME, &UserArea::checkName);
    onAccount(C_USER_INIT, &UserArea::createCharacter);
    onAccount(C_USER_MOBILE_PAYMENT, &UserArea::creditReceipt);
    on(C_MAINCITY_ENDCD_COSTS, &UserArea::speedUpPrice);
    on(C_MAINCITY_ENDCD, &UserArea::speedUp);
    on(C_MAINCITY_BUYMOBILITY, &UserArea::buyMobility);
    on(C_GUILD_ISFIRST, &UserArea::acknowledgeTitle);
    on(C_GUILDSTEPS_RECORD, &UserArea::recordGuideStep);
    on(C_GUILD_NEW, &UserArea::endTutorial);

    // A new world starts counting from the present; from 0, the first tick would hand out a point
    // for every interval since the clock's zero. A round that is already set is kept, so the next
    // tick makes up for the intervals since then.
    Seconds& round = world.state<UserState>().mobilityRound;
    if (round == 0) round = world.now() / kMobilityInterval;
}

void UserArea::onTick() {
    const Seconds round = world.now() / kMobilityInterval;
    // The exchange stores the new round and yields the old one, so an interval is paid out once
    // however often ticks come. From round 100 to round 103, it gives 3 points.
    const Seconds points = round - std::exchange(world.state<UserState>().mobilityRound, round);
    if (points <= 0) return;
    for (Player* player : world.players()) {
        // Bought mobility can exceed the cap, and a negative room would then take the surplus
        // away. With a cap of 100, a player at 105 stays there, and one at 98 who is due 5 points
        // gets 2.
        const Seconds room = std::max(0, player->user.maxMobility - player->user.currMobility);
        player->user.currMobility += static_cast<int>(std::min(points, room));
    }
}

void UserArea::onNewDay(Player& player) {
    // Puts the price of mobility back to the first tier, since mobilityGold goes by this count.
    player.mobilityPurchases = 0;
    // The season has changed, and no user update can carry it.
    world.push(player, protocol::S_USER_HAVE_UPDATA);
}

Value UserArea::userObject(int userId, const Value& /*params*/) {
    constexpr int kNoCharacter = 1;
    const Player* player = world.findPlayer(userId);
    if (!player) return refuse(kNoCharacter);
    const Value buildings = Value::array();
    for (const auto& building : player->buildings) buildings.push(player->buildingValue(building.first));
    // A protectTime of 0 is sent as an empty Value, not as a number.
    return {{"user", player->userValue()},
            {"userExtend", toValue(player->extend)},
            {"userTimes", toValue(player->cooldowns)},
            {"userBuildings", buildings},
            {"userBuff", toValue(player->buffs)},
            {"systemVariable", Value{{"season", world.season()}, {"magic", world.magic().value}}},
            {"trainingHeroNum", player->heroesInTraining()},
            {"protectTime", player->protectTime != 0 ? Value(player->protectTime) : Value()}};
}

Value UserArea::prices(int /*userId*/, const Value& /*params*/) {
    const Value rows = Value::array();
    for (const data::PriceRow& row : priceList(tables)) {
        rows.push(
            {{"id", std::to_string(row.id)}, {"number", std::to_string(row.number)}, {"price", row.price}});
    }
    return {{"payInfos", rows}};
}

// A client asks once, at login, so an account without a character is told what its character will pay.
Value UserArea::purchasePrices(int userId, const Value& /*params*/) {
    Player* player = world.findPlayer(userId);
    // The price asked for is that of the next slot: with two slots, tier 3. Where the price list
    // has no such tier, the client is told 0.
    const int slots = player ? static_cast<int>(player->buildSlots().size()) : kStartingBuildSlots;
    return {{"buildTeamGold", goldPrice(tables, data::staticInfo::ID_BUY_BUILDTEAM, slots + 1).value_or(0)},
            {"buyMobilityGold", mobilityGold(player ? player->mobilityPurchases : 0)}};
}

// Changes nothing and does not reserve the name, so createCharacter has to make the same checks
// again.
Value UserArea::checkName(int userId, const Value& params) {
    constexpr int kBadLength = 1;
    constexpr int kBadCharacters = 3;
    const std::string name = params["name"].asText();
    if (world.findPlayer(userId)) return refuse(kHasCharacter);
    if (!hasNameLength(name)) return refuse(kBadLength);
    if (!hasNameCharacters(name)) return refuse(kBadCharacters);
    if (world.findPlayer(name)) return refuse(kNameTaken);
    return {};
}

Value UserArea::createCharacter(int userId, const Value& params) {
    constexpr int kBadName = 1;
    constexpr int kBadChoice = 3;
    const Character character{.name = params["name"].asText(),
                              .level = world.startLevel(),
                              .heroId = params["heroId"].asInt(),
                              .shape = params["shape"].asInt()};
    if (world.findPlayer(userId)) return refuse(kHasCharacter);
    // Length and characters share one code here, whereas checkName tells them apart.
    if (!hasNameLength(character.name) || !hasNameCharacters(character.name)) return refuse(kBadName);
    if (world.findPlayer(character.name)) return refuse(kNameTaken);
    if (character.heroId < 1 || character.heroId > data::kStartingHeroes) return refuse(kBadChoice);
    if (character.shape < 1 || character.shape > kCityShapes) return refuse(kBadChoice);
    // Reached after the last refusal, so a rejected choice leaves no half-made character behind.
    world.addPlayer(userId, character);
    return {};
}

Value UserArea::creditReceipt(int userId, const Value& params) {
    constexpr int kUnknownProduct = 1;
    constexpr int kNoCharacter = 2;
    constexpr int kAlreadyCredited = 3;
    constexpr int kBadReceipt = 5;
    Player* player = world.findPlayer(userId);
    const std::string receipt = params["receipt"].asText();
    const std::string productId = params["paymentId"].asText();
    const auto* product =
        std::ranges::find_if(kGoldByProduct, [&](const auto& row) { return row.first == productId; });
    if (product == std::end(kGoldByProduct)) return refuse(kUnknownProduct);
    if (!player) return refuse(kNoCharacter);
    if (receipt.empty()) return refuse(kBadReceipt);
    // The insertion is both the test and the record. It must stay the last check, because a
    // refusal after it would use up the receipt without giving any gold.
    if (!world.state<UserState>().creditedReceipts.insert(receipt).second) return refuse(kAlreadyCredited);
    player->user.goldCoin += product->second;
    return {};
}

// A quote for the present moment. The charge in speedUp is worked out anew, so it can be lower if
// the cooldown has run on in between.
Value UserArea::speedUpPrice(Player& player, const Value& params) {
    const Cooldown* row = player.findCooldown(params["id"].asInt());
    if (!row) return refuse(kUnknownCooldown);
    if (!row->isRunning()) return refuse(kCooldownOver);
    return {{"needCoin", speedUpGold(*row)}};
}

Value UserArea::speedUp(Player& player, const Value& params) {
    constexpr int kLackingGold = 3;
    Cooldown* row = player.findCooldown(params["id"].asInt());
    if (!row) return refuse(kUnknownCooldown);
    if (!row->isRunning()) return refuse(kCooldownOver);
    // The price is computed before row->end(), as it depends on the time that the row still has to
    // run.
    if (!player.payGold(speedUpGold(*row))) return refuse(kLackingGold);
    row->end();
    return {{"userTime", toValue(*row)}};
}

Value UserArea::buyMobility(Player& player) {
    constexpr int kLackingGold = 1;
    constexpr int kAlreadyFull = 2;
    // Tested before payGold, so a player whose mobility is full does not pay.
    if (player.user.currMobility >= player.user.maxMobility) return refuse(kAlreadyFull);
    if (!player.payGold(mobilityGold(player.mobilityPurchases))) return refuse(kLackingGold);
    player.user.currMobility += kMobilityPerPurchase;  // all that was paid for, even past the cap
    // The count goes up first, so the reply quotes the following purchase: the first one pays tier
    // 1 and announces tier 2.
    return {{"nextGold", mobilityGold(++player.mobilityPurchases)}};
}

Value UserArea::acknowledgeTitle(Player& player) {
    player.extend.isTitle = 0;
    return {};
}

Value UserArea::recordGuideStep(Player& player, const Value& params) {
    // The present step is passed as the fallback, so a request without a usable number leaves the
    // progress alone.
    player.extend.guideSteps = params["guidSteps"].asInt(player.extend.guideSteps);
    return {};
}

Value UserArea::endTutorial(Player& player, const Value& params) {
    // The flag can be set here but not cleared; a value other than 1 is accepted without effect.
    if (params["isNewGuide"].asInt() == 1) player.extend.isNewGuide = 1;
    return {};
}

int UserArea::speedUpGold(const Cooldown& row) const {
    // Rounds up to whole gold: eleven minutes left cost 3, exactly ten cost 2. Callers refuse a
    // cooldown that is not running before they ask.
    return static_cast<int>((row.time - world.now() + kSpeedUpPerGold - 1) / kSpeedUpPerGold);
}

/// Each purchase of a day costs more; tier 0 is the price once the tiers have run out.
int UserArea::mobilityGold(int purchasesToday) const {
    constexpr int kAction = data::staticInfo::ID_BUY_MOBILITY;
    // Purchases count from 0 and tiers from 1, hence the addition. The argument of value_or is
    // evaluated even when the tier exists, so the list must hold a tier 0 price for this action,
    // or value() throws.
    return goldPrice(tables, kAction, purchasesToday + 1).value_or(goldPrice(tables, kAction).value());
}

}  // namespace kingdoms::standin
