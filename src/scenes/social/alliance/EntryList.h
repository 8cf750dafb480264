#pragma once

#include "ui/Panel.h"
#include "ui/kit/Pager.h"

namespace kingdoms {

struct EntryListOptions {
    /// The reply's field that holds the entries.
    std::string field;
    /// A shorter list is filled up with empty cells, which ignore taps.
    int pageSize = 0;
    Rect view;
    Size cell;
    int columns = 1;
    Point gap;
    Point inset;
    /// The pictures of every cell, and of a pressed one.
    std::string background;
    std::string highlight;
    /// For a highlight that would hide the entry.
    bool highlightLiesBehind = false;
    std::function<void(ListItem* cell, const Value& entry)> renderer;
    std::function<void(const Value& entry)> onTap;
    /// Without it, the list never asks for more.
    std::function<void(int page)> requestPage;
};

/// The entries of a list reply, which may come a page at a time.
class EntryList : public Panel {
public:
    EntryList(Stage& onStage, Client& of, EntryListOptions options);

    /// Replaces what is shown. The empty entries are written into the reply itself.
    void show(const Value& reply);
    /// Whether the reply is a later page of the list on show.
    bool isContinuedBy(const Value& reply) const { return list_ && reply["page"].asInt(1) > 1; }
    void append(const Value& reply);
    void clear() { removeNode(list_); }
    bool isDrawn() const { return list_; }

private:
    void render(ListItem* cell, const Value& entry) const;
    void notePage(const Value& reply);

    EntryListOptions options_;
    Pager pager_;
    Weak<List<>> list_;
};

}  // namespace kingdoms
