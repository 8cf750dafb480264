#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The sheet that shows a member or an applicant, above a row of buttons.
class AlliancePersonDetail : public Screen {
public:
    using Screen::Screen;

protected:
    struct Sheet {
        std::string title;
        Value user;
        std::string allianceName;
        /// A member's post, or what an applicant wrote.
        std::string remark;
        Value contribute;
    };

    void addSheet(const Sheet& sheet);
    /// `place` counts from 0, from the left.
    Button* addAction(int place, std::string_view key, ButtonColor color, Action action);
    /// The page that the stored list reply has reached, from 1.
    int pageOf(int replyNumber) const { return std::max(1, model[replyNumber]["page"].asInt()); }

private:
    void addFacts(const Sheet& sheet);
};

}  // namespace kingdoms
