#pragma once

#include "standin/areas/alliance/allianceRules.h"

namespace kingdoms::standin {

/// The way into an alliance. Simulated leaders accept after a short while, and simulated players apply to
/// the alliances that real ones are in.
class AdmissionArea final : public Area {
public:
    explicit AdmissionArea(World& home);

    void onTick() override;

    /// From now on, simulated players keep applying.
    void attractApplicants(const Alliance& alliance);

private:
    Value apply(Player& player, const Value& params);
    Value withdraw(Player& player);
    Value applicants(Player& player, const Value& params);
    Value accept(Player& player, const Value& params) { return answer(player, params, true); }
    Value reject(Player& player, const Value& params) { return answer(player, params, false); }
    Value answer(Player& player, const Value& params, bool accepted);

    bool isFull(const Alliance& alliance);
    void admit(Player& applicant, const Alliance& alliance);
    void answerAsSimulatedLeader(const Alliance& alliance);
    void sendApplicant(const Alliance& alliance);
    /// A simulated player of that country who is free to join; null once the world is crowded.
    Player* findRecruit(int countryId);
};

}  // namespace kingdoms::standin
