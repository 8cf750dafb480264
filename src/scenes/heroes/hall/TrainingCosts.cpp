/*
 * Takes the training prices out of the hero list and falls back to built-in ones where the list
 * names none.
 */
#include "scenes/heroes/hall/TrainingCosts.h"

namespace kingdoms {

void TrainingCosts::read(const Value& heroList) {
    const Value allTrainingCost = heroList["allTrainingCost"];
    const std::array quoted{allTrainingCost["trainingCost"], allTrainingCost["advTrainingCost"],
                            allTrainingCost["goldCost"]["4"]["goldCost"],
                            allTrainingCost["goldCost"]["5"]["goldCost"]};
    // Starting from the defaults keeps an earlier list's prices from lingering: a trainingCost of
    // 0 or none gives 20 again.
    trainingCostTable = TrainingCosts().trainingCostTable;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i].asInt() != 0) trainingCostTable[i] = quoted[i].asInt();
    }
    if (allTrainingCost.isAbsent()) return;
    legacyGold = heroList["legacyGold"].asInt(kDefaultLegacyGold);
    maxTrainingCost = heroList["maxTrainingCost"].toInt();
}

}  // namespace kingdoms
