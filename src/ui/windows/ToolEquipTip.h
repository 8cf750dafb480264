#pragma once

#include <string>

#include "ui/windows/WindowBase.h"

namespace kingdoms {

/// The card of a gear type, which stays until it is touched.
class ToolEquipTip : public WindowBase {
public:
    /// From a record with `id`, `name`, `type`, `color`, `effectValue`, `needLevel` and `equipIcon`. It may
    /// be another player's forgery.
    ToolEquipTip(Client& of, Value tipInfo) : WindowBase(of), tipInfo_(std::move(tipInfo)) {}
    ToolEquipTip(Client& of, const data::GearType& gear);

    /// A record that makes no sense shows no card, and closes at once.
    void open(const Owner* owner = nullptr, Action onClose = {});
    void close();

private:
    bool layOut();
    void addLine(double y, const std::string& text, Color color, double width = 300);

    Value tipInfo_;
    OwnedAction onClose_;
};

}  // namespace kingdoms
