/*
 * Sets a marker as pending, opens the screen it belongs to and follows the guides to their end,
 * then compares the sequences that played with those expected. Each test puts the player in a city
 * of a given level and hands a table of milestones to one shared loop. The rows of a table run in
 * order against the same player and model, so what one milestone leaves behind is where the next
 * begins.
 */
#include "standin/newPlayers.h"
#include "support/GuideJourney.h"

namespace kingdoms {
namespace {

enum class Start { City, Area, World, Campaign };

/// A marker is pending as a screen opens, and its guides lead on from there.
struct Milestone {
    std::string marker;
    Start start = Start::City;
    // A set, so the order of the ids in a row does not matter.
    std::set<int> sequences;
};

class MilestoneJourney : public GuideJourney {
protected:
    void follow(const std::vector<Milestone>& milestones) {
        for (const Milestone& milestone : milestones) {
            SCOPED_TRACE(milestone.marker);
            // Emptied for each milestone, or the comparison below would also see the sequences of
            // the rows before it.
            followed.clear();
            // "level25" raises the city to 25 before the screen is built; "move20" leaves the city
            // as it is.
            if (milestone.marker.starts_with(kLevelMarker))
                reachLevel(std::stoi(milestone.marker.substr(kLevelMarker.size())));
            model.newbie = milestone.marker;
            open(build(milestone.start));
            // A fatal failure returns from here, so later rows do not run on a half-finished
            // guide.
            ASSERT_NO_FATAL_FAILURE(followToTheEnd());
            EXPECT_EQ(followed, milestone.sequences);
            EXPECT_EQ(model.newbie, "");
        }
    }

private:
    static constexpr std::string_view kLevelMarker = "level";

    /// The city stands at the level that the marker tells of.
    void reachLevel(int level) {
        // This is the server's record of the player, found by the id in the client's model.
        standin::Player& player = *world().findPlayer(model.getUser()["id"].asInt());
        standin::raiseCity(world().tables(), player, level);
        player.user.currSilver = std::min(player.user.currSilver, player.user.maxSilver);
        // The client has not seen the change made above until this push tells it.
        push(protocol::S_USER_HAVE_UPDATA);
        settle();
    }

    SceneBase* build(Start start) {
        switch (start) {
            case Start::City: return navigator.sceneMain();
            case Start::Area: return navigator.sceneArea({}, {});
            case Start::World: return navigator.sceneWorld();
            case Start::Campaign: return navigator.sceneBattlefield();
        }
        return nullptr;
    }
};

TEST_F(MilestoneJourney, TheFirstLevelsLeadToTheNeighboursAndTheWorld) {
    startInCity(11);
    follow({{"level3", Start::City, {42, 43}},
            {"level5", Start::Area, {46, 45}},
            {"level9", Start::City, {49}},
            {"level10", Start::City, {52}},
            {"level11", Start::City, {53}},
            {"move10", Start::Area, {51}}});
}

TEST_F(MilestoneJourney, AMoveLeadsThroughEverythingThatItOpens) {
    startInCity(25);
    follow({{"move20", Start::Area, {56, 57, 58, 59, 60, 61, 62, 63, 64}},
            {"level25", Start::City, {65}},
            {"level30", Start::City, {66}}});
}

TEST_F(MilestoneJourney, TheLaterLevelsAndTitlesAreEachToldOnce) {
    startInCity(55);
    follow({{"move40", Start::Area, {67, 68, 69, 70, 71, 81}},
            {"level35", Start::City, {72}},
            {"move60", Start::Area, {73}},
            {"level41", Start::City, {74}},
            {"level45", Start::City, {75}},
            {"level51", Start::City, {76}},
            {"repute4000", Start::City, {77}},
            {"repute38000", Start::Area, {78}},
            {"repute470000", Start::World, {79}},
            {"repute500000", Start::City, {80}}});
}

TEST_F(MilestoneJourney, TheCampaignMapTellsOfFamousVictories) {
    startInCity(12);
    follow({{"jbzb", Start::Campaign, {47}},
            {"zjbu1", Start::Campaign, {48}},
            {"jbzj", Start::Campaign, {50}},
            {"scz", Start::Campaign, {54}},
            {"jbdz", Start::Campaign, {55}}});
}

}  // namespace
}  // namespace kingdoms
