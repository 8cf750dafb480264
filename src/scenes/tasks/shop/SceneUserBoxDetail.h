#pragma once

#include "scenes/tasks/shop/BoxDetail.h"

namespace kingdoms {

/// Opens the player's boxes of one cell, one at a time.
class SceneUserBoxDetail : public BoxDetail {
public:
    using BoxDetail::BoxDetail;

    void init(const Value& cell);

private:
    void showCount();
    void refreshOpenButton();
    void open();
    void Listener2406(const ReplyEvent& event);
    void credit(const Value& yield);

    Value boxData_;
    int num_ = 0;
    /// Boxes asked to be opened whose reply has not come.
    int pending_ = 0;
    bool leaving_ = false;
    Text* count_ = nullptr;
    Button* openButton_ = nullptr;
};

}  // namespace kingdoms
