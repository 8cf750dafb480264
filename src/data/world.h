#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "data/constants.h"

namespace kingdoms::data {

/// The sheet of a player's city of that shape.
std::string cityShapePicture(int shape);

struct WorldCity {
    int id = 0;
    std::string name;
    int userLevel = 0;
    int userPosition = 0;  ///< the first player position; the positions before it are silver mines
    int fightDeplete = 0;
    int x = 0;  ///< top-left corner of its button on the world map
    int y = 0;
    int level = 0;  ///< picture number, 1 to 5

    std::string picture() const;
    /// The number of silver-mine zones that come before the first player zone.
    constexpr int silverZones() const { return (userPosition + AREA_POSITION_NUM - 2) / AREA_POSITION_NUM; }
    constexpr int firstPlayerZone() const {
        return (userPosition + AREA_POSITION_NUM - 1) / AREA_POSITION_NUM;
    }
    /// Whether caravans can be sent to those who live here.
    constexpr bool hasTrade() const { return userLevel >= 40; }
};

/// The area of a city that holds place `position`, counted from 1 as the places are.
int areaOf(double position);

/// The prestige, and the prosperity, that each of the three investments brings.
inline constexpr std::array kInvestments{1, 5, 10};
/// What an investment of that prestige costs in a city of that prosperity.
std::int64_t investmentSilver(int thrive, int prestige);

/// Whether a player may attack the city of another country's player, going by their levels.
bool canFight(int playerLevel, int ownerLevel);

/// Country 0 stands for no country and has an empty name.
struct Country {
    int id = 0;
    std::string name;
    Color color;
};

/// Where a player's city stands on the picture of a zone.
struct AreaType {
    int x = 0;
    int y = 0;
};

/// An enmity level between two players. Row `level` describes the server's enmity level `level` − 1.
struct HatredType {
    int level = 0;
    std::string name;
    int color = 0;
    int hatred = 0;       ///< the enmity points from which the row applies
    int protectTime = 0;  ///< seconds of protection after a defeat
    int attackMulti = 0;  ///< attack bonus in percent
};

/// A cell of the mine war's hexagonal board. The mine-war screens write `countryId` and `userNum`.
struct MineCell {
    int id = 0;  ///< 100 × `coordY` + `coordX`; 0 is a real cell
    int coordX = 0;
    int coordY = 0;
    int isHome = 0;
    int countryId = 0;
    int level = 0;
    int isDouble = 0;
    int num = 0;
    int userNum = 0;

    constexpr bool touches(const MineCell& other) const {
        const int dx = other.coordX - coordX;
        const int dy = other.coordY - coordY;
        return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && dx + dy != 0;
    }
    /// Whether a hero can step from here to `other`: a home is entered only from its own country's cells.
    constexpr bool leadsTo(const MineCell& other) const {
        return touches(other) && (other.isHome == 0 || other.countryId == countryId);
    }
};

/// Whether a hero of `countryId` must fight for a cell of `owner`. While one country is the strong one, the
/// other two are allies.
constexpr bool isHostile(int countryId, int owner, int strongCountry) {
    if (owner == 0) return false;
    return strongCountry == 0 || strongCountry == countryId ? owner != countryId : owner == strongCountry;
}

/// The share of its full output, in percent, that a cell gives with so many players on it; 0 where no share
/// is laid down.
int mineOutput(int userNum, double capacity);

}  // namespace kingdoms::data
