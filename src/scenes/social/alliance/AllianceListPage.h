#pragma once

#include "scenes/social/alliance/AllianceGrid.h"
#include "scenes/social/alliance/AlliancePage.h"

namespace kingdoms {

/// All alliances, for a member of one to look at.
class AllianceListPage : public AlliancePage {
public:
    AllianceListPage(Stage& onStage, Screen& home);

    void open() override;

private:
    void requestPage(std::optional<int> page);
    void updateAllianceList();
    void Listener1218(const ReplyEvent& event);

    AllianceGrid* grid_;
};

}  // namespace kingdoms
