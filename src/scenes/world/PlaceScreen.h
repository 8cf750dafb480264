#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The layout that the panels of a city, a farm and a mine share: the place's picture on the left, facts on
/// the right and a row of actions below.
class PlaceScreen : public Screen {
public:
    using Screen::Screen;

    /// From a record with a player's `userName` and `level`.
    static std::string nameAndLevel(const Value& player);

protected:
    /// The left edge and the width of the facts, and the left edge of the texts among them.
    static constexpr double kColumn = 154;
    static constexpr double kColumnWidth = 298;
    static constexpr double kTextColumn = kColumn + 4;
    static constexpr double kFirstRow = 82;
    static constexpr double kRowHeight = 32;
    static constexpr double kRowPitch = 36;
    /// The middle of the plate at the foot of the picture.
    static constexpr Point kPictureCaption{87, 230};

    struct Portrait {
        /// The landscape that the place stands in.
        std::string scenery;
        /// A column of button frames, of which the first is shown.
        std::string sheet;
        int rows = 3;
        double scale = 1;
        Value countryId;
        double top = 48;
    };

    /// Without a title the frame starts lower, leaving room for one of the screen's own.
    void addPanel(const std::string& title, Action onReturn);
    void addPortrait(const Portrait& portrait);
    Label* addHeading(const Value& text, Color color = LibUI::goldColor);
    /// An icon and an empty label in a well.
    Label* addFact(const Rect& area, int iconFrame);
    /// The next button of the row; it is disabled when there is no action.
    Button* addAction(std::string_view captionKey, Action action, ButtonOptions look = {});

private:
    double nextAction_ = 16;
};

}  // namespace kingdoms
