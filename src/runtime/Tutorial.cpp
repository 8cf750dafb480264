/*
 * Sends the two requests that end the tutorial, and on a city move updates the guide marker, drops
 * the stored world map reply and takes in the new user record.
 */
#include "runtime/Tutorial.h"

#include <string_view>
#include <utility>

#include "runtime/Services.h"

namespace kingdoms {

void Tutorial::endTutorial() {
    client_.model.get(protocol::C_GUILDSTEPS_RECORD, {{"guidSteps", -1}});
    client_.model.get(protocol::C_GUILD_NEW, {{"isNewGuide", 1}});
}

void Tutorial::moveCity(const Value& user) {
    using namespace data::marker;
    constexpr std::pair<int, std::string_view> kMarkers[] = {
        {20, kMove10}, {30, kMove20}, {40, kMove40}, {60, kMove60}};
    Model& model = client_.model;
    const data::WorldCity* city = client_.tables.worldCitys.find(user["cityId"]);
    for (const auto& [userLevel, marker] : kMarkers) {
        // A city of userLevel 30 sets kMove20; an unknown city or an unlisted level leaves the
        // previous marker.
        if (city && city->userLevel == userLevel) model.newbie = marker;
    }
    // The world map shows who lives where.
    model.del(protocol::S_WORLD_GETINFO);
    model.setUser(user);
}

}  // namespace kingdoms
