#pragma once

#include "scenes/tasks/shop/BoxDetail.h"

namespace kingdoms {

/// Buys a chosen number of one treasure box.
class SceneStoreBoxDetail : public BoxDetail {
public:
    enum LimitType { kUnlimited = 1, kPerPlayer, kPerServer };

    using BoxDetail::BoxDetail;

    void init(const Value& box);

private:
    std::string stockLine() const;
    void addSlider();
    void buy();

    Value box_;
    int buyNum_ = 0;
    double totalCost_ = 0;
};

}  // namespace kingdoms
