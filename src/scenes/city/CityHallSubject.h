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
    /// The name, then the facts, one a line.
    std::vector<std::string> linesOf(const Value& subject, const data::WorldCity* city) const;
    /// The name line at one size and the facts at another, alike on every card: the sizes at which the
    /// widest of each fits.
    void fitLines(const std::vector<Value>& subjects);

    bool showAbandon_ = false;
    double titleSize_ = 0;
    double bodySize_ = 0;
    Weak<List<>> subjectList_;
    int abandonIndex_ = 0;
};

}  // namespace kingdoms
