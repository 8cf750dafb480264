/*
 * Loads the game's real asset tables and checks row counts, chosen figures, lookups by odd ids and
 * the references from one table to another. The last two tests work on a temporary copy of the
 * assets instead: one reverses rows and expects the same answers, the other damages one file at a
 * time and expects loading to stop with a message that names the spot. Changing an asset can
 * therefore require a change to the numbers or the quoted text here.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/StartupError.h"
#include "base/Value.h"
#include "base/files.h"
#include "base/strings.h"
#include "data/Tables.h"
#include "platform/Bitmap.h"
#include "standin/tableRules.h"

namespace kingdoms::data {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TablesTest : public testing::Test {
protected:
    // googletest builds a new fixture for each TEST_F, so the tables are loaded afresh every time.
    const Tables t = Tables::load(files::assetsFolder());
};

/// The row, or a failed test.
template <class Row>
const Row& the(const Row* row) {
    // An exception can leave the middle of an expression, which a fatal assertion cannot do in a
    // function that returns a value. googletest reports it as a failure and the rest of that test
    // is skipped.
    if (!row) throw std::out_of_range("no such row");
    return *row;
}

TEST_F(TablesTest, FixedTablesHaveAllTheirRows) {
    const std::pair<std::size_t, std::size_t> sizes[] = {
        {t.consume_statics.size(), 72},    {t.processINfo.size(), 29},
        {t.silverTypes.size(), 16},        {t.buildingTypes.size(), 20},
        {t.heroExp.size(), 100},           {t.skillInfo.size(), 60},
        {t.soldierInfo.size(), 70},        {t.trainModel.size(), 10},
        {t.strengthenInfo.size(), 36},     {t.emporiums.size(), 20},
        {t.techInfo.size(), 20},           {t.worldCitys.size(), 35},
        {t.hatredTypes.size(), 9},         {t.mineMap.size(), 37},
        {t.campaignIndexTable.size(), 15}, {t.eventTable.size(), 5},
        {t.allianceOfficiaInfo.size(), 7}, {t.modelAllianceTech.info.size(), 10}};
    // The tables carry no name here, so a failure gives the position in the list counted from 0:
    // "entry 3" is buildingTypes.
    for (int i = 0; const auto& [actual, expected] : sizes) EXPECT_EQ(actual, expected) << "entry " << i++;
    const auto isError = [](const auto& entry) {
        return entry.first.starts_with("exception_") &&
               entry.first != "exception_450005";  // a confirm's text
    };
    // Adding or removing an error text changes this count.
    EXPECT_EQ(std::ranges::count_if(t.texts, isError), 599);
}

TEST_F(TablesTest, TellingFiguresMatch) {
    // One wide integer type lets ids, prices and times share a list. The whole list is built
    // before the first comparison, so one missing row ends the test with no figure compared. Some
    // tables, such as heroExp, hold bare numbers, and the() then gives the number itself. heroExp
    // also has 100 rows but answers to key 101, so its keys are not simply 1 to 100. next()
    // returns a rank rather than a pointer and needs no the() around it.
    const std::pair<std::int64_t, std::int64_t> figures[] = {
        {the(t.scouts.find(401)).id, 305},
        {the(t.scout(4, 4)).cost, 60000},
        {the(t.trainNum.find(5)), 500},
        {the(t.buildQueueCost.find(8)), 5000},
        {t.consume_statics.back().number, 300},
        {the(t.silverTypes.find(14)).x, 102},
        {the(t.buildingTypes.find(102)).needLevel, 85},
        {the(t.buildingUpgrades.find(100014)).cost, 560},
        {the(t.buildingUpgrade(100, 1)).seconds(3), 372},
        {the(t.buildingUpgrade(100, 30)).seconds(1), 7516},
        {the(t.heroExp.find(2)), 45},
        {the(t.heroExp.find(6)), 900},
        {the(t.heroExp.find(58)), 87300},
        {the(t.heroExp.find(80)), 297000},
        {the(t.heroExp.find(101)), 936000},
        {the(t.herosAvator.find(3)).leadership, 75},
        {the(t.herosAvator.find(6)).needToken, 1},
        {the(t.trainModel.find(11)).gold, 80},
        {the(t.gearTypes.find(1006)).effectValue, 35},
        {the(t.strengthenInfo.find(304)).upValue, 48},
        {the(t.strengthening(5, 6)).firstTimeCost, 1200},
        {the(t.emporiums.find(1220)).shopLevel, 50},
        {the(t.techInfo.find(211)).id, 19},
        {the(t.techLevel(102, 20)).exploit, 13000},
        {the(t.techLevel(101, 1)).seconds(30), 48 * 60},
        {the(t.worldCitys.find(1)).silverZones(), 0},
        {the(t.worldCitys.find(101)).silverZones(), 6},
        {the(t.worldCitys.find(101)).firstPlayerZone(), 7},
        {the(t.areaTypes.find(12)).x, 67},
        {the(t.hatredTypes.find(5)).color, 3},
        {the(t.mineMap.find(0)).countryId, 2},
        {the(t.mineMap.find(306)).countryId, 1},
        {the(t.mineMap.find(603)).countryId, 3},
        {the(t.mineMap.find(303)).level, 1},
        {the(t.mineMap.find(205)).level, 5},
        {the(t.battleArmyTable.find(103)).markerX(), 239},
        {the(t.battleArmyTable.find(103)).markerY(), 142},
        {the(t.battleArmyTable.find(107)).fallEquipId, 1053},
        {the(t.mainTaskTable.find(100003)).reward, 125},
        {the(t.dailyTaskTable.find(200002)).rewardAt(10), 80},
        {the(t.eventTable.find(4)).pointsLimit, 100},
        {the(t.modelAllianceTech.getUpgradeInfo(1029)).contribution, 347836},
        {the(t.modelNobility.getInfo(38)).repute, 470000},
        {t.modelNobility.next(the(t.modelNobility.getInfo(41))).repute, 500000},
    };
    for (const auto& [actual, expected] : figures) EXPECT_EQ(actual, expected);

    // This table is read by position, so [13] is its fourteenth row, not a row with the key 13.
    EXPECT_EQ(t.consume_statics[13].price, 200);
    EXPECT_EQ(the(t.processINfo.find(24)), "move10");
    EXPECT_EQ(the(t.gearColorTypes.find(3)).htmlColor, "#a5baff");
    // 114.5 has an exact binary form, so comparing floats for equality works here.
    EXPECT_EQ(the(t.buildingTypes.find(104)).y, 114.5F);
    // The single quotes and the percent sign belong to the stored text.
    EXPECT_EQ(the(t.trainModel.find(6)).type, "'100%'");
    // ElementsAre checks order and length as well: three places here, four in the next line.
    EXPECT_THAT(the(t.techLevel(101, 2)).site, ElementsAre(2, 4, 5));
    EXPECT_THAT(the(t.techLevel(102, 9)).site, ElementsAre(1, 4, 5, 9));
    EXPECT_EQ(the(t.battleArmyTable.find(103)).portrait(), "image/hero/heros/heros1_2.jpg");
    EXPECT_EQ(the(t.battleArmyTable.find(109)).portrait(), "image/hero/heros/heros2_15.jpg");
    // at(1) is the second step of the sequence and at(0) its first button; at() throws if either
    // is absent.
    EXPECT_EQ(the(t.guideINfo.find(3)).at(1).button.at(0).top, 263);
}

TEST_F(TablesTest, ServerIdsMayBeTextAndUnknownOnesGiveNoRow) {
    EXPECT_EQ(the(t.modelNobility.getInfo(Value("6"))).repute, 4000);
    // Absent, wordy, fractional, huge, boolean and list values must all miss. Mine 0 is a real
    // row, so an unusable id that was quietly turned into 0 would find a mine instead of nothing.
    for (const Value& id : {Value(), Value("six"), Value(6.5), Value(1e300), Value(true), Value::array()}) {
        EXPECT_EQ(t.modelNobility.getInfo(id), nullptr) << id;
        EXPECT_EQ(t.mineMap.find(id), nullptr) << id;
    }
    EXPECT_EQ(t.buildingTypes.find(BUILDING_BARRACK), nullptr);
    // Both parts of a double key must be in range. Joined as 100 * 1000 + 1001 the pair would read
    // 101001, like building 101 at level 1, and 2 * 100 + 101 below would read 301, like type 3
    // with colour 1.
    EXPECT_EQ(t.buildingUpgrade(100, 1001), nullptr);
    EXPECT_EQ(t.strengthening(2, 101), nullptr);
    EXPECT_EQ(t.techLevel(210, 1), nullptr);
}

TEST(SkillTest, KindFollowsFromTheId) {
    using enum SkillKind;
    // Above 3000 the kind follows neither from a range nor from odd and even: 3001 is Aid and 3011
    // Magic, while 3002 is Magic and 3010 Aid.
    for (const auto& [id, kind] : {std::pair{1000, Normal},
                                   {2000, Normal},
                                   {2001, Tactics},
                                   {3001, Aid},
                                   {3002, Magic},
                                   {3010, Aid},
                                   {3011, Magic},
                                   {3018, Aid}}) {
        EXPECT_EQ(skillLook(id).value().kind, kind) << id;
    }
    // Ids outside the known groups give an empty result, on which the value() used above would
    // throw.
    EXPECT_FALSE(skillLook(999));
    EXPECT_FALSE(skillLook(4001));
}

TEST_F(TablesTest, EveryReferenceLeadsToARow) {
    // Equipment id 0 means none, so it needs no row.
    const auto isGearOrNone = [&](int id) { return id == 0 || t.gearTypes.find(id); };
    for (const Army& army : t.battleArmyTable) {
        EXPECT_TRUE(isGearOrNone(army.fallEquipId) && t.campaignIndexTable.find(army.campaignId))
            << army.army_id;
        // Measuring the picture shows that the path built from the row leads to a readable image
        // under the assets folder.
        EXPECT_TRUE(platform::Bitmap::measure(files::assetsFolder() / army.portrait())) << army.army_id;
    }
    for (const HeroType& hero : t.herosAvator) {
        EXPECT_TRUE(t.soldierInfo.find(hero.soliderId) && t.skillInfo.find(hero.skillId)) << hero.id;
        EXPECT_TRUE(platform::Bitmap::measure(files::assetsFolder() / hero.portrait())) << hero.id;
    }
    for (const GearType& gear : t.gearTypes) {
        EXPECT_TRUE(platform::Bitmap::measure(files::assetsFolder() / gear.icon())) << gear.id;
        // Every pairing of type and colour that some gear uses needs its own strengthening row.
        EXPECT_TRUE(t.strengthening(gear.type, gear.color) && gear.maxPiece > 0) << gear.id;
    }
    for (const EmporiumItem& item : t.emporiums) EXPECT_TRUE(t.gearTypes.find(item.id)) << item.id;
    for (const MainTask& task : t.mainTaskTable) EXPECT_TRUE(isGearOrNone(task.equipId)) << task.id;
    for (const int id : {120, 210, 229}) EXPECT_FALSE(the(t.battleArmyTable.find(id)).isTeam());
}

TEST_F(TablesTest, EveryLevelHasACostAndFormationsDiffer) {
    for (const BuildingType& type : t.buildingTypes) {
        // Starting at 2 gives each level one below it to compare with. Equal costs pass, a drop
        // does not, and a gap in the levels fails through the().
        for (int level = 2; level < kMaxLevel; ++level) {
            EXPECT_GE(the(t.buildingUpgrade(type.id, level)).cost,
                      the(t.buildingUpgrade(type.id, level - 1)).cost);
        }
    }
    std::set<std::vector<int>> shapes;
    for (const Tech& tech : t.techInfo) {
        for (int level = 1; level <= tech.maxLevel; ++level)
            EXPECT_GT(the(t.techLevel(tech.key, level)).exploit, 0);
        // The set keeps one of several equal lists, so a formation that repeats another's places
        // at level 10 adds nothing to the count.
        if (tech.type == Tech::kFormation) shapes.insert(the(t.techLevel(tech.key, 10)).site);
    }
    EXPECT_EQ(shapes.size(), 8U);
}

TEST(BadAssetTest, KeyedFilesMayListTheirRowsInAnyOrder) {
    const files::TemporaryFolder assets;
    for (const char* folder : {"data", "text"}) {
        // copy and canonical are found through their path arguments. canonical resolves links
        // first, so the real folders are what gets copied.
        copy(canonical(files::assetsFolder() / folder), assets.path() / folder,
             std::filesystem::copy_options::recursive);
    }
    for (const char* name : {"data/nobility.json", "data/emporium.json"}) {
        const auto file = assets.path() / name;
        Value::Array rows = Value::parse(files::read(file).value()).value().items();
        // Reversal puts the first rank last, so code that relied on the order in the file would
        // give a different answer below.
        std::ranges::reverse(rows);
        files::writeAtomically(file, Value::array(rows).dump());
    }
    const Tables t = Tables::load(assets.path());
    const ModelNobility& ranks = t.modelNobility;
    // The successor goes by id: rank 2 follows rank 1 although it now stands before it in the
    // file.
    EXPECT_EQ(ranks.next(the(ranks.nobilitys.find(1))).id, 2);
    EXPECT_EQ(standin::forRepute(ranks, 0).id, 1);
    EXPECT_EQ(standin::forRepute(ranks, 38000).id, 14);
    EXPECT_EQ(t.emporiums.size(), 20U);
}

TEST(BadAssetTest, StopsStartUpNamingTheFileAndTheRow) {
    // One edit to one file, and a part of the message that loading must then give.
    struct Damage {
        const char* file;
        const char* from;  // null: the file is missing
        const char* to;
        const char* message;
    };
    // The "from" texts must match the assets character for character, spaces included. After a
    // mere reformatting nothing would be replaced, loading would succeed and the case would fail.
    // Rows are counted from 1, and a doubled key is reported where it appears again. Loading is
    // stricter than Value's own conversions: the text "12" is refused where a number belongs.
    // Campaigns, unlike ranks, must stand at the row that equals their id.
    const Damage damages[] = {
        {"data/skills.json", nullptr, "", "skills.json: cannot be read"},
        {"text/errors-city.json", nullptr, "", "errors-city.json: cannot be read"},
        {"data/guide/tasks.json", nullptr, "", "guide/tasks.json: cannot be read"},
        {"text/tutorial-battles.json", "guibieReport3", "lost", R"("guibieReport3" is missing)"},
        {"data/heroes.json", R"("vator": 12,)", R"("vator": "12",)",
         R"(heroes.json, row 3: "vator" must be)"},
        {"data/gear.json", R"("id": 1002,)", R"("id": 1001,)", "gear.json, row 2: the key 1001 stands twice"},
        {"data/armies.json", R"("army_id": 104,)", R"("army_id" 104,)", "armies.json, line 5: not JSON"},
        {"data/gear.json", R"("color": 1, "needLevel": 3,)", R"("color": 7, "needLevel": 3,)",
         R"(gear.json, row 2: "color" is no quality)"},
        {"data/campaigns.json", R"({"campaignId": 2,)", R"({"campaignId": 16,)",
         R"(campaigns.json, row 2: "campaignId" must be 2)"},
        {"data/nobility.json", R"({"id": 2,)", R"({"id": 99,)",
         R"(nobility.json, row 3: there is no rank 2)"},
        {"data/nobility.json", R"("repute": 0, "salary": 0,)", R"("repute": 5, "salary": 0,)",
         R"(nobility.json, row 1: "repute" of the first rank must be 0)"},
        {"data/nobility.json", R"("repute": 500,)", R"("repute": 50,)",
         R"(nobility.json, row 3: "repute" must be above)"},
        {"data/guide/common.json", "55, 50]", "55]", "common.json, sequence 3, step 2"},
        {"data/guide/common.json", R"("41")", R"("3")", "sequence 3: stands twice"},
        {"text/ui.json", R"("button_ok2")", R"("time_h")", R"(ui.json: "time_h" stands twice)"},
        {"text/ui.json", R"("button_ok2")", R"("button_ok")", R"(ui.json: "button_ok" stands twice)"},
    };
    const files::TemporaryFolder assets;
    for (const char* folder : {"data", "text"}) {
        copy(canonical(files::assetsFolder() / folder), assets.path() / folder,
             std::filesystem::copy_options::recursive);
    }
    for (const Damage& damage : damages) {
        const auto file = assets.path() / damage.file;
        const std::string sound = files::read(file).value();
        // The file goes first, so that a case without a "from" leaves it missing.
        remove(file);
        if (damage.from) files::writeAtomically(file, replaceAll(sound, damage.from, damage.to));
        // ThrowsMessage needs something to call, hence the lambda. Only a part of the message is
        // compared.
        EXPECT_THAT([&] { Tables::load(assets.path()); },
                    testing::ThrowsMessage<StartupError>(HasSubstr(damage.message)));
        // EXPECT_THAT does not end the test, so the file is put back after a failure too, and the
        // next case meets one damage only.
        files::writeAtomically(file, sound);
    }
}

}  // namespace
}  // namespace kingdoms::data
