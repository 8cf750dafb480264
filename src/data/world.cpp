#include "data/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

void addCountries(Tables& tables) {
    constexpr Color kColors[] = {{0, 84, 250}, {37, 124, 0}, {175, 45, 0}};
    tables.countrys.add(0, {0, "", kWhite});
    for (int id = 1; id <= std::ssize(kColors); ++id) {
        tables.countrys.add(id, {id, requiredText(tables, "country", id), kColors[id - 1]});
    }
}

void addAreaPositions(Tables& tables) {
    constexpr AreaType kPositions[AREA_POSITION_NUM] = {
        {370, 249}, {518, 249}, {434, 377}, {285, 377}, {217, 249}, {285, 121}, {448, 121}, {591, 121},
        {673, 249}, {587, 377}, {116, 377}, {67, 249},  {130, 121}, {741, 121}, {827, 249}, {730, 377}};
    for (int position = 1; const AreaType& point : kPositions) tables.areaTypes.add(position++, point);
}

void addMineMap(Tables& tables) {
    // A digit is a mine's level; A, B and C are the homes of the countries 1, 2 and 3.
    constexpr std::string_view kBoard[] = {
        "B542   ",  //
        "55444  ",  //
        "443345 ",  //
        "243135A",  //
        " 443345",  //
        "  55444",  //
        "   C542",  //
    };
    for (int y = 0; y < std::ssize(kBoard); ++y) {
        for (int x = 0; x < std::ssize(kBoard[y]); ++x) {
            const char mark = kBoard[y][x];
            if (mark == ' ') continue;
            const bool isHome = mark >= 'A';
            const MineCell cell{.id = 100 * y + x,
                                .coordX = x,
                                .coordY = y,
                                .isHome = isHome ? 1 : 0,
                                .countryId = isHome ? mark - 'A' + 1 : 0,
                                .level = isHome ? 0 : mark - '0'};
            tables.mineMap.add(cell.id, cell);
        }
    }
}

}  // namespace

int areaOf(double position) {
    return saturate<int>(std::ceil(position / AREA_POSITION_NUM));
}

std::string cityShapePicture(int shape) {
    return fmt::format("image/city/shape_{}.png", shape);
}

std::string WorldCity::picture() const {
    return fmt::format("image/world/{}.png", level);
}

std::int64_t investmentSilver(int thrive, int prestige) {
    return prestige * static_cast<std::int64_t>(std::floor((thrive - 1000.0) * 0.1 + 1600));
}

bool canFight(int playerLevel, int ownerLevel) {
    struct Band {
        int firstTen = 0;
        int lastTen = 0;
        int weakestTarget = 0;
    };
    constexpr Band kBands[] = {{3, 3, 3}, {4, 4, 4}, {5, 6, 5}, {7, 8, 5}, {9, 12, 7}};
    const double own = std::ceil(playerLevel / 10.0);
    const double target = std::ceil(ownerLevel / 10.0);
    return std::ranges::any_of(kBands, [&](const Band& band) {
        return own >= band.firstTen && own <= band.lastTen && target >= band.weakestTarget &&
               target <= band.lastTen;
    });
}

int mineOutput(int userNum, double capacity) {
    if (capacity == 0) return 0;
    const double occupancy = userNum / capacity;
    if (occupancy <= 0.3) return 100;
    if (occupancy <= 1) return 80;
    const double excess = occupancy - 1;
    if (excess < 0.1) return 0;
    return excess <= 0.3 ? 50 : excess <= 0.5 ? 40 : 20;
}

void loadWorld(Tables& tables, const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "cities.json")) {
        const int id = row.integer("id");
        row.addTo(tables.worldCitys, id,
                  {.id = id,
                   .name = row.text("name"),
                   .userLevel = row.integer("userLevel"),
                   .userPosition = row.integer("userPosition"),
                   .fightDeplete = row.integer("fightDeplete"),
                   .x = row.integer("x"),
                   .y = row.integer("y"),
                   .level = row.integer("level")});
    }
    for (const Row& row : readRows(folder / "hatred.json")) {
        const int level = row.integer("level");
        row.addTo(tables.hatredTypes, level,
                  {.level = level,
                   .name = row.text("name"),
                   .color = row.integer("color"),
                   .hatred = row.integer("hatred"),
                   .protectTime = row.integer("protectTime"),
                   .attackMulti = row.integer("attackMulti")});
    }
    addCountries(tables);
    addAreaPositions(tables);
    addMineMap(tables);
}

}  // namespace kingdoms::data
