#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// Players ranked by repute, in all the land or in one country, with a search by name.
class ScenePlayerPrestige : public Screen {
public:
    using Screen::Screen;

    void init();

private:
    struct Row {
        Value entry;
        int rindex = 0;
        bool serarchTarget = false;
    };

    static std::vector<Row> rowsOf(const Value& reply);
    void showList(const std::vector<Row>& rows, Callback<ScrollEvent> onScroll = {});
    void itemRender(ListItem* cell, const Row& row);

    void chooseTab(int index);
    void requestPage(const Value& type, int page);
    void Listener1904(const ReplyEvent& event);
    void nextPage(const Value& firstPage);

    void showButtons();
    void showSearchField();
    void confirmSearch(const std::string& name);
    void search(const std::string& name);
    void Listener1906(const ReplyEvent& event);

    int type_ = 0;
    /// How often the list's end was reached since the tab was chosen.
    int nowPage_ = 0;
    bool showsSearch_ = false;
    std::string searchName_;
    Weak<List<Row>> myList_;
    Group* footer_ = nullptr;
};

}  // namespace kingdoms
