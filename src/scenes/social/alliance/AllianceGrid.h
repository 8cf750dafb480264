#pragma once

#include "scenes/social/alliance/EntryList.h"

namespace kingdoms {

/// The badges and names of all alliances. A tap on one opens its detail.
class AllianceGrid : public EntryList {
public:
    static constexpr int ALLIANCE_LIST_PAGE_SIZE = 20;

    struct Look {
        Rect view;
        double rowGap = 0;
        Point inset;
        bool showsLevels = false;
    };

    AllianceGrid(Stage& onStage, Client& of, const Look& look, std::function<void(int page)> requestPage);

private:
    void allianceRenderer(ListItem* cell, const Value& alliance);
    void toApplyScene(const Value& alliance);

    bool showsLevels_;
};

}  // namespace kingdoms
