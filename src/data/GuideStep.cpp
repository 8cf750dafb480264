/*
 * Loads the tutorial's step sequences from the JSON files of the guide folder into the guideINfo
 * table. loadGuide walks the files and their entries, addSequence checks an entry and its number,
 * and guideStep turns one row into a step. Malformed data ends the load with an error that names
 * the place.
 */
#include "data/GuideStep.h"

#include <fmt/core.h>

#include "base/StartupError.h"
#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

// The highest step type; the types count from 1.
constexpr int kStepTypes = 5;

GuideStep guideStep(const Row& row) {
    GuideStep step{.content = row.optionalText("content"),
                   .type = row.integer("type"),
                   .need = row.has("need"),
                   .newbie = row.optionalText("newbie")};
    if (step.type < 1 || step.type > kStepTypes) row.fail("\"type\" is no kind of step");
    // A step without content has no bubble, so its position is not asked for and stays 0, 0.
    if (step.content) {
        step.x = row.integer("x");
        step.y = row.integer("y");
    }
    for (const Row& frame : row.tuples("button", {"left", "top", "width", "height"})) {
        step.button.push_back(
            {frame.integer("left"), frame.integer("top"), frame.integer("width"), frame.integer("height")});
    }
    for (const Row& image : row.tuples("img", {"path", "left", "top"})) {
        step.img.push_back({image.text("path"), image.integer("left"), image.integer("top")});
    }
    return step;
}

void addSequence(Tables& tables, const std::filesystem::path& file, const Value::Field& entry) {
    const std::string place = fmt::format("{}, sequence {}", file.string(), entry.key);
    const auto number = Value(entry.key).toInt();
    // The entry's key is text and must spell a whole number. An empty list is refused too, so a
    // loaded sequence has at least one step.
    if (!number || !entry.value.isArray() || entry.value.empty()) {
        throw StartupError(place + ": not a numbered list of steps");
    }
    GuideSequence sequence;
    for (const Value& step : entry.value.items()) {
        // The size before the step is added, plus 1, numbers the steps from 1 in error messages.
        sequence.push_back(guideStep({step, fmt::format("{}, step {}", place, sequence.size() + 1)}));
    }
    // The table is shared by the files, so a number may not be repeated in another file either.
    if (!tables.guideINfo.add(*number, std::move(sequence))) throw StartupError(place + ": stands twice");
}

}  // namespace

void loadGuide(Tables& tables, const std::filesystem::path& folder) {
    for (const auto& file : jsonFiles(folder / "guide")) {
        for (const Value::Field& entry : readEntries(file)) addSequence(tables, file, entry);
    }
}

}  // namespace kingdoms::data
