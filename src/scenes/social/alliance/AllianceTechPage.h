/*
 * Declares a tab whose silver bar and grid are made once, in the constructor, and refilled from
 * the model on later visits and replies.
 */
#pragma once

#include "scenes/social/alliance/AlliancePage.h"
#include "scenes/social/alliance/EntryList.h"

namespace kingdoms {

/// The grid of the alliance's technologies.
class AllianceTechPage : public AlliancePage {
public:
    AllianceTechPage(Stage& onStage, Screen& home);

    void open() override;

private:
    void updateTechList();
    void techRenderer(ListItem* cell, const Value& tech);
    void Listener1242(const ReplyEvent& event);

    SilverBar* silver_ = nullptr;
    EntryList* grid_ = nullptr;
};

}  // namespace kingdoms
