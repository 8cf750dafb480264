#pragma once

#include <string>
#include <vector>

#include "engine/Group.h"
#include "ui/widgets/Press.h"

namespace kingdoms {

/// One cell of a list, for its renderer to draw into. Its origin is the cell's top-left corner.
class ListItem : public Group {
public:
    ListItem(Stage& stage, int index) : Group(stage), index_(index) {}

    /// The position in the list, from 1.
    int index() const { return index_; }

    /// A part that shows only while the item is pressed.
    void addOverObject(Node* part) { overObjects_.emplace_back(part); }
    /// A part that shows only while the item is selected.
    void addSelectedObject(Node* part) { selectedObjects_.emplace_back(part); }
    /// A part that shows only while it is not.
    void addNormalObject(Node* part) { normalObjects_.emplace_back(part); }

    void showSelected(bool selected) {
        show(selectedObjects_, selected);
        show(normalObjects_, !selected);
    }
    void showPressed(bool pressed) { show(overObjects_, pressed); }

    /// Shown on a long press, in a selectable list.
    std::string tip;

protected:
    void onRemoved() override { press_.abandon(); }

private:
    friend class ListBase;
    using Parts = std::vector<Weak<Node>>;

    static void show(const Parts& parts, bool visible) {
        for (Node* part : parts) {
            if (part) part->setVisible(visible);
        }
    }

    int index_;
    Parts overObjects_;
    Parts selectedObjects_;
    Parts normalObjects_;
    Press press_{*this, {.move = MoveRule::UpToThreshold, .origin = MoveOrigin::OwnPosition, .tips = true}};
};

}  // namespace kingdoms
