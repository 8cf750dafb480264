#include "data/tasks.h"

#include "base/strings.h"
#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

void addDailyTasks(Tables& tables, const Row& row) {
    for (int star = 1; star <= kDailyGrades; ++star) {
        const int id = row.integer("firstId") + star - 1;
        row.addTo(tables.dailyTaskTable, id,
                  {.id = id,
                   .name = row.text("name"),
                   .target = replaceAll(row.text("target"), "{count}", std::to_string(star)),
                   .desc = row.text("desc"),
                   .star = star,
                   .equipId = row.optionalInteger("equipId").value_or(0)});
    }
}

}  // namespace

void loadTasks(Tables& tables, const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "mainTasks.json")) {
        const int id = row.integer("id");
        row.addTo(tables.mainTaskTable, id,
                  {.id = id,
                   .name = row.text("name"),
                   .target = row.text("target"),
                   .desc = row.text("desc"),
                   .star = row.integer("star"),
                   .reward = row.integer("reward"),
                   .equipId = row.integer("equipId")});
    }
    for (const Row& row : readRows(folder / "dailyTasks.json")) addDailyTasks(tables, row);
    for (const Row& row : readRows(folder / "events.json")) {
        const int id = row.integer("id");
        row.addTo(tables.eventTable, id,
                  {.id = id,
                   .name = row.text("name"),
                   .desc = row.text("desc"),
                   .pointsLimit = row.integer("pointsLimit")});
    }
}

}  // namespace kingdoms::data
