#pragma once

#include "scenes/battle/playback/Playback.h"

namespace kingdoms {

/// What the two result windows share. Only their own buttons close them.
class ResultWindow : public SimpleWindow {
protected:
    ResultWindow(Client& of, Playback* parent);

    /// Result 1 is a victory, 2 a defeat and 3 a draw; any other shows no banner.
    void addBanner(int result);
    void addHeading(std::string_view key, double x, double y);
    void addFailure(double y);
    /// A prize's picture, by its centre.
    void addPrize(std::string_view path, Point center);
    /// A figure that starts at that point, and is centred on it from top to bottom.
    void addAmount(const Value& text, Point start, double size = 14, Color color = LibUI::goldColor);
    /// False, and nothing is drawn, for a gear without a picture.
    bool addGear(int gearId, Point center);
    void addButtons(double y, Action onOk);
    /// Closes the window and runs the playback's return action.
    void leave();

    static constexpr double kGearSize = 32;

private:
    void replay();

    Weak<Playback> parent_;
};

}  // namespace kingdoms
