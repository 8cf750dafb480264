/*
 * Lists the members of an alliance and moves them between posts or out of it. Posts are numbered
 * downwards, so a promotion subtracts one, and the leader is known by the alliance's `leaderId` as
 * well as by post. Requests for promotion and the seating of simulated members pass through the
 * same test, barToPromotion(), which in turn depends on the order that ranked() gives. That order
 * also decides the pages of the list.
 */
#include "standin/areas/alliance/MembersArea.h"

namespace kingdoms::standin {
namespace {

constexpr int kNotAMember = 3;
/// Simulated members rise no higher, so that the posts with rights stay open to real ones.
constexpr int kHighestSimulatedPost = 4;

int postOf(Player* member) {
    return member->state<Membership>().post;
}

}  // namespace

MembersArea::MembersArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_ALLANCE_USER_LIST, &MembersArea::list);
    on(C_ALLIANCE_FINDSELF, &MembersArea::findSelf);
    on(C_ALLIANCE_PROMOTE, &MembersArea::promote);
    on(C_ALLIANCE_TRAN_CHIEF, &MembersArea::handOver);
    on(C_ALLIANCE_KICK_USER, &MembersArea::expel);
    on(C_ALLANCE_QUIT, &MembersArea::leave);
}

void MembersArea::onNewWorld() {
    for (const auto& entry : world.state<Alliances>().byId) seatSimulatedMembers(entry.second);
}

void MembersArea::seatSimulatedMembers(const Alliance& alliance) {
    for (Player* member : membersOf(world, alliance)) {
        // Everyone gets a contribution before anyone is promoted, since ranks compare all members.
        // Level 10 with id 7 gives 9 * 10 * 10 + 7 = 907; the id tells equal levels apart.
        if (member->isSimulated)
            addContribution(*member, 9 * member->level() * member->level() + member->id());
    }
    // The best contributors come first and so take the limited places. The order stays true during
    // the loop because a promotion leaves contributions alone.
    for (Player* member : ranked(alliance)) {
        // The bar is tested before each step: a refused promotion would leave the post as it was
        // and the loop would never end.
        while (member->isSimulated && !holdsPost(*member, kHighestSimulatedPost) && !barToPromotion(*member))
            promote(*member);
    }
}

std::vector<Player*> MembersArea::ranked(const Alliance& alliance) {
    std::vector<Player*> members = membersOf(world, alliance);
    // Pairs compare the leader flag first, and true is greater than false, so the leader stands on
    // top even with no contribution. Members with equal contributions keep the order of
    // membersOf().
    std::ranges::stable_sort(members, std::greater(), [&](Player* member) {
        return std::pair(member->id() == alliance.leaderId, member->state<Membership>().contribute);
    });
    return members;
}

// The member must belong to an alliance, as the result of allianceOf() is used unchecked; callers
// test that first.
int MembersArea::rankOf(const Player& member) {
    const std::vector<Player*> members = ranked(*allianceOf(world, member));
    return static_cast<int>(std::ranges::find(members, &member) - members.begin()) + 1;
}

Value MembersArea::list(Player& player, const Value& params) {
    const Alliance* alliance = allianceOf(world, player);
    if (!alliance) return refuse(kNoAlliance);

    Value::Array rows;
    for (Player* member : ranked(*alliance)) {
        // Simulated members have no connection, so a fixed third of ids, the multiples of 3, count
        // as offline and do not flicker between requests.
        const bool isOnline = member->isSimulated ? member->id() % 3 != 0 : world.isOnline(*member);
        rows.push_back({{"userId", std::to_string(member->id())},
                        {"userName", member->user.name},
                        {"officialId", std::to_string(postOf(member))},
                        {"contribute", member->state<Membership>().contribute},
                        {"isOnline", isOnline ? 1 : 0},
                        {"user", profileOf(*member)}});
    }
    Value reply = pageOf(rows, "allianceMembers", kMembersPerPage, params);
    reply.set("perm", {{"trans_chief", alliance->leaderId == player.id()}});
    reply.set("allianceName", alliance->name);
    return reply;
}

Value MembersArea::findSelf(Player& player) {
    if (!allianceOf(world, player)) return refuse(kNoAlliance);
    // Ranks start at 1, hence the shift by one: with 11 to a page, rank 11 is on page 1 and rank
    // 12 on page 2.
    const int page = (rankOf(player) - 1) / kMembersPerPage + 1;
    return {{"allianceMembers", list(player, {{"page", page}})["allianceMembers"]}};
}

const data::AlliancePost* MembersArea::nextPost(Player& member) const {
    return holdsPost(member, kDeputyPost) ? nullptr : tables.allianceOfficiaInfo.find(postOf(&member) - 1);
}

// The checks run from alliance to vacancy and the first that fails is reported. A post whose
// `needRank` or `maxMember` is 0 sets no such limit.
std::optional<int> MembersArea::barToPromotion(Player& member) {
    enum { kAtTop = 2, kTooLittleContribution, kNoVacancy };

    const Alliance* alliance = allianceOf(world, member);
    if (!alliance) return kNoAlliance;
    const data::AlliancePost* next = nextPost(member);
    if (!next) return kAtTop;
    if (member.state<Membership>().contribute < next->needContribution ||
        (next->needRank > 0 && rankOf(member) > next->needRank))
        return kTooLittleContribution;
    // The member is still one post below and so is not counted among the holders.
    if (next->maxMember > 0 &&
        std::ranges::count(membersOf(world, *alliance), next->id, postOf) >= next->maxMember)
        return kNoVacancy;
    return {};
}

Value MembersArea::promote(Player& player) {
    if (const auto bar = barToPromotion(player)) return refuse(*bar);
    --player.state<Membership>().post;
    return {};
}

Value MembersArea::handOver(Player& player, const Value& params) {
    Alliance* alliance = allianceOf(world, player);
    Player* heir = world.findPlayer(params["transferToName"].asText());
    if (!alliance) return refuse(kNoAlliance);
    if (alliance->leaderId != player.id()) return refuse(kNoRight);
    if (!heir || heir == &player || heir->user.allianceId != alliance->id) return refuse(kNotAMember);
    // Post and `leaderId` must change together, since some rights are read from one and some from
    // the other. With an heir at post 3, the old leader ends up at post 3.
    std::swap(player.state<Membership>().post, heir->state<Membership>().post);
    alliance->leaderId = heir->id();
    return {};
}

Value MembersArea::expel(Player& player, const Value& params) {
    const Alliance* alliance = allianceOf(world, player);
    // Only the first id of the list is used, so one request expels one member.
    Player* member = world.findPlayer(params["userId"].at(0).asInt());
    if (!alliance) return refuse(kNoAlliance);
    if (alliance->leaderId != player.id()) return refuse(kNoRight);
    if (!member || member == &player || member->user.allianceId != alliance->id) return refuse(kNotAMember);
    member->user.allianceId = 0;
    if (!member->isSimulated)
        world.postSystemMail(*member, "ท่านถูกขับออกจากพันธมิตร", "ท่านไม่ได้เป็นสมาชิกของ " + alliance->name + " แล้ว");
    return {};
}

Value MembersArea::leave(Player& player) {
    constexpr int kIsLeader = 2;

    const Alliance* alliance = allianceOf(world, player);
    if (!alliance) return refuse(kNoAlliance);
    // The leader has to hand over first, or `leaderId` would point at someone outside the
    // alliance.
    if (alliance->leaderId == player.id()) return refuse(kIsLeader);
    player.user.allianceId = 0;
    return {};
}

}  // namespace kingdoms::standin
