#pragma once

#include <string>

#include "ui/widgets/Label.h"

namespace kingdoms {

struct MagicBarOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// 0 to 100.
    Value value;
    /// 0 is falling; anything else, or nothing, is rising.
    Value trend;
    std::string name = "magicBar";
};

/// The level of magic: a text line with a trend arrow over a bar, 120 by 34 from its top-left corner.
class MagicBar : public Group {
public:
    MagicBar(Stage& stage, std::string caption, const MagicBarOptions& options);

    void setValue(const Value& value, const Value& trend = {});
    double value() const { return value_; }

private:
    std::string caption_;
    Image* fill_;
    Label* label_;
    Image* arrow_;
    double value_ = 0;
};

}  // namespace kingdoms
