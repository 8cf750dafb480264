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
    /// Hears the answer to a join. After a success the team-list update follows.
    virtual void Listener410(const ReplyEvent& event);

private:
    void teamsRenderer(ListItem* cell, const Row& row);
    std::string whoMayJoin(const Value& team) const;

    Weak<Group> teamslist_;
};

}  // namespace kingdoms
