#pragma once

#include "ui/Panel.h"

namespace kingdoms {

/// The cities that are subject to a player's: the city hall's second tab.
class CityHallSubject : public Panel {
public:
    using Panel::Panel;

    /// Without a user id, the player's own.
    void init(const Value& userId, bool showAbandon);

private:
    void Listener324(const ReplyEvent& event);
    void renderSubject(ListItem* cell, const Value& subject);
    /// No line wraps, so that long names stay clear of the button.
    void addLines(ListItem* cell, const Value& subject, const data::WorldCity* city);
    std::string describe(const Value& subject, const data::WorldCity* city) const;
    void confirmAbandon(const Value& subject, int index);
    void Listener326(const ReplyEvent& event);
    std::string nameLine(const Value& subject) const;
    /// Every card's name at one size: the size at which the longest of them fits its card.
    void fitNames(const std::vector<Value>& subjects);

    bool showAbandon_ = false;
    double nameSize_ = 0;
    Weak<List<>> subjectList_;
    int abandonIndex_ = 0;
};

}  // namespace kingdoms
