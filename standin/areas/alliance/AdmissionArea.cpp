/*
 * Handles applications to alliances, both those that players send and answer and those that
 * simulated players take part in. An application waits in the alliance's Affairs until it is
 * withdrawn, rejected or accepted; admit is the common way in for both kinds of leader. On a tick,
 * simulated leaders answer real applicants, and alliances with a due nextApplicant receive a
 * simulated one. Admitting a real player sets that timer, and sendApplicant renews it.
 */
#include "standin/areas/alliance/AdmissionArea.h"

#include "base/utf8.h"
#include "standin/areas/alliance/MembersArea.h"

namespace kingdoms::standin {
namespace {

constexpr Seconds kTimeToAnswer = 10;
constexpr Seconds kTimeBetweenApplicants = 15;
constexpr std::size_t kMostWaitingApplicants = 4;
constexpr std::size_t kLongestMessage = 300;
/// A simulated leader who takes a real player in has recruited this many, so that there is company.
constexpr std::size_t kCompany = 14;
constexpr std::size_t kMostSimulatedPlayers = 120;
constexpr int kLowestRecruitLevel = 21;
constexpr int kHighestRecruitLevel = 45;

constexpr std::array kPleas{
    "ข้าได้ยินชื่อเสียงของท่านมานาน ขอร่วมรบด้วยคน",
    "เข้าเมืองทุกวัน บริจาคไม่เคยขาด โปรดรับข้าด้วย",
    "ทัพของข้าพร้อมออกศึกชิงนครแล้ว",
    "เพิ่งย้ายเมืองมาใหม่ ขอฝากเนื้อฝากตัวด้วย",
};

}  // namespace

AdmissionArea::AdmissionArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_ALLIANCE_APPLY, &AdmissionArea::apply);
    on(C_ALLIANCE_CANCEL_APPLY, &AdmissionArea::withdraw);
    on(C_ALLIANCE_APPLY_LIST, &AdmissionArea::applicants);
    on(C_ALLIANCE_ALLOW_ALLIANCE, &AdmissionArea::accept);
    on(C_ALLANCE_REJECT, &AdmissionArea::reject);
}

Value AdmissionArea::apply(Player& player, const Value& params) {
    // The codes count up from 1 in this order, so a new one belongs at the end.
    enum { kGone = 1, kHasAlliance, kAppliedAlready, kOtherCountry, kFull };

    const Alliance* alliance = findAlliance(world, params["allianceId"].asInt());
    if (!alliance) return refuse(kGone);
    if (allianceOf(world, player)) return refuse(kHasAlliance);
    if (appliedTo(world, player)) return refuse(kAppliedAlready);
    if (alliance->countryId != player.user.countryId) return refuse(kOtherCountry);
    // Applying reserves no place, so the room is tested again when the application is accepted.
    if (isFull(*alliance)) return refuse(kFull);
    const std::string message(utf8::truncate(params["applyMsg"].asText(), kLongestMessage));
    // Keeps the user id, not the player, and the time from which a simulated leader's delay is
    // counted.
    affairsOf(world, *alliance).applications.push_back({player.id(), message, world.now()});
    return {};
}

Value AdmissionArea::withdraw(Player& player) {
    constexpr int kNoApplication = 1;

    if (!appliedTo(world, player)) return refuse(kNoApplication);
    withdrawApplication(world, player);
    return {};
}

Value AdmissionArea::applicants(Player& player, const Value& params) {
    const Alliance* alliance = allianceOf(world, player);
    if (!alliance) return refuse(kNoAlliance);

    Value::Array rows;
    for (const Application& application : affairsOf(world, *alliance).applications) {
        // Relies on the applicant still existing in the world; the result is not tested for null.
        Player& applicant = *world.findPlayer(application.userId);
        // Contribution from an earlier membership is shown to those who decide; without any, the
        // field is an empty Value.
        const int earlier = applicant.state<Membership>().contribute;
        rows.push_back({{"userId", applicant.id()},
                        {"applyMsg", application.message},
                        {"user", profileOf(applicant)},
                        {"member", earlier > 0 ? Value{{"contribute", earlier}} : Value()}});
    }
    return pageOf(rows, "allianceApplyList", kMembersPerPage, params);
}

Value AdmissionArea::answer(Player& player, const Value& params, bool accepted) {
    enum { kNoApplication = 3, kFull };

    const Alliance* alliance = allianceOf(world, player);
    Player* applicant = world.findPlayer(params["userId"].asInt());
    if (!alliance) return refuse(kNoAlliance);
    if (!holdsPost(player, kElderPost)) return refuse(kNoRight);
    // The application must be to this very alliance, so an elder cannot answer one that was sent
    // elsewhere.
    if (!applicant || appliedTo(world, *applicant) != alliance) return refuse(kNoApplication);
    // A full alliance can still reject, since only accepting needs room.
    if (accepted && isFull(*alliance)) return refuse(kFull);
    accepted ? admit(*applicant, *alliance) : withdrawApplication(world, *applicant);
    return {};
}

bool AdmissionArea::isFull(const Alliance& alliance) {
    return std::ssize(membersOf(world, alliance)) >= capacityOf(world, alliance);
}

void AdmissionArea::admit(Player& applicant, const Alliance& alliance) {
    // Done before joining, so that a member does not remain in the list of applicants.
    withdrawApplication(world, applicant);
    joinAlliance(applicant, alliance);
    // Simulated members join without a deed, a mail or a new timer. The stream of applicants
    // therefore starts with a real player.
    if (applicant.isSimulated) return;
    world.record(applicant, Deed::JoinAlliance);
    world.postSystemMail(applicant, "ยินดีต้อนรับสู่พันธมิตร", "พันธมิตร " + alliance.name + " รับท่านเป็นสมาชิกแล้ว");
    attractApplicants(alliance);
}

void AdmissionArea::attractApplicants(const Alliance& alliance) {
    affairsOf(world, alliance).nextApplicant = world.now() + kTimeBetweenApplicants;
}

void AdmissionArea::onTick() {
    for (const auto& [id, alliance] : world.state<Alliances>().byId) {
        if (world.findPlayer(alliance.leaderId)->isSimulated) answerAsSimulatedLeader(alliance);
        // A due time of 0 means that no simulated applicants have been asked for.
        const Seconds due = affairsOf(world, alliance).nextApplicant;
        if (due != 0 && due <= world.now()) sendApplicant(alliance);
    }
}

/// Simulated applicants are left waiting, for a real member to look at.
void AdmissionArea::answerAsSimulatedLeader(const Alliance& alliance) {
    // Loops over a copy, because admit removes the application from the list and would invalidate
    // the iteration.
    for (const Application& application : std::vector(affairsOf(world, alliance).applications)) {
        Player& applicant = *world.findPlayer(application.userId);
        // An application made at second 100 is answered from 110 on. Fullness is tested for each
        // applicant, as those admitted before may have taken the last place.
        if (applicant.isSimulated || world.now() < application.time + kTimeToAnswer || isFull(alliance))
            continue;
        admit(applicant, alliance);
        // The count includes the new member: an alliance of 5 gains 9 recruits, or fewer if
        // findRecruit runs out.
        while (membersOf(world, alliance).size() < kCompany) {
            Player* recruit = findRecruit(alliance.countryId);
            if (!recruit) break;
            admit(*recruit, alliance);
        }
        // Comes after the recruits have joined, so that they are there to be seated.
        world.area<MembersArea>().seatSimulatedMembers(alliance);
    }
}

void AdmissionArea::sendApplicant(const Alliance& alliance) {
    // Renewed before the early return, so an alliance with four waiting applicants is tried again
    // 15 seconds later.
    attractApplicants(alliance);
    std::vector<Application>& waiting = affairsOf(world, alliance).applications;
    if (waiting.size() >= kMostWaitingApplicants) return;
    if (const Player* recruit = findRecruit(alliance.countryId))
        waiting.push_back({recruit->id(), kPleas[recruit->id() % kPleas.size()], world.now()});
}

Player* AdmissionArea::findRecruit(int countryId) {
    const std::vector<Player*> simulated = world.simulatedPlayers();
    const auto free = std::ranges::find_if(simulated, [&](const Player* player) {
        // One who has already applied is passed over, or the same player could wait in several
        // lists at once.
        return player->user.countryId == countryId && player->user.allianceId == 0 &&
               !appliedTo(world, *player);
    });
    if (free != simulated.end()) return *free;
    // The limit counts the simulated players of the whole world, not those of one country.
    if (simulated.size() >= kMostSimulatedPlayers) return nullptr;
    return &world.addSimulatedPlayer(world.random().between(kLowestRecruitLevel, kHighestRecruitLevel),
                                     countryId);
}

}  // namespace kingdoms::standin
