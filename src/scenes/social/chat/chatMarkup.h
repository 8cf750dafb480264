#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Value.h"

/// The markup of chat lines and notices. Any player can type any of it.
namespace kingdoms::chatMarkup {

/// A line cut around its first well-formed `ChatLink`.
struct LinkedLine {
    std::string_view before;
    std::string_view json;
    std::string_view caption;
    std::string_view after;
};

std::optional<LinkedLine> splitAtLink(std::string_view text);

/// A chat line as HTML. All of it is inert but its first link, whose JSON joins `eventData` and which
/// calls the page's `act` with its position there, from 1.
std::string pageEntry(std::string_view text, Color color, std::vector<std::string>& eventData);
std::string page(std::string_view entries, bool isTablet);

/// What a link opens: a gear's card, or else a battle.
struct LinkTarget {
    /// Its numbers are still to be checked against the tables.
    Value gear;
    std::string reportId;
};

/// The target of the address that a tapped link reports; nothing when it makes no sense.
std::optional<LinkTarget> targetOf(std::string_view url, const std::vector<std::string>& eventData);

/// A notice or a report's body, with the web address that it may carry.
struct JumpLink {
    /// Without any tags when there is an address, and otherwise unchanged.
    std::string text;
    std::optional<std::string> url;
};

JumpLink readJumpLink(std::string_view content);

}  // namespace kingdoms::chatMarkup
