/*
 * Picks the number of the guide sequence to show, either from the tutorial step or from a pending
 * text marker. Both lookups search short fixed tables and return nothing without a match. The
 * marker comes in by reference and changes only on a match.
 */
#include "scenes/city/cityGuides.h"

namespace kingdoms::cityGuides {
namespace {

using namespace data::marker;

constexpr std::pair<int, int> kSequenceByStep[] = {{0, 3},   {18, 10}, {26, 14}, {35, 18}, {40, 21},
                                                   {44, 25}, {50, 29}, {55, 33}, {61, 36}, {70, 39}};
constexpr int kFollowUps[] = {6, 8};
constexpr int kBuyGearStep = 40;

struct Milestone {
    std::string_view marker;
    int sequence = 0;
    std::string_view next;
};

// A row without a third field has an empty next, which clears the marker. kConquer gives 71 and
// leaves kConquer2, which has no row here; kLevel3 gives 42 and stays, so asking again gives 42
// again.
constexpr Milestone kMilestones[] = {
    {kLevel3, 42, kLevel3}, {kLevel5, 45, kLevel5}, {kLevel9, 49},          {kLevel10, 52},
    {kLevel11, 53},         {kMove20, 57, kMove20}, {kSilver, 60, kSilver}, {kWorld, 63, kWorld},
    {kLevel25, 65},         {kLevel30, 66},         {kMove40, 68, kMove40}, {kConquer, 71, kConquer2},
    {kLevel35, 72},         {kLevel41, 74},         {kLevel45, 75},         {kLevel51, 76},
    {kRepute4000, 77},      {kRepute38000, 78},     {kRepute470000, 79},    {kRepute500000, 80},
};

}  // namespace

std::optional<int> takeForTutorial(std::optional<int> step, std::string& marker, const data::Tables& tables) {
    for (const int sequence : kFollowUps) {
        // An absent step never equals 0. With no matching marker, step 0 falls through to the
        // table below and gives sequence 3.
        if (step == 0 && !marker.empty() && marker == tables.guideMarker(sequence)) {
            marker.clear();
            return sequence;
        }
    }
    for (const auto& [at, sequence] : kSequenceByStep) {
        if (step == at) return sequence;
    }
    return std::nullopt;
}

std::optional<int> takeForMarker(std::string& marker) {
    for (const Milestone& milestone : kMilestones) {
        if (marker != milestone.marker) continue;
        marker = milestone.next;
        return milestone.sequence;
    }
    return std::nullopt;
}

int gearTabAt(std::optional<int> step) {
    return step == kBuyGearStep ? data::GEAR_CATEGORY_ARMORY : data::GEAR_CATEGORY_GEAR;
}

}  // namespace kingdoms::cityGuides
