#pragma once

#include "scenes/tasks/shop/ShopPage.h"

namespace kingdoms {

/// Treasure boxes: those on sale, or the player's own.
class BoxPage : public ShopPage {
public:
    using ShopPage::ShopPage;

    /// Adds the two sub-tabs, and asks for the boxes of the chosen one.
    void addShelves(SceneBox::Shelf chosen);
    /// Goes back to the boxes on sale.
    void open();

    /// One cell for every 999 of a stack, and one for the rest.
    static Value::Array splitStacks(const Value& stacks);

private:
    void userBoxListRender(ListItem* cell);
    void request(SceneBox::Shelf shelf);
    void Listener2402(const ReplyEvent& event);
    void Listener2408(const ReplyEvent& event);
    void updateAllBox(const Value& reply);
    void storeBoxRender(ListItem* cell, const Value& box);
    void updateUserBox(const Value& reply);
    void userBoxRender(ListItem* cell, const Value& stack);

    Weak<ListBase> boxList_;
    Weak<Text> shelfName_;
};

}  // namespace kingdoms
