#pragma once

#include "scenes/tasks/shop/SceneBox.h"

namespace kingdoms {

/// The sheet that shows one kind of treasure box.
class BoxDetail : public Screen {
public:
    using Screen::Screen;

    /// Draws nothing unless the server's `picId` is a plain name.
    static void addPicture(Group* parent, Point middle, const Value& picId);
    void updateUser() override { purse_->refresh(); }

protected:
    /// `box` has the `picId`, `name` and `description`; the way back leads to that shelf of the shop.
    void addSheet(const Value& box, SceneBox::Shelf shelf);
    /// One of the lines beside the picture, counted from 0.
    Text* addFact(int line, const std::string& text);
    void toShop();

private:
    Purse* purse_ = nullptr;
    SceneBox::Shelf shelf_ = SceneBox::Shelf::Store;
};

}  // namespace kingdoms
