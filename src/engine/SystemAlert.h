#pragma once

#include "engine/Group.h"

namespace kingdoms {

/// A modal alert. It is drawn by the engine because the desktop's own would block the loop; the
/// stage's alert look, when set, gives it the application's panel and buttons.
class SystemAlert : public Group {
public:
    SystemAlert(Stage& stage, const std::string& title, const std::string& message,
                const std::vector<std::string>& buttons, std::function<void(int button)> onChoice);

private:
    void addButton(Group& panel, const std::string& caption, const Rect& area, int number,
                   const ShapeStyle& face);

    std::function<void(int)> onChoice_;
};

}  // namespace kingdoms
