#pragma once

#include "engine/Group.h"

namespace kingdoms {

/// The ring of dots that turns while the client waits.
class BusyIndicator : public Group {
public:
    explicit BusyIndicator(Stage& stage);

    bool isOn() const { return since_.has_value(); }
    void setOn(bool on);
    /// Reads the clock itself, so that it also turns while a call blocks and no timer runs.
    void turn();

private:
    std::optional<Millis> since_;
    Group* dots_;
    Job turning_;
};

}  // namespace kingdoms
