/*
 * Manages an alliance as a whole: listing, founding and dissolving it, its motto and its badge.
 * The Alliance record holds name, level and badge, while motto, founder and badge log are kept in
 * Affairs, and recordOf joins the two for the client. Founding hands over to AdmissionArea, which
 * begins to send applicants, and the information page asks MembersArea about posts. Badge upgrades
 * go through raiseBadge, both when a player pays for one and when a new world is given its
 * history.
 */
#include "standin/areas/alliance/AllianceArea.h"

#include "base/utf8.h"
#include "data/badges.h"
#include "standin/areas/alliance/AdmissionArea.h"
#include "standin/areas/alliance/MembersArea.h"

namespace kingdoms::standin {
namespace {

constexpr int kAlliancesPerPage = 20;
constexpr int kFoundingExploit = 100;
constexpr int kLongestName = 16;
constexpr int kLongestMotto = 120;
constexpr int kContributionPerGold = 100;

constexpr std::array kMottoes{
    "ร่วมทุกข์ร่วมสุข ไม่ทิ้งสหายไว้ข้างหลัง",
    "ดาบของเรามีไว้ปกป้องแคว้น ยินดีต้อนรับเจ้าเมืองทุกท่าน",
    "บริจาควันละนิด พันธมิตรแข็งแกร่ง อย่าลืมมารวมพลศึกชิงนคร",
    "น้ำหนึ่งใจเดียว ศึกใดก็ไม่พ่าย",
    "ธงของเราจะโบกสะบัดเหนือทุกนคร",
    "รบด้วยปัญญา ครองแผ่นดินด้วยคุณธรรม",
    "ผู้มาใหม่คือพี่น้อง ถามได้ทุกเรื่องในช่องสนทนา",
};

bool isWithin(const std::string& text, int longest) {
    // Text that is empty or consists of spaces alone has no such position and is refused.
    return text.find_first_not_of(' ') != std::string::npos && utf8::length(text) <= longest;
}

bool isOffered(const Value& badgeId, int badgeLevel) {
    // Badge ids run from 1 to the number available at the given badge level, so a higher level can
    // widen the choice.
    return badgeId.asInt() >= 1 && badgeId.asInt() <= data::badgeCount(badgeLevel);
}

int upgradePrice(const Alliance& alliance) {
    // Priced by the level before the upgrade: 100 gold from level 1 and 150 from level 2.
    return 50 + 50 * alliance.badgeLevel;
}

}  // namespace

AllianceArea::AllianceArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_ALLIANCE_LIST, &AllianceArea::list);
    on(C_ALLIANCE_FOUND, &AllianceArea::found);
    on(C_ALLIANCE_REMOVE, &AllianceArea::dismiss);
    on(C_ALLIANCE_GET_INFO, &AllianceArea::information);
    on(C_AllIANCE_CHANGE_INFO, &AllianceArea::changeMotto);
    on(C_ALLIANCE_CHANGE_BADGE, &AllianceArea::changeBadge);
    on(C_ALLIANCE_UPGRADE_BADGE, &AllianceArea::upgradeBadge);
    on(C_ALLANCE_GET_BADGE_UP_LOG, &AllianceArea::badgeLog);
}

void AllianceArea::onNewWorld() {
    for (auto& [id, alliance] : world.state<Alliances>().byId) {
        Player& leader = *world.findPlayer(alliance.leaderId);
        Affairs& affairs = affairsOf(world, alliance);
        // The motto follows from the id: with seven of them, alliance 9 gets index 2, the third.
        affairs.motto = kMottoes[id % kMottoes.size()];
        affairs.founder = leader.user.name;
        // Puts the badge back to 1 and climbs again, so that the log and the leader's contribution
        // match the level. For a badge of level 3, that makes two entries and 10000 + 15000
        // contribution.
        const int reached = std::exchange(alliance.badgeLevel, 1);
        while (alliance.badgeLevel < reached) raiseBadge(alliance, leader);
    }
}

Value AllianceArea::recordOf(const Alliance& alliance) {
    const Affairs& affairs = affairsOf(world, alliance);
    return {{"id", alliance.id},
            {"name", alliance.name},
            {"level", alliance.level},
            {"badgeId", std::to_string(alliance.badgeId)},
            {"badgeLevel", std::to_string(alliance.badgeLevel)},
            {"countryId", std::to_string(alliance.countryId)},
            {"currMember", membersOf(world, alliance).size()},
            {"maxMember", capacityOf(world, alliance)},
            {"createdByName", affairs.founder},
            {"declaration", affairs.motto}};
}

/// Those of the player's own country come first, the strongest of them at the top.
Value AllianceArea::list(Player& player, const Value& params) {
    std::vector<const Alliance*> alliances;
    for (const auto& entry : world.state<Alliances>().byId) alliances.push_back(&entry.second);
    // Pairs compare the country first, and true ranks above false, so an own alliance of level 1
    // stands before a foreign one of level 9. The stable sort keeps equal ones in the order of the
    // map.
    std::ranges::stable_sort(alliances, std::greater(), [&](const Alliance* alliance) {
        return std::pair(alliance->countryId == player.user.countryId, alliance->level);
    });

    Value::Array rows;
    for (const Alliance* alliance : alliances) rows.push_back(recordOf(*alliance));
    Value reply = pageOf(rows, "alliances", kAlliancesPerPage, params);
    const Alliance* wanted = appliedTo(world, player);
    // Without an application, the client is sent false here, not an empty Value.
    reply.set("allianceApply", wanted ? Value{{"allianceId", std::to_string(wanted->id)}} : Value(false));
    return reply;
}

Value AllianceArea::found(Player& player, const Value& params) {
    enum { kBadName = 1, kNameTaken, kHasAlliance, kLacksExploit, kNoCountry, kBadMotto, kBadBadge };

    const std::string name = params["name"].asText();
    const std::string motto = params["declaration"].asText();
    const auto isNamesake = [&](const auto& entry) { return entry.second.name == name; };
    if (allianceOf(world, player)) return refuse(kHasAlliance);
    if (player.user.countryId == 0) return refuse(kNoCountry);
    if (!isWithin(name, kLongestName)) return refuse(kBadName);
    if (!isWithin(motto, kLongestMotto)) return refuse(kBadMotto);
    if (!isOffered(params["badgeId"], 1)) return refuse(kBadBadge);
    if (std::ranges::any_of(world.state<Alliances>().byId, isNamesake)) return refuse(kNameTaken);
    // The last check, because it takes the exploit when it succeeds; a bad or taken name costs
    // nothing.
    if (!player.payExploit(kFoundingExploit)) return refuse(kLacksExploit);

    // An application to another alliance must not outlive the founding, or its leader could still
    // admit the player.
    withdrawApplication(world, player);
    const Alliance& alliance = foundAlliance(world, player, name, params["badgeId"].asInt());
    // Assigns the whole Affairs record, so it has to come before attractApplicants, whose timer it
    // would otherwise wipe out.
    affairsOf(world, alliance) = {.motto = motto, .founder = player.user.name};
    world.area<AdmissionArea>().attractApplicants(alliance);
    world.record(player, Deed::JoinAlliance);
    return {};
}

Value AllianceArea::dismiss(Player& player) {
    constexpr int kHasMembers = 3;

    const Alliance* alliance = allianceOf(world, player);
    if (!alliance) return refuse(kNoAlliance);
    if (alliance->leaderId != player.id()) return refuse(kNoRight);
    if (membersOf(world, *alliance).size() > 1) return refuse(kHasMembers);
    // The check above leaves the leader as the sole member, so this is the one allianceId to
    // clear.
    player.user.allianceId = 0;
    dissolve(world, *alliance);
    return {};
}

Value AllianceArea::information(Player& player) {
    const Alliance* alliance = allianceOf(world, player);
    if (!alliance) return refuse(kNoAlliance);

    const Value record = recordOf(*alliance);
    record.set("adminId", alliance->leaderId);
    record.set("adminName", world.findPlayer(alliance->leaderId)->user.name);
    auto& members = world.area<MembersArea>();
    // The player's post must have a row in the table, as the result is used without a test; next,
    // in contrast, may be null.
    const data::AlliancePost& post = *tables.allianceOfficiaInfo.find(player.state<Membership>().post);
    const data::AlliancePost* next = members.nextPost(player);
    // At the top level no next badge is sent. Below it, the quoted gold comes from the same
    // upgradePrice that upgradeBadge charges.
    const bool isAtTop = alliance->badgeLevel >= data::kTopBadgeLevel;
    return {{"alliance", record},
            {"currentPost", {{"id", post.id}, {"name", post.name}}},
            {"nextPost", next ? Value{{"name", next->name}} : Value()},
            {"nextBadgeLevel", isAtTop ? Value() : Value{{"goldCost", upgradePrice(*alliance)}}},
            {"canPromote", !members.barToPromotion(player)}};
}

Value AllianceArea::changeMotto(Player& player, const Value& params) {
    constexpr int kBadMotto = 3;

    const Alliance* alliance = allianceOf(world, player);
    const std::string motto = params["declaration"].asText();
    if (!alliance) return refuse(kNoAlliance);
    if (!holdsPost(player, kDeputyPost)) return refuse(kNoRight);
    if (!isWithin(motto, kLongestMotto)) return refuse(kBadMotto);
    // Stored in Affairs, from where recordOf reads it for the list and the information page.
    affairsOf(world, *alliance).motto = motto;
    return {};
}

Value AllianceArea::changeBadge(Player& player, const Value& params) {
    Alliance* alliance = allianceOf(world, player);
    if (!alliance) return refuse(kNoAlliance);
    // Leadership is decided by the alliance's leaderId, not by the post. A badge not offered at
    // the present level gets the same code as a missing right.
    if (alliance->leaderId != player.id() || !isOffered(params["badgeId"], alliance->badgeLevel))
        return refuse(kNoRight);
    alliance->badgeId = params["badgeId"].asInt();
    return {};
}

Value AllianceArea::upgradeBadge(Player& player) {
    enum { kAtTop = 2, kLacksGold };

    Alliance* alliance = allianceOf(world, player);
    if (!alliance) return refuse(kNoAlliance);
    if (alliance->badgeLevel >= data::kTopBadgeLevel) return refuse(kAtTop);
    // Any member can pay for the upgrade, and the contribution goes to the one who does. The top
    // level is ruled out first, so no gold is taken there.
    if (!player.payGold(upgradePrice(*alliance))) return refuse(kLacksGold);
    raiseBadge(*alliance, player);
    return {};
}

void AllianceArea::raiseBadge(Alliance& alliance, Player& player) {
    // Must be computed before the level rises, as the price depends on it: from level 2, 150 gold
    // count as 15000 contribution. No gold is taken here, which lets onNewWorld use the method
    // too.
    const int contribute = upgradePrice(alliance) * kContributionPerGold;
    addContribution(player, contribute);
    std::vector<BadgeUpgrade>& log = affairsOf(world, alliance).badgeLog;
    // Inserted at the front, so the newest upgrade comes first. The entry needs the old level,
    // hence the increment after it.
    log.insert(log.begin(), {player.user.name, contribute, alliance.badgeLevel, alliance.badgeLevel + 1});
    ++alliance.badgeLevel;
}

Value AllianceArea::badgeLog(Player& player) {
    const Alliance* alliance = allianceOf(world, player);
    // A player without an alliance gets an empty log, not a refusal.
    return {{"upgradeLog", alliance ? toValue(affairsOf(world, *alliance).badgeLog) : Value::array()}};
}

}  // namespace kingdoms::standin
