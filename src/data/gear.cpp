/*
 * Loads the gear types and the emporium's offers from JSON, and builds the strengthening table
 * from constants in the code. Categories and qualities both count from 1 to 6, and that range ties
 * the parts together: `gearType` refuses a row outside it, and `strengthenings` has a row for each
 * pair inside it. Gear rows also fetch a caption from the loaded texts, so those must come first.
 */
#include "data/gear.h"

#include <fmt/core.h>

#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

constexpr int kCategories = 6;
constexpr int kQualities = 6;

GearType gearType(const Tables& tables, const Row& row) {
    const int id = row.integer("id");
    const int type = row.integer("type");
    // Checked before `type` selects the `equipBaseAttribute` text below, so a bad category is
    // reported as such and not as a lacking text.
    if (type < 1 || type > kCategories) row.fail("\"type\" is no gear category");
    const int color = row.integer("color");
    if (color < 1 || color > kQualities) row.fail("\"color\" is no quality, 1 to 6");
    // `equipIcon` is one less than the picture number, and `GearType::icon` adds the one back: id
    // 2015 stores 14 and shows `15.jpg`. `effectType` repeats `type`, since the slot decides what
    // a gear raises.
    return {.id = id,
            .name = row.text("name"),
            .type = type,
            .color = color,
            .needLevel = row.integer("needLevel"),
            .effectType = type,
            .effectValue = row.integer("effectValue"),
            .piece = 1,
            .shopLevel = row.integer("shopLevel"),
            .price = row.integer("price"),
            .salePrice = row.integer("salePrice"),
            .equipIcon = id % 1000 - 1,
            .maxPiece = row.integer("maxPiece"),
            .currPiece = 1,
            .equipBaseAttribute = requiredText(tables, "equipBaseAttribute", type),
            .desc = row.text("desc")};
}

Table<Strengthening> strengthenings() {
    // Rows are categories and columns qualities, both shifted down by one. Type 3 with color 2
    // reads [2][1]: it adds 31, costs 245 at first and has the key 302.
    constexpr int kUpValues[kCategories][kQualities] = {{10, 13, 16, 20, 24, 28}, {8, 10, 12, 15, 20, 23},
                                                        {24, 31, 38, 48, 58, 67}, {15, 20, 24, 30, 36, 42},
                                                        {5, 6, 7, 9, 11, 13},     {10, 12, 16, 20, 24, 30}};
    constexpr int kFirstCosts[kCategories][kQualities] = {
        {90, 210, 300, 450, 600, 900},  {80, 112, 160, 240, 320, 400},   {150, 245, 350, 525, 700, 1050},
        {100, 140, 200, 300, 400, 500}, {150, 300, 400, 600, 800, 1200}, {200, 300, 400, 700, 900, 1050}};
    Table<Strengthening> table;
    for (int type = 1; type <= kCategories; ++type) {
        for (int color = 1; color <= kQualities; ++color) {
            // The largest key is 606, so narrowing it to int loses nothing.
            const auto id = static_cast<int>(Strengthening::key(type, color));
            table.add(id,
                      {id, type, color, kUpValues[type - 1][color - 1], kFirstCosts[type - 1][color - 1]});
        }
    }
    return table;
}

}  // namespace

std::string gearIcon(int gearId) {
    // Ids that share their last three digits share a picture, and there is no zero padding: 1007
    // and 2007 both give `7.jpg`.
    return fmt::format("image/icon/commods/{}.jpg", gearId % 1000);
}

std::optional<std::string> gearFrame(int color) {
    // Numbers outside 1 to 6 get no frame either, rather than a path to a picture that may not
    // exist.
    if (color < 2 || color > kQualities) return std::nullopt;
    return fmt::format("image/icon/commods/color{}.png", color);
}

void loadGear(Tables& tables, const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "gear.json")) {
        row.addTo(tables.gearTypes, row.integer("id"), gearType(tables, row));
    }
    for (const Row& row : readRows(folder / "emporium.json")) {
        const int id = row.integer("id");
        // `remainNum` stays empty until the shop writes it.
        row.addTo(tables.emporiums, id,
                  {.id = id,
                   .price = row.integer("price"),
                   .maxNum = row.integer("maxNum"),
                   .shopLevel = row.integer("shopLevel"),
                   .vipLevel = row.integer("vipLevel")});
    }
    tables.strengthenInfo = strengthenings();
}

}  // namespace kingdoms::data
