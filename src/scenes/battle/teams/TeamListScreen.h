#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// What the two lists of open teams share: a row for each team, with the button that joins it.
class TeamListScreen : public Screen {
public:
    using Screen::Screen;

protected:
    struct Row {
        /// As the server sent it; absent in a row that only fills the list.
        Value team;
        std::string heading;
        int maxMember = 0;
    };

    /// Replaces the list.
    void showTeams(std::vector<Row> rows);
    /// Offers a way past a join that was refused with this code. False when there is none.
    virtual bool offerRemedy(int /*ret*/) { return false; }

private:
    /// Hears the answer to a join. After a success the team-list update follows.
    void Listener410(const ReplyEvent& event);
    void teamsRenderer(ListItem* cell, const Row& row);
    std::string whoMayJoin(const Value& team) const;

    Weak<Group> teamslist_;
};

}  // namespace kingdoms
