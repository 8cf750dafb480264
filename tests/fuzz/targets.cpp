#include "fuzz/targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "base/utf8.h"
#include "runtime/LibSocket.h"
#include "scenes/battle/playback/LaneBattleReport.h"
#include "scenes/battle/playback/SingleBattleReport.h"
#include "scenes/social/chat/chatMarkup.h"
#include "scenes/social/mail/mailMarkup.h"
#include "support/RuntimeRig.h"

namespace kingdoms {
namespace {

void require(bool isKept, std::string_view promise) {
    if (isKept) return;
    fmt::print(stderr, "broken promise: {}\n", promise);
    std::abort();
}

void requireOwnPositions(const auto& units) {
    std::set<int> taken;
    for (const auto& unit : units) {
        require(unit.position >= 1 && unit.position <= 9 && taken.insert(unit.position).second,
                "each unit has a position of its own");
    }
}

/// The first byte says in how large pieces the rest arrives, at a client that is logged in.
void feedFrames(RuntimeRig& rig, std::string_view input) {
    if (input.empty()) return;
    const std::size_t piece = static_cast<unsigned char>(input.front()) + 1U;
    for (std::size_t start = 1; start < input.size(); start += piece)
        rig.client.libSocket.handle_recv_message(input.substr(start, piece));
    rig.tick();

    // The next input starts a new stream.
    rig.takeDialogs();
    rig.peer.hangUp();
    require(rig.connect(), "the client connects again");
}

void feedSingleReport(std::string_view input) {
    const auto report = SingleBattleReport::parse(Value::parse(input).value_or(Value()));
    if (!report) return;
    requireOwnPositions(report->attacker.units);
    requireOwnPositions(report->defender.units);
    require(std::holds_alternative<singleRecord::End>(report->records.back()), "a battle ends");
}

void feedLaneReport(std::string_view input) {
    const auto report = LaneBattleReport::parse(Value::parse(input).value_or(Value()));
    if (!report) return;
    for (const auto* side : {&report->attackers, &report->defenders}) {
        for (const LaneTroop& troop : *side) requireOwnPositions(troop.soldiers);
    }
    require(report->lanes.begin()->first >= 1 && report->lanes.rbegin()->first <= LaneBattleReport::kLanes,
            "the lanes exist");
}

/// A line has three tags of its own; a link adds two, and a colour in its caption two more.
void requireInert(std::string_view line) {
    std::vector<std::string> eventData;
    const std::string entry = chatMarkup::pageEntry(line, kWhite, eventData);
    const auto tags = std::ranges::count(entry, '<');
    require(eventData.empty() ? tags == 3 : tags == 5 || tags == 7, "a line brings no tag but its link's");
    require(std::ranges::count(entry, '"') == tags - 3, "a line brings no attribute but its link's");
    require(entry == utf8::sanitize(entry) && entry.find('\0') == entry.npos, "a line cannot end the page");
    chatMarkup::targetOf("vantor:1", eventData);
}

/// The input is a chat line, a notice, and every text of a report's mail.
void feedChatMarkup(std::string_view input) {
    requireInert(input);
    const auto notice = chatMarkup::readJumpLink(input);
    require(!notice.url || notice.url->starts_with("http://"), "only web addresses are opened");

    const std::string text(input);
    const MailRecord mail{.type = MailRecord::kReport, .title = text, .content = text, .report = text};
    const std::string userId = mailMarkup::bodyOf(mail).userId.value_or("");
    require(userId.find_first_not_of("0123456789") == userId.npos, "a player's id is digits");
    const std::string link = mailMarkup::battleLink(mail, input);
    const auto shared = chatMarkup::splitAtLink(link);
    require(shared && shared->before.empty() && shared->after.empty(), "a shared battle is one whole link");
    requireInert(link);
}

}  // namespace

std::vector<FuzzTarget> fuzzTargets() {
    // One client serves all inputs: making it takes hundreds of times as long as feeding it.
    const auto rig = std::make_shared<RuntimeRig>(TestPlatformOptions{.windowSize = {48, 32}});
    rig->logIn();
    return {{"frames", [rig](std::string_view input) { feedFrames(*rig, input); }},
            {"singleReport", feedSingleReport},
            {"laneReport", feedLaneReport},
            {"chatMarkup", feedChatMarkup}};
}

}  // namespace kingdoms
