/*
 * Builds the areas that together answer the game's requests, all of them working on one World. The
 * areas never call each other here; they meet through the state that the World holds.
 */
#include "standin/areas/areas.h"

#include "standin/areas/AcademyArea.h"
#include "standin/areas/ArmoryArea.h"
#include "standin/areas/BattleArea.h"
#include "standin/areas/CityArea.h"
#include "standin/areas/DistrictArea.h"
#include "standin/areas/GearArea.h"
#include "standin/areas/HeroesArea.h"
#include "standin/areas/MineWarArea.h"
#include "standin/areas/SilverMineArea.h"
#include "standin/areas/TrainingArea.h"
#include "standin/areas/UserArea.h"
#include "standin/areas/WorldArea.h"
#include "standin/areas/alliance/AdmissionArea.h"
#include "standin/areas/alliance/AllianceArea.h"
#include "standin/areas/alliance/AllianceTechArea.h"
#include "standin/areas/alliance/MembersArea.h"
#include "standin/areas/battle/CampaignArea.h"
#include "standin/areas/battle/TeamArea.h"
#include "standin/areas/battle/WarRoomArea.h"
#include "standin/areas/social/ChatArea.h"
#include "standin/areas/social/CrowdArea.h"
#include "standin/areas/social/MailArea.h"
#include "standin/areas/tasks/ActivitiesArea.h"
#include "standin/areas/tasks/BoxesArea.h"
#include "standin/areas/tasks/EventsArea.h"
#include "standin/areas/tasks/TasksArea.h"
#include "standin/areas/tasks/WheelArea.h"

namespace kingdoms::standin {

// The caller owns the areas. The World must outlive them, because they go on using it for each
// request after they are built. Growing the vector moves only the pointers, so an area keeps its
// address.
std::vector<std::unique_ptr<Area>> makeAreas(World& world) {
    std::vector<std::unique_ptr<Area>> areas;
    // The position in this list is the order of the hooks, so a new area belongs after those whose
    // results its hooks read.
    areas.push_back(std::make_unique<UserArea>(world));
    areas.push_back(std::make_unique<CityArea>(world));
    areas.push_back(std::make_unique<HeroesArea>(world));
    areas.push_back(std::make_unique<TrainingArea>(world));
    areas.push_back(std::make_unique<AcademyArea>(world));
    areas.push_back(std::make_unique<GearArea>(world));
    areas.push_back(std::make_unique<ArmoryArea>(world));
    areas.push_back(std::make_unique<BattleArea>(world));
    areas.push_back(std::make_unique<CampaignArea>(world));
    areas.push_back(std::make_unique<TeamArea>(world));
    areas.push_back(std::make_unique<WarRoomArea>(world));
    areas.push_back(std::make_unique<WorldArea>(world));
    areas.push_back(std::make_unique<DistrictArea>(world));
    areas.push_back(std::make_unique<SilverMineArea>(world));
    areas.push_back(std::make_unique<MineWarArea>(world));
    areas.push_back(std::make_unique<ChatArea>(world));
    areas.push_back(std::make_unique<MailArea>(world));
    areas.push_back(std::make_unique<CrowdArea>(world));
    // The four alliance areas share the same Alliances and Affairs.
    areas.push_back(std::make_unique<AllianceArea>(world));
    areas.push_back(std::make_unique<AdmissionArea>(world));
    // On a new world this area seats simulated members by walking the existing alliances, so the
    // alliances and their memberships must be there by then.
    areas.push_back(std::make_unique<MembersArea>(world));
    // This one reads the alliances' starting levels to share out technology levels, so those must
    // be settled before its turn.
    areas.push_back(std::make_unique<AllianceTechArea>(world));
    areas.push_back(std::make_unique<TasksArea>(world));
    areas.push_back(std::make_unique<EventsArea>(world));
    areas.push_back(std::make_unique<ActivitiesArea>(world));
    areas.push_back(std::make_unique<WheelArea>(world));
    areas.push_back(std::make_unique<BoxesArea>(world));
    return areas;
}

}  // namespace kingdoms::standin
