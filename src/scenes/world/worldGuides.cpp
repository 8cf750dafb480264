/*
 * Looks a pending marker up in the stops of one place, then in those both places share, and
 * returns the sequence to show. A marker found in neither list stays untouched and gives nothing.
 */
#include "scenes/world/worldGuides.h"

#include <span>

#include "data/constants.h"

namespace kingdoms::worldGuides {
namespace {

using namespace data::marker;

// A kept marker gives its sequence again on the next call, until other code changes it.
constexpr bool kKept = true;

struct Stop {
    std::string_view marker;
    std::optional<int> sequence;
    bool isKept = false;
};

// The place decides: here kLevel5 is cleared without showing anything, while in an area it gives
// 46 and is kept.
constexpr Stop kOnWorldMap[] = {{kLevel5, std::nullopt}, {kWorld, 64}};
constexpr Stop kInArea[] = {{kLevel3, 43},        {kLevel5, 46, kKept}, {kMove10, 51},   {kMove20, 56, kKept},
                            {kSilver, 61, kKept}, {kMove40, 67, kKept}, {kConquer2, 81}, {kMove60, 73}};
constexpr Stop kOnBoth[] = {{kRepute4000, 77}, {kRepute38000, 78}, {kRepute470000, 79}, {kRepute500000, 80}};

std::optional<int> take(std::span<const Stop> stops, std::string& marker) {
    for (const auto list : {stops, std::span<const Stop>(kOnBoth)}) {
        for (const Stop& stop : list) {
            if (marker != stop.marker) continue;
            if (!stop.isKept) marker.clear();
            return stop.sequence;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> takeOnWorldMap(std::string& marker) {
    return take(kOnWorldMap, marker);
}

std::optional<int> takeInArea(std::string& marker) {
    return take(kInArea, marker);
}

}  // namespace kingdoms::worldGuides
