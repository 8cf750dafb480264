#pragma once

#include <string>

#include "ui/widgets/Label.h"

namespace kingdoms {

class TimerLabel;

struct TimerLabelOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// The seconds to count from. With none, the label waits to be started.
    Seconds timestamp = 0;
    Units fontSize = 16;
    Color textColor = Conventions::greenColor;
    /// No clock picture before the text.
    bool hideImg = false;
    /// A dark backdrop.
    bool bg = false;
    /// Removes the label when it reaches 0.
    bool hidden = false;
    /// With both, the screen's setValue() restarts the count.
    SceneBase* root = nullptr;
    std::string bindName;
    std::string name;
    Callback<TimerLabel> completeHandler;
};

/// A countdown in hours, minutes and seconds. Its origin is its top-left corner.
class TimerLabel : public Group {
public:
    static std::string clockText(Seconds seconds);

    TimerLabel(Stage& stage, const TimerLabelOptions& options);

    /// With 0 or fewer seconds nothing runs, and the text stays as it is.
    void start(Seconds seconds);
    void stop();
    void reset(Seconds seconds);
    void setText(const Value& seconds) { start(seconds.asLong()); }
    /// Figures of a dark colour, such as red, get a pale plate in place of their shadow.
    void setColor(Color color);
    const std::string& text() const { return label_->text(); }
    bool isRunning() const { return running_; }

    /// What the next tick shows.
    Seconds timestamp = 0;

private:
    void tick();
    void show(const std::string& text);

    Shape* backdrop_ = nullptr;
    Label* label_ = nullptr;
    double fontSize_;
    double textX_;
    bool hidden_;
    Callback<TimerLabel> completeHandler_;
    Job ticking_;
    bool running_ = false;
};

}  // namespace kingdoms
