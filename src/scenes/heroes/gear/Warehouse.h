#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// What the client knows of the warehouse, which is spread over the user object and the stored replies.
class Warehouse : private Services, private Toolkit {
public:
    /// The confirm's wording: asked for with the plus button, or offered for lack of room.
    enum class Offer { Asked, Full };

    explicit Warehouse(Client& of) : Services(of), Toolkit(of) {}

    int count() const;
    void setCount(const Value& count) const;
    void addOne() const { setCount(count() + 1.0); }
    bool isFull() const;
    /// "gear_inventory", filled in.
    std::string filling() const;

    /// The gold for the next expansion.
    std::int64_t expansionPrice() const;
    /// Keeps the price that an expansion's reply names.
    void storeExpansionPrice(const ReplyEvent& event) const;
    /// Confirms an expansion and asks for it. `onExpanded` gets the reply, unless that is a refusal.
    void offerExpansion(Screen& screen, Offer offer, bool checkGold, ReplyHandler onExpanded) const;

    /// Adds the filling and the plus button to the left of a screen's footer. Returns the filling's text.
    Text* addBar(Group* parent, Action onPlus) const;

private:
    struct Quote {
        Value reply;
        const char* field;
    };

    /// Where the expansion's price is kept.
    Quote quote() const;
};

}  // namespace kingdoms
