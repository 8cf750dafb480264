#pragma once

#include <string>

#include "ui/widgets/ProgressBar.h"

namespace kingdoms {

class LibUI;

struct SilverBarOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// A user record, for its `currSilver` and `maxSilver`.
    Value user;
    std::string name = "silverBar";
};

/// The silver icon and a bar of the silver held out of its cap. Its origin is its top-left corner.
class SilverBar : public Group {
public:
    SilverBar(Stage& stage, LibUI& libUI, const SilverBarOptions& options);

    void setValue(const Value& current, const Value& maximum) { bar_->setValue(current, maximum); }
    ProgressBar* bar() const { return bar_; }

private:
    ProgressBar* bar_;
};

}  // namespace kingdoms
