/*
 * Plays back a fought battle record by record. play() parses the report, lays out the field and
 * its fronts, and battleReady() sets the first timer. attackLoop() then starts records until one
 * needs time, and the timer, animation or hit which that record set going calls attackLoop() again
 * when it is over. An attack is held in currentAttack_ for the hits that follow it. An end or
 * reward record, or a skip, leads to finish(), which opens the result window.
 */
#include "scenes/battle/playback/SceneSinglePVE.h"

#include "scenes/battle/playback/PveResultWindow.h"

namespace kingdoms {
namespace {

using namespace singleRecord;

constexpr Millis kPause = 1000;
constexpr Millis kShortPause = 10;
// Time from the hp number of a hit to its caption and the struck pose, so that the two do not
// start together.
constexpr Millis kHitDelay = 100;

// Both the width of a title's box and the width above which the titles are set smaller, so the two
// change together.
constexpr double kTitleWidth = 150;
constexpr int kNextToBeat = 1;

/// The armies whose defeat opens a guide.
constexpr std::pair<int, std::string_view> kGuideMarkers[] = {{109, data::marker::kJbzb},
                                                              {110, data::marker::kZjbu1},
                                                              {120, data::marker::kJbzj},
                                                              {210, data::marker::kScz},
                                                              {229, data::marker::kJbdz}};

}  // namespace

void SceneSinglePVE::init(const std::string& reportId, Action returnAction, std::optional<int> status,
                          std::optional<int> armyId) {
    fun = std::move(returnAction);
    status_ = status;
    armyId_ = armyId;
    request(reportId);
}

UISinglePVE* SceneSinglePVE::front(int key) const {
    const auto found = fronts_.find(key);
    return found == fronts_.end() ? nullptr : found->second.get();
}

// A report that does not parse gives false before anything is drawn or any member is changed.
bool SceneSinglePVE::play(const Value& data, Group* field) {
    auto report = SingleBattleReport::parse(data);
    if (!report) return false;
    report_ = std::move(*report);

    field->addImage("image/scene/battlebg_2.jpg", {.x = kContentCenter.x, .y = kContentCenter.y});
    addTitles(field);
    ground_ = {.displayGroups = {field->addGroup(), field->addGroup(), field->addGroup()}};
    fronts_.clear();
    soldierInit(report_.attacker, 0);
    soldierInit(report_.defender, kDefenderKeys);
    battleReady();
    return true;
}

void SceneSinglePVE::addTitles(Group* field) {
    constexpr double kTitleSize = 14;
    field->addImage("image/battlefield/battleTop.png", {.x = 246, .y = 45});
    const std::string attacker =
        _("battle_pve_title", {{"name", report_.attacker.name}, {"level", report_.attacker.level}});
    const std::string defender =
        _("battle_pve_title", {{"name", report_.defender.name}, {"level", report_.defender.level}});
    // At size 14 a long defender's name runs off the right edge of the screen. Both are set smaller alike,
    // so that the two sides match.
    const TextStyle style{.size = kTitleSize, .font = LibUI::defaultFont};
    const double widest =
        std::max(stage.measureText(attacker, style).width, stage.measureText(defender, style).width);
    // A widest title of 200 gives 14 * 150 / 200 = 10.5 for both sides; at 150 or less the size
    // stays 14.
    const double size = widest > kTitleWidth ? kTitleSize * kTitleWidth / widest : kTitleSize;
    const auto addTitle = [&](const std::string& title, double x, Align align) {
        libUI.newLabel({.parent = field,
                        .x = x,
                        .y = 35,
                        .text = title,
                        .size = size,
                        .shadowColor = LibUI::blackColor,
                        .align = align,
                        .bounds = {0, 0, kTitleWidth, 20},
                        .shrinkToFit = true});
    };
    addTitle(attacker, 35, Align::Right);
    addTitle(defender, 315, Align::Left);
}

void SceneSinglePVE::soldierInit(const SingleBattleSide& side, int firstKey) {
    // Row by row, so that nearer figures stand in front.
    std::vector<SingleBattleUnit> units = side.units;
    std::ranges::sort(units, {}, [](const SingleBattleUnit& unit) { return data::placeRow(unit.position); });
    for (const SingleBattleUnit& unit : units) {
        // Attackers get keys 1 to 9 and defenders 11 to 19: a defender at position 5 has 10 + 5 =
        // 15. The report's records name fronts by these keys.
        const int key = firstKey + unit.position;
        fronts_[key] = UISinglePVE::newFront(client, ground_, unit.soldierId, key);
        fronts_[key]->frontAttribInit(unit);
    }
}

void SceneSinglePVE::battleReady() {
    loopOrder_ = 0;
    currentAttack_.reset();
    continueAfter(kPause);
}

void SceneSinglePVE::attackLoop() {
    while (!isFinished() && loopOrder_ < report_.records.size()) {
        // loopOrder_ moves on before the record starts, so a callback into attackLoop() goes on
        // with the next record and cannot start the same one twice. finishSoon() counts on this
        // too.
        if (!execute(report_.records[loopOrder_++])) return;
    }
}

void SceneSinglePVE::continueAfter(Millis delay) {
    ground_.layer(BattleLayer::Ground)->after(delay, [this] { attackLoop(); });
}

// The helpers for attacks and hits tell whether there is something to wait for, the reverse of
// what is returned here. A buff waits for nothing, so the record after it starts in the same pass.
bool SceneSinglePVE::execute(const SingleBattleRecord& record) {
    if (const auto* attack = std::get_if<Attack>(&record)) return !executeAttack(*attack);
    if (const auto* hits = std::get_if<Hits>(&record)) return !executeTarget(*hits);
    if (const auto* buff = std::get_if<Buff>(&record)) {
        executeBuff(*buff);
        return true;
    }
    if (const auto* pause = std::get_if<Pause>(&record)) continueAfter(pause->isShort ? kShortPause : kPause);
    if (const auto* reward = std::get_if<Reward>(&record)) finishSoon(*reward);
    if (std::holds_alternative<End>(record)) finishSoon(std::nullopt);
    return false;
}

/// False when there is no such front to wait for.
bool SceneSinglePVE::executeAttack(const Attack& attack) {
    currentAttack_ = attack;
    UISinglePVE* acting = front(attack.key);
    if (!acting) return false;
    if (attack.isCritical) acting->playCrit();
    // The skill is announced before the morale changes, so it is judged on what the front had
    // going into the attack.
    acting->announceSkill(attack.isCritical);
    acting->changeMorale(attack.moraleChange);
    acting->generalAttack([this] { attackLoop(); });
    return true;
}

void SceneSinglePVE::executeBuff(const Buff& buff) {
    for (const Buff::Target& entry : buff.targets) {
        UISinglePVE* target = front(entry.key);
        if (!target) continue;
        switch (entry.operation) {
            case Buff::Operation::Add: target->createBuff(buff.effect); break;
            case Buff::Operation::Remove: target->removeBuff(buff.effect); break;
            case Buff::Operation::Missed: target->missBuff(); break;
        }
        target->changeHp(entry.hpChange);
    }
}

/// False when there is no target to wait for.
bool SceneSinglePVE::executeTarget(const Hits& hits) {
    // Taken out as it is read, so a second hits record with no attack in between plays as plain
    // hits.
    const std::optional<Attack> attack = std::exchange(currentAttack_, std::nullopt);
    const bool isTactics = attack && attack->mode == Mode::Tactics;
    UISinglePVE* acting = attack ? front(attack->key) : nullptr;
    bool hasLead = false;
    for (const Hits::Target& hit : hits.targets) {
        UISinglePVE* target = front(hit.key);
        if (!target) continue;
        // Only the first target found resumes the loop. If each of three did, three records would
        // be set going side by side.
        const bool leads = !std::exchange(hasLead, true);
        if (isTactics && acting) {
            target->playTactics(acting, [this, target, hit, leads] { takeHit(target, hit, leads); });
            continue;
        }
        if (attack && attack->effect && !isTactics) target->playEffect(*attack->effect);
        takeHit(target, hit, leads);
    }
    return hasLead;
}

void SceneSinglePVE::takeHit(UISinglePVE* target, const Hits::Target& hit, bool leads) {
    target->changeHp(hit.hpChange, hit.result != 0);
    // Asked after the hp change. A front that has just died loses its effects and gains no morale,
    // which could otherwise light its aura again.
    if (target->isDead()) {
        target->removeAllEffect();
    } else {
        target->changeMorale(hit.moraleChange);
    }
    target->after(kHitDelay, [this, target, result = hit.result, leads] {
        target->hitResult(result, leads ? [this] { attackLoop(); } : Action());
    });
}

void SceneSinglePVE::finishSoon(const std::optional<Reward>& reward) {
    // A reward is never the last record, and is followed by its end record.
    const End* named = std::get_if<End>(&report_.records[reward ? loopOrder_ : loopOrder_ - 1]);
    ground_.layer(BattleLayer::Ground)
        ->after(kShortPause, [this, end = named ? *named : report_.end, reward] { finish(end, reward); });
}

void SceneSinglePVE::finish(const End& end, const std::optional<Reward>& reward) {
    // A skip and a scheduled finish can both arrive here; only a call that markFinished() accepts
    // opens a window.
    if (!markFinished(end.isWon())) return;
    window = libUI.openWindow<PveResultWindow>(this, PveResult{.deathInfo = end,
                                                               .rewardInfo = reward,
                                                               .attackerTitle = report_.attacker.name,
                                                               .defenderTitle = report_.defender.name});
}

Action SceneSinglePVE::defaultReturn(bool won) {
    return [this, won] {
        for (const auto& [army, marker] : kGuideMarkers) {
            if (won && armyId_ == army) model.newbie = marker;
        }
        openCampaignMap(won && status_ == kNextToBeat);
    };
}

}  // namespace kingdoms
