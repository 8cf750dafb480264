#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// One alliance of the list. A player without an alliance applies to it here, or withdraws.
class SceneAllianceApply : public Screen {
public:
    using Screen::Screen;

    void init(const Value& record);

private:
    Button* addButton(std::string_view key, Action action);
    void update();
    void showApplied(bool applied);
    bool hasAlliance() const { return model.getUser()["allianceId"].asInt() != 0; }

    void apply();
    void cancel();
    void back();

    Value alliance_;
    Button* applyButton_ = nullptr;
    Button* cancelButton_ = nullptr;
};

}  // namespace kingdoms
