#pragma once

#include <string>
#include <string_view>

#include "engine/Group.h"

namespace kingdoms {

/// Where a picture's middle column and middle row begin and end.
struct Cuts {
    Units left;
    Units right;
    Units top;
    Units bottom;
};

struct NineSliceOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    Anchor point = Anchor::Center;
    Units width;
    Units height;
    std::string imgPath;
    Cuts cuts;
    std::string name;
};

/// A picture stretched to any size with its border intact. Its origin is its top-left corner.
class NineSlice : public Group {
public:
    NineSlice(Stage& stage, std::string_view path, Size size, const Cuts& cuts);

    Rect localBounds() const override { return {{}, size_}; }

private:
    Size size_;
};

}  // namespace kingdoms
