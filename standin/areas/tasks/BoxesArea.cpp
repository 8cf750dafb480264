/*
 * Sells treasure boxes for gold, stacks them on the player and turns them into prizes when opened.
 * Buying raises two counts, the day's sales that the limits are checked against and the player's
 * stack; opening lowers only the stack. Sales of a box limited per server are counted on the
 * world, the others on the player, while stacks are kept on the player throughout. Requests carry
 * offset ids, which are brought back to the plain box id before the table is searched.
 */
#include "standin/areas/tasks/BoxesArea.h"

#include "standin/areas/tasks/prizes.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

using Kind = Prize::Kind;

// The numbers reach the client as text in limitType, so PerPlayer must stay 2 and PerServer 3.
enum class Limit { None = 1, PerPlayer, PerServer };

// Caps a single purchase, also of boxes without a limit, and keeps the price well within an int:
// 9999 boxes at 60 gold come to 599,940.
constexpr int kMostAtOnce = 9999;
// Boxes are known by their kind in the store and by the player's record once owned; the two are numbered
// apart from each other and from the pictures.
constexpr int kKindOffset = 100;
constexpr int kRecordOffset = 500;

/// A box yields its first prize, and half the time its second; each from half to one and a half times the
/// amount.
struct Box {
    int id = 0;
    int price = 0;
    Limit limit = Limit::None;
    int limitMax = 0;
    std::string_view name;
    std::string_view description;
    std::array<Prize, 2> prizes;
};

constexpr std::array<Box, 6> kBoxes{{
    {1,
     1,
     Limit::None,
     0,
     "หีบไม้",
     "หีบเล็กของพ่อค้าเร่ มีเงินอยู่ข้างในเสมอ",
     {{{Kind::Silver, 120}, {Kind::Exploit, 4}}}},
    {2,
     15,
     Limit::PerPlayer,
     10,
     "หีบเงิน",
     "เต็มไปด้วยเงิน และอาจมีความชอบแถมมาด้วย",
     {{{Kind::Silver, 3000}, {Kind::Exploit, 80}}}},
    {3,
     20,
     Limit::PerPlayer,
     5,
     "หีบแม่ทัพ",
     "รวมบันทึกความชอบ และอาจมีพลังเดินทัพ",
     {{{Kind::Exploit, 400}, {Kind::Mobility, 4}}}},
    {4,
     25,
     Limit::PerPlayer,
     5,
     "หีบหยก",
     "ศิลาวิชาสำหรับฝึกขุนพล และอาจมีศิลานำโชค",
     {{{Kind::LegacyOrders, 4}, {Kind::Blessings, 2}}}},
    {5,
     40,
     Limit::PerServer,
     20,
     "หีบทองคำ",
     "เสี่ยงโชคลุ้นทอง อาจได้มากกว่าที่จ่ายไป",
     {{{Kind::Gold, 38}, {Kind::Silver, 2000}}}},
    {6,
     60,
     Limit::PerServer,
     8,
     "หีบหลวง",
     "ของพระราชทานที่เพิ่มชื่อเสียง และอาจมีสิทธิ์หมุนวงล้อ",
     {{{Kind::Repute, 600}, {Kind::Spins, 4}}}},
}};

/// On a player, and on the world for the boxes that all players share. The limits start anew each day.
struct BoxState {
    static constexpr const char* kName = "boxes";

    // Counts by box id. Boxes without a limit are counted as well, though buy does not check their
    // count.
    std::map<int, int> soldToday;
    // Stack sizes by box id. A used-up stack stays as an entry of 0, which ownedBoxes skips.
    std::map<int, int> owned;

    void fields(Archive& field) {
        field("soldToday", soldToday);
        field("owned", owned);
    }
};

// The result points into the constant table, so it stays valid; it is null for an id that the
// table lacks.
const Box* findBox(int id) {
    const auto* box = std::ranges::find(kBoxes, id, &Box::id);
    return box == kBoxes.end() ? nullptr : box;
}

// Picks the count that the box's limit refers to and returns it by reference, so that buy can
// raise it in place. A box not yet sold today gets an entry of 0.
int& soldToday(World& world, Player& player, const Box& box) {
    return (box.limit == Limit::PerServer ? world.state<BoxState>() : player.state<BoxState>())
        .soldToday[box.id];
}

Value describe(const Box& box) {
    return {{"picId", box.id}, {"name", box.name}, {"description", box.description}};
}

Value yieldValue(const Prize& prize) {
    constexpr std::tuple<Kind, int, std::string_view> kYields[] = {
        {Kind::Exploit, 1, "ความชอบ"},   {Kind::Silver, 2, "เงิน"},          {Kind::Repute, 3, "ชื่อเสียง"},
        {Kind::Mobility, 4, "พลังเดินทัพ"}, {Kind::LegacyOrders, 5, "ศิลาวิชา"}, {Kind::Blessings, 6, "ศิลานำโชค"},
        {Kind::Gold, 7, "ทอง"},          {Kind::Spins, 8, "สิทธิ์หมุนวงล้อ"}};
    // The type numbers belong to this reply alone; the hot tasks number the same kinds
    // differently, with gold as 6 instead of 7. A kind without a row here yields an empty value,
    // so a new prize in kBoxes needs its row.
    for (const auto& [kind, type, message] : kYields) {
        if (kind == prize.kind) return {{"type", type}, {"num", prize.amount}, {"message", message}};
    }
    return {};
}

}  // namespace

int BoxesArea::kindId(int box) {
    return box + kKindOffset;
}

int BoxesArea::recordId(int box) {
    return box + kRecordOffset;
}

BoxesArea::BoxesArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_BOX_GET_ALL, &BoxesArea::storeBoxes);
    on(C_BOX_BUY, &BoxesArea::buy);
    on(C_BOX_GET_USER, &BoxesArea::ownedBoxes);
    // The client adds the yield to its own figures, which the update then replaces.
    on(C_BOX_OPEN, &BoxesArea::open, Route::Update::AfterReply);
}

void BoxesArea::onNewDay(Player& player) {
    player.state<BoxState>().soldToday.clear();
    world.state<BoxState>().soldToday.clear();
}

Value BoxesArea::storeBoxes(Player& player) {
    const Value rows = Value::array();
    for (const Box& box : kBoxes) {
        const Value row = describe(box);
        row.set("id", BoxesArea::kindId(box.id));
        row.set("price", box.price);
        row.set("limitType", std::to_string(static_cast<int>(box.limit)));
        row.set("limitMax", box.limitMax);
        // With 3 of 10 sold this gives 7. A box without a limit has a limitMax of 0 and so reports
        // 0 as well; only limitType tells it from one that is sold out.
        row.set("remainNum", std::max(0, box.limitMax - soldToday(world, player, box)));
        rows.push(row);
    }
    return {{"treasureboxInfos", rows}};
}

Value BoxesArea::buy(Player& player, const Value& params) {
    constexpr int kUnknownBox = 1;
    constexpr int kBadCount = 2;
    constexpr int kSoldOut = 3;
    constexpr int kLackingGold = 4;
    const Box* box = findBox(idBelow(params["treasureboxid"], kKindOffset));
    const int count = params["num"].asInt();
    if (!box) return refuse(kUnknownBox);
    if (count < 1 || count > kMostAtOnce) return refuse(kBadCount);
    int& sold = soldToday(world, player, *box);
    // A purchase is refused as a whole, not cut down to what is left: with 8 of 10 sold, a count
    // of 3 makes 11 and fails.
    if (box->limit != Limit::None && sold + count > box->limitMax) return refuse(kSoldOut);
    // Payment comes after the other checks and before the counts change, so a refusal leaves both
    // counts as they were.
    if (!player.payGold(count * box->price)) return refuse(kLackingGold);
    sold += count;
    player.state<BoxState>().owned[box->id] += count;
    return {};
}

Value BoxesArea::ownedBoxes(Player& player) {
    const Value rows = Value::array();
    for (const auto& [id, count] : player.state<BoxState>().owned) {
        // The ids come from buy and open, which store only ids that findBox knows; that is what
        // allows the unchecked findBox below.
        if (count > 0)
            rows.push({{"id", recordId(id)},
                       {"treasureboxId", kindId(id)},
                       {"num", std::to_string(count)},
                       {"treasureboxInfo", describe(*findBox(id))}});
    }
    return {{"userTreasurebox", rows}};
}

Value BoxesArea::open(Player& player, const Value& params) {
    constexpr int kNoneOwned = 1;
    const Box* box = findBox(idBelow(params["id"], kRecordOffset));
    // The lookup adds an entry of 0 for a box never owned, which does no harm as such entries are
    // not listed.
    if (!box || player.state<BoxState>().owned[box->id] <= 0) return refuse(kNoneOwned);
    --player.state<BoxState>().owned[box->id];

    const Value items = Value::array();
    for (Prize prize : box->prizes) {
        // The list is still empty at the first prize, so that one is never skipped; the second is
        // dropped half the time.
        if (!items.empty() && world.random().chance(0.5)) continue;
        // The loop variable is a copy, so the table keeps its amounts. For 38 gold the bounds are
        // 19 and 57.
        prize.amount = world.random().between(prize.amount / 2, prize.amount * 3 / 2);
        award(world, player, prize);
        items.push(yieldValue(prize));
    }
    return {{"items", items}};
}

}  // namespace kingdoms::standin
