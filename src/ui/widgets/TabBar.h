#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/widgets/Button.h"

namespace kingdoms {

struct TabEvent {
    /// The chosen tab, from 1.
    int index = 1;
    /// Nothing when the bar announces its first tab.
    std::optional<int> oldIndex;
};

struct TabBarOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// Three cells in a row: a tab, the chosen tab, unused.
    std::string imgPath = "image/components/Tab.png";
    /// An empty caption hides its tab and keeps its place.
    std::vector<std::string> labels;
    Units gap = 1;
    bool vertical = false;
    int initialIndex = 1;
    /// A group whose children are the tabs' pages, in order.
    Group* viewPort = nullptr;
    std::string name;
    /// Called for the first tab before the bar is returned, then whenever another is tapped.
    Callback<TabEvent> changeHandler;
};

/// A row or column of tabs. Its origin is the first tab's top-left corner.
class TabBar : public Group {
public:
    TabBar(Stage& stage, LibUI& libUI, const TabBarOptions& options);

    int tabLength() const { return static_cast<int>(tabs_.size()); }
    /// 0 while nothing is chosen.
    int selectedIndex() const { return selectedIndex_; }
    std::optional<int> oldIndex() const { return oldIndex_; }
    /// Null when there is no such tab.
    ImageButton* tab(int index) const;
    /// Moves the highlight and tells nobody. An index without a tab changes nothing.
    void setSelected(int index = 1);

private:
    friend class LibUI;

    void announce();
    void choose(int index);
    Node* page(int index) const;

    LibUI& libUI_;
    TabBarOptions options_;
    Weak<Group> viewPort_;
    std::vector<Weak<ImageButton>> tabs_;
    Weak<ImageButton> highlight_;
    int selectedIndex_ = 0;
    std::optional<int> oldIndex_;
    Job fade_;
};

}  // namespace kingdoms
