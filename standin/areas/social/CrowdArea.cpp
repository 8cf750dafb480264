/*
 * Makes the world look inhabited by letting simulated players chat, write and raid. Each tick goes
 * through the online players and does whatever has fallen due for each. Chat goes out through
 * ChatArea and reaches everyone in the channel, while notices and mails go to the one player. The
 * timers for chat and notices last for a visit, the one for raids stays with the player. Nothing
 * happens before wake has set the news address, and at least one simulated player must exist.
 */
#include "standin/areas/social/CrowdArea.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "base/strings.h"
#include "standin/areas/social/ChatArea.h"
#include "standin/areas/social/MailArea.h"
#include "standin/battle/battle.h"

namespace kingdoms::standin {
namespace {

/// By then a client has its user object, without which it drops chat lines.
constexpr Seconds kGreetingDelay = 3;
constexpr Seconds kBetweenNotices = 40;
constexpr Seconds kBetweenRaids = 20 * kMinute;
constexpr int kEarlierRaids = 3;
constexpr double kLinkChance = 0.25;

constexpr std::array kWorldLines{
    "มีใครจะไปตีทัพใหญ่ด้วยกันไหม ขาดอีกสองคน",  "พลังเวทกำลังขึ้น รีบไปตีบวกกันเถอะ",    "ตีบวกพลาดสามครั้งติด เงินหมดคลังแล้ว",
    "พันธมิตรของเรารับสมาชิกเพิ่ม สมัครมาได้เลย", "ขุนพลคนไหนเหมาะกับแถวหน้าที่สุด",      "วงล้อนำโชควันนี้ใจดีจริง ๆ",
    "อย่าลืมเก็บภาษีก่อนเข้านอนนะทุกท่าน",        "ใครมาชิงเหมืองของข้า เตรียมตัวไว้ให้ดี",
};
constexpr std::array kKingdomLines{
    "ศึกชิงเหมืองรอบหน้า ขอให้มากันพร้อมหน้า",
    "ช่วยกันลงทุนในนครของเราหน่อย",
    "ข้าศึกมาป้วนเปี้ยนแถวชายแดนอีกแล้ว",
    "แคว้นเราจงเจริญ",
};
constexpr std::array kAllianceLines{
    "วันนี้บริจาคกันครบหรือยัง",
    "วิทยาการใกล้เลื่อนระดับแล้ว ช่วยกันอีกนิด",
    "ใครถูกรังแก บอกพวกเราได้เลย",
    "คืนนี้รวมพลไปชิงไร่นากัน",
};
constexpr std::array kNotices{
    "ขุนพลที่ฝึกอยู่จะได้ค่าประสบการณ์ต่อไปแม้ท่านไม่อยู่",
    "ศึกชิงเหมืองเปิดเป็นรอบ ดูเวลาได้ที่หน้ากิจกรรม",
    "ผู้ดูแลจะไม่ถามรหัสผ่านของท่านเป็นอันขาด",
};

struct Letter {
    const char* title;
    const char* content;
};

constexpr std::array<Letter, 12> kLetters{{
    {"ทักทาย", "ได้ยินชื่อเมืองของท่านมานาน วันนี้จึงเขียนมาทำความรู้จัก หวังว่าเราจะเป็นเพื่อนบ้านที่ดีต่อกัน"},
    {"ชวนรบ", "ทีมของข้ายังขาดแนวหน้าอีกหนึ่งคน หากท่านว่าง เชิญมาร่วมรบด้วยกัน"},
    {"ขอสงบศึก", "เรารบกันมามากพอแล้ว ต่างฝ่ายต่างพัฒนาเมืองของตนเถิด"},
    {"เคล็ดลับ", "จงตีบวกเมื่อพลังเวทขึ้นสูง จะประหยัดเงินไปได้มาก"},
    {"คำท้า", "เขาว่าขุนพลของท่านเก่งนัก ข้าอยากลองฝีมือดูสักครั้ง"},
    {"ขอบใจ", "ศึกคราวก่อนได้ท่านช่วยไว้ ข้าจะไม่ลืมบุญคุณ"},
    {"ข่าวดี", "เหมืองเงินใกล้เมืองท่านไม่มีใครครอง รีบไปก่อนจะถูกชิง"},
    {"เตือนภัย", "สายของข้าเห็นทัพแปลกหน้ามุ่งไปทางเมืองท่าน จัดกระบวนทัพไว้ให้พร้อม"},
    {"ถามข่าว", "ไม่เห็นท่านในห้องสนทนาหลายวัน สบายดีหรือไม่"},
    {"ค้าขาย", "เมืองของข้าเปิดรับพ่อค้าทุกแคว้น เชิญส่งกองคาราวานมาได้"},
    {"ยินดี", "เมืองของท่านเติบโตเร็วนัก ขอให้รุ่งเรืองยิ่งขึ้นไป"},
    {"นัดพบ", "คืนนี้เจอกันที่ห้องสนทนาของแคว้น มีเรื่องสำคัญจะหารือ"},
}};

constexpr std::array<Letter, 4> kProclamations{{
    {"กฎเมือง", "จงสนทนากันอย่างสุภาพ และเก็บรหัสผ่านไว้เป็นความลับ ผู้ดูแลจะไม่ถามรหัสผ่านของท่านเป็นอันขาด"},
    {"พันธมิตร", "เจ้าเมืองผู้โดดเดี่ยวย่อมถูกรังแก จงสมัครเข้าพันธมิตรในแคว้นของท่าน หรือก่อตั้งพันธมิตรขึ้นเอง"},
    {"ลองดวง", "วงล้อนำโชคเปิดให้หมุนแล้ว เชิญเจ้าเมืองทุกท่านมาเสี่ยงโชค"},
    {"ประกาศ", "ศึกชิงเหมืองระหว่างสามแคว้นเปิดเป็นรอบ ดูเวลาได้ที่หน้ากิจกรรม แล้วมาร่วมรบเพื่อแคว้นของท่าน"},
}};

struct CrowdState {
    static constexpr const char* kName = "crowd";

    Seconds nextRaid = 0;  ///< 0 until the mailbox has been filled

    void fields(Archive& field) { field("nextRaid", nextRaid); }
};

// The href carries a dumped value with the kind of link and its data. The caption goes in as
// markup, as gearLink needs for its font tag, so a caller with plain text must escape it first.
std::string link(std::string_view linkType, const Value& data, std::string_view caption) {
    return fmt::format(R"(<a href="{}">{}</a>)", Value{{"linkType", linkType}, {"data", data}}.dump(),
                       caption);
}

}  // namespace

void CrowdArea::onTick() {
    // This test also covers newsAnchor, which reads the address without a check of its own.
    if (!newsUrl_) return;
    for (Player* player : world.onlinePlayers()) {
        // The tutorial is left in peace.
        if (player->extend.isNewGuide != 0) entertain(*player);
    }
}

void CrowdArea::entertain(Player& player) {
    const Seconds now = world.now();
    // Tells whether a time has come and, if so, sets the next one. The pause counts from now
    // rather than from the missed time, so a late tick does not set off a burst of repeats.
    const auto isDue = [now](Seconds& time, Seconds pause) {
        if (time > now) return false;
        time = now + pause;
        return true;
    };
    const Visit first{.greeting = now + kGreetingDelay, .line = now + 10, .notice = now + 10};
    // An entry that exists keeps its times; the first values count only for a new one. Since
    // logging out erases the entry, the next login is greeted again.
    Visit& visit = visits_.try_emplace(player.id(), first).first->second;
    if (isDue(visit.greeting, kDay)) greet(player);
    if (isDue(visit.notice, kBetweenNotices)) announce(player);
    if (isDue(visit.line, world.random().between(15, 40))) {
        // Picking among this player's channels makes sure that they can hear the line, unless the
        // channel has no simulated member to say it.
        const std::vector<int> channels = ChatArea::channelsOf(player);
        chatter(world.random().pick(channels));
    }

    // Kept in the player's state and not in visits_, so that a new login neither fills the mailbox
    // again nor brings the next raid forward.
    Seconds& nextRaid = player.state<CrowdState>().nextRaid;
    // Must come before isDue, which overwrites the 0. That 0 also counts as due, so a first raid
    // follows at once and its report keeps the present time, ahead of the backdated mails.
    if (nextRaid == 0) fillMailbox(player);
    if (isDue(nextRaid, kBetweenRaids)) raid(player);
}

const Player* CrowdArea::someoneIn(int channel) {
    std::vector<Player*> members = world.simulatedPlayers();
    std::erase_if(members, [channel](const Player* player) {
        return std::ranges::count(ChatArea::channelsOf(*player), channel) == 0;
    });
    // An empty list must not reach pick. A kingdom or alliance made up of real players alone gets
    // null here.
    return members.empty() ? nullptr : world.random().pick(members);
}

const Player& CrowdArea::someone() {
    // Every player is in the world channel, so this is null only in a world without simulated
    // players.
    return *someoneIn(ChatArea::kWorldChannel);
}

/// The nearest in level of a few, so that either may win.
const Player& CrowdArea::rivalOf(const Player& player) {
    const auto gap = [&player](const Player* other) {
        // A simulated player may draw itself; the largest gap lets any other draw win over it.
        return other == &player ? INT_MAX : std::abs(other->level() - player.level());
    };
    // The draws are independent and may repeat. For a player of level 20, draws of 12, 25, 18 and
    // 40 lie 8, 5, 2 and 20 away, so 18 is chosen.
    const std::array few{&someone(), &someone(), &someone(), &someone()};
    return **std::ranges::min_element(few, {}, gap);
}

// Fills the newcomer's chat window: two links in the world channel, then a line in each of their
// channels. Others online in those channels see these lines too; only the closing system line is
// for the player alone.
void CrowdArea::greet(const Player& player) {
    auto& chat = world.area<ChatArea>();
    const Player& collector = someone();
    const Player& warrior = someone();
    chat.say(collector, ChatArea::kWorldChannel, gearLink(collector));
    chat.say(warrior, ChatArea::kWorldChannel, battleLink(warrior));
    for (const int channel : ChatArea::channelsOf(player)) chatter(channel);
    world.push(player, protocol::S_CHAT, ChatArea::systemLine("ยินดีต้อนรับ ขอให้สนทนากันอย่างสุภาพ"));
}

void CrowdArea::chatter(int channel) {
    const Player* speaker = someoneIn(channel);
    if (!speaker) return;
    Random& random = world.random();
    std::string message;
    if (channel != ChatArea::kWorldChannel) {
        // The ending 05 set by channelsOf marks a kingdom, so 305 gets a kingdom line and 1207 an
        // alliance line.
        const bool isKingdom = channel % 100 == 5;
        message = random.pick(isKingdom ? kKingdomLines : kAllianceLines);
    } else if (random.chance(kLinkChance)) {
        message = random.chance(0.5) ? gearLink(*speaker) : battleLink(*speaker);
    } else {
        message = random.pick(kWorldLines);
    }
    world.area<ChatArea>().say(*speaker, channel, message);
}

std::string CrowdArea::gearLink(const Player& owner) {
    // An owner without gear shows the table's first type. The typeId of owned gear must be in the
    // table, as the result is not checked.
    const data::GearType& type = owner.gear.empty()
                                     ? *tables.gearTypes.begin()
                                     : *tables.gearTypes.find(world.random().pick(owner.gear).typeId);
    const Value card{{"id", type.id},
                     {"color", type.color},
                     {"type", type.type},
                     {"effectValue", type.effectValue},
                     {"name", type.name},
                     {"needLevel", type.needLevel},
                     {"equipIcon", type.equipIcon}};
    const std::string& color = tables.gearColorTypes.find(type.color)->htmlColor;
    return "เพิ่งได้มา " + link("gear", card, fmt::format(R"([<font color="{}">{}</font> ])", color, type.name));
}

// Fights a real battle on the spot, so that the link has a report to lead to.
std::string CrowdArea::battleLink(const Player& attacker) {
    const Player& defender = rivalOf(attacker);
    std::string dashedId;
    // Puts a dash between the characters: abc becomes a-b-c.
    for (const char c : fightSingle(world, sideOf(tables, attacker), sideOf(tables, defender)).reportId)
        dashedId += dashedId.empty() ? std::string{c} : std::string{'-', c};
    // Names are plain text and may hold characters that mean something in markup, hence the
    // escaping below.
    const std::string caption = fmt::format("[{} vs {}]", attacker.user.name, defender.user.name);
    return "ดูศึกนี้สิ " + link("batt", dashedId, escapeHtml(caption));
}

void CrowdArea::announce(const Player& player) {
    Random& random = world.random();
    const std::string content =
        random.chance(0.5) ? newsAnchor("มีข่าวใหม่จากวังหลวง แตะที่นี่เพื่ออ่าน") : random.pick(kNotices);
    world.push(player, protocol::S_USER_NOTICE, {{"content", content}});
}

// Gives a player a past: proclamations, raids, letters, an invitation and a team battle, all
// posted now and then dated back.
void CrowdArea::fillMailbox(Player& player) {
    auto& post = world.area<MailArea>();
    // Serves as a mark: mails posted from here on must get higher ids, which is how the loop below
    // leaves older ones, such as the welcome mail, with their true time.
    const int firstId = world.newId();
    for (const auto& [title, content] : kProclamations) world.postSystemMail(player, title, content);
    for (int i = 0; i < kEarlierRaids; ++i) raid(player);
    for (const auto& [title, content] : kLetters) post.postLetter(someone(), player, title, content);
    post.postAllianceMail(someone(), player, "คำเชิญ",
                          "พันธมิตรของเรากำลังมองหาเจ้าเมืองฝีมือดี เปิดหน้าพันธมิตรแล้วสมัครเข้ามาได้เลย");
    teamRaid(player);

    // As if they had come over the last days.
    Seconds time = world.now();
    for (Mail& mail : player.mails) {
        // The steps add up, so each mail is older than the one before it in the list. With 21 new
        // mails the last lies between 3.5 and 84 hours back.
        if (mail.id > firstId) mail.time = time -= world.random().between(10 * kMinute, 4 * kHour);
    }
    // Mails that kept their time may now stand behind older ones. MailArea pages through the list
    // in stored order, so it has to be put right here.
    std::ranges::stable_sort(player.mails, std::greater(), &Mail::time);
}

void CrowdArea::raid(Player& player) {
    const Player& raider = rivalOf(player);
    // The raider attacks, so a won outcome is the player's defeat. That is why the report takes
    // the opposite, and the player's losses are the defender's.
    const Outcome outcome = fightSingle(world, sideOf(tables, raider), sideOf(tables, player));
    world.postReportMail(
        player, !outcome.won, outcome.won ? "เมืองแตก" : "ชนะศึก",
        fmt::format("{} ยกทัพมาโจมตีเมืองของท่าน ฝ่ายท่านเสียทหาร {} นาย ฝ่ายข้าศึกเสีย {} นาย",
                    MailArea::mention(raider), outcome.defenderLosses, outcome.attackerLosses),
        outcome.reportId);
}

void CrowdArea::teamRaid(Player& player) {
    const auto rival = [&] { return sideOf(tables, rivalOf(player)); };
    // Here the player is on the first side, so the outcome counts as it stands. The three rivals
    // are drawn one by one and may be the same.
    const Outcome outcome = fightInLanes(world, {sideOf(tables, player), rival()}, {rival(), rival()});
    world.postReportMail(player, outcome.won, "ซ้อมรบ",
                         fmt::format("ทัพของท่านเข้าร่วม [การซ้อมรบประจำฤดู] และเป็นฝ่าย{} ติดตามรอบถัดไปได้ที่{}",
                                     outcome.won ? "ชนะ" : "แพ้", newsAnchor("หน้าข่าว")),
                         outcome.reportId);
}

// Needs the address from wake; without it the optional is empty and must not be read.
std::string CrowdArea::newsAnchor(std::string_view caption) const {
    return fmt::format(R"(<a href="{}">{}</a>)", *newsUrl_, caption);
}

}  // namespace kingdoms::standin
