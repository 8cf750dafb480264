#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// What the founder has typed, kept through a visit to the badge chooser.
struct AllianceDraft {
    std::string name;
    std::string motto;
};

/// Founds an alliance with a name, a motto and a badge.
class SceneAllianceFound : public Screen {
public:
    using Screen::Screen;

    void init(int badgeId = 1, const AllianceDraft& cacheData = {});

private:
    void addPriceBar();
    void addBadgeChoice();
    TextInput* addField(std::string_view key, double y, double height, const std::string& text);
    AllianceDraft typed() const { return {nameField_->getText(), mottoField_->getText()}; }

    void found();
    void toElementChangeScent();
    void toAllianceListScene();

    int badgeId_ = 1;
    TextInput* nameField_ = nullptr;
    TextInput* mottoField_ = nullptr;
};

}  // namespace kingdoms
