/*
 * Builds a screen with tabs, a paged ranking table and a footer that swaps between two buttons and
 * a search field. A chosen tab sets type_ and asks for page 1; Listener1904 turns the reply into a
 * new list, and reaching that list's end asks for the next page. A search goes out with the same
 * type_, and Listener1906 puts its result in the same place as the ranking. Both listeners share
 * myList_ and showsSearch_, which decide whether a late page may still be added.
 */
#include "scenes/tasks/activities/ScenePlayerPrestige.h"

#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "scenes/tasks/activities/SceneActivity.h"

namespace kingdoms {
namespace {

// Indexed by the tab's position less one, in the order of the labels in init(): the fourth tab,
// "country1", sends type 1.
constexpr std::array kTypeByTab{0, 2, 3, 1};
constexpr int kRowsPerPage = 12;
constexpr std::size_t kRowsWithoutScrolling = 5;

constexpr Rect kListArea{28, 90, 424, 165};
constexpr double kRowHeight = 34;
constexpr double kRowGap = 8;
constexpr double kFooterRow = 290;

// `middle` is the x of a column's centre, counted from the left edge of the header or of a row.
// Both start at kListArea.x, so one table lines up headings and cells.
struct Column {
    std::string_view headKey;
    double middle = 0;
    double width = 0;
};

// itemRender() fills its texts in this same order, so a column moved here must be moved there too.
constexpr std::array<Column, 6> kColumns{{{"player_ranking", 28, 44},
                                          {"player_name", 106, 108},
                                          {"player_level", 184, 40},
                                          {"turntable_Prestige", 238, 62},
                                          {"button_kingdom", 298, 54},
                                          {"alliance", 372, 90}}};

void addCell(Group* parent, const Column& column, double y, const std::string& text, const TextStyle& style) {
    Text* cell = parent->addText(text, {}, style);
    cell->place(Anchor::Center, column.middle, y);
    cell->shrinkToWidth(column.width);
}

}  // namespace

void ScenePlayerPrestige::init() {
    addFrame();
    Group* header = ui->addGroup(kListArea.x, 68);
    header->addImage("image/PlayerPrestige/3.png", {.point = Anchor::CenterLeft});
    for (const Column& column : kColumns) {
        addCell(header, column, 0, _(column.headKey),
                {.size = 13, .font = Font::Bold, .color = LibUI::brightYellowColor, .shadow = kBlack});
    }
    libUI.newTabBar({.parent = ui,
                     .x = 18,
                     .y = 9,
                     .imgPath = "image/PlayerPrestige/ry.png",
                     .labels = {_("list_all"), _("country2"), _("country3"), _("country1")},
                     .changeHandler = [this](const TabEvent& event) { chooseTab(event.index); }});
    // The footer group must exist before showButtons(), which starts by emptying it.
    footer_ = ui->addGroup();
    showButtons();
    libComponent.returnButton({.parent = ui, .onRelease = [this] { libScene.open<SceneActivity>(); }});
}

// Ranks are counted from the page number in the reply, not from the rows already shown: page 3
// starts at 12 * 2 = 24, and its first row gets 25. A reply without a page number counts as page
// 1.
std::vector<ScenePlayerPrestige::Row> ScenePlayerPrestige::rowsOf(const Value& reply) {
    // Wide enough for any page that the server may claim.
    std::int64_t rank = kRowsPerPage * (std::int64_t{reply["pageInfo"].at(0).asInt(1)} - 1);
    std::vector<Row> rows;
    for (const Value& entry : reply["datas"].items())
        rows.push_back({entry, saturate<int>(static_cast<double>(++rank))});
    return rows;
}

// The old list goes first, so at most one is on screen. Without onScroll, as for a search result,
// reaching the end loads nothing.
void ScenePlayerPrestige::showList(const std::vector<Row>& rows, Callback<ScrollEvent> onScroll) {
    removeNode(myList_);
    myList_ = libUI.newList<Row>({
        .parent = ui,
        .x = kListArea.x,
        .y = kListArea.y,
        .width = kListArea.width,
        .height = kListArea.height,
        .cellWidth = kListArea.width,
        .cellHeight = kRowHeight,
        .gapY = kRowGap,
        .data = rows,
        .renderer = [this](ListItem* cell, const Row& row) { itemRender(cell, row); },
        .scrollerChange = std::move(onScroll),
    });
}

void ScenePlayerPrestige::itemRender(ListItem* cell, const Row& row) {
    const Value& entry = row.entry;
    // A country that is not in the table, or whose id is 0, is shown as "--", as is the alliance
    // of a player whose allianceId is 0.
    const data::Country* country = tables.countrys.find(entry["countryId"]);
    const std::array<std::string, kColumns.size()> texts{
        std::to_string(row.rindex),
        entry["userName"].asText(),
        entry["level"].asText(),
        entry["repute"].asText(),
        country && country->id != 0 ? country->name : "--",
        entry["allianceId"].asInt() != 0 ? entry["allianceName"].asText() : "--"};

    cell->addImage("image/PlayerPrestige/4.png", {.point = Anchor::TopLeft});
    const TextStyle style{.size = 13, .color = row.serarchTarget ? LibUI::greenColor : LibUI::goldColor};
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        addCell(cell, kColumns[i], kRowHeight / 2, texts[i], style);
}

void ScenePlayerPrestige::chooseTab(int index) {
    // type_ changes before the request goes out, so replies for the tab just left no longer match
    // it in Listener1904. Tab indices start at 1; at() throws for one outside the table.
    type_ = kTypeByTab.at(index - 1);
    nowPage_ = 0;
    requestPage(type_, 1);
}

void ScenePlayerPrestige::requestPage(const Value& type, int page) {
    model.get(protocol::C_BILLBOARD_LIST_PLAYER, this, &ScenePlayerPrestige::Listener1904,
              {{"type", type}, {"page", page}});
}

// It keeps listening (docs/architecture.md): several pages may be on their way.
void ScenePlayerPrestige::Listener1904(const ReplyEvent& event) {
    // A refused page leaves the list as it is.
    if (exception.throw_(event)) return;
    // A page asked for on the tab left, after the new tab's first page, would be added to the new tab's list.
    if (event.value["datas"].at(0)["type"].asInt(type_) != type_) return;
    // The page number in the reply, not the order of requests, decides between a new list and more
    // rows. The new list keeps a copy of its first page, from which nextPage() reads the type and
    // the total.
    if (event.value["pageInfo"].at(0).asInt() == 1) {
        showsSearch_ = false;
        showList(rowsOf(event.value), [this, firstPage = event.value](const ScrollEvent& scroll) {
            if (scroll.isAtEnd()) nextPage(firstPage);
        });
    } else if (myList_ && !showsSearch_) {
        // A page asked for just before a search's result came would be added to that result.
        myList_->addItems(rowsOf(event.value));
    }
}

// With nowPage_ at 0 the first arrival at the end asks for page 2, the next for page 3. A total of
// 11 gives ceil(11 / 11) = 1 and asks for nothing; 12 gives 2 and does ask.
void ScenePlayerPrestige::nextPage(const Value& firstPage) {
    constexpr double kServersDivisor = 11;
    // Taken from the list's own first page, since type_ may already belong to a newly chosen tab
    // while the old list is still shown. A first page without rows has no type, and so no next
    // page.
    const Value type = firstPage["datas"].at(0)["type"];
    if (std::ceil(firstPage["pageInfo"].at(1).asNumber() / kServersDivisor) != 1 && type.isPresent())
        requestPage(type, 2 + nowPage_);
    ++nowPage_;
}

void ScenePlayerPrestige::showButtons() {
    // The search field may hold the keyboard focus, so the focus is released before the field is
    // removed.
    stage.setKeyboardFocus(nullptr);
    footer_->removeChildren();
    libComponent.defaultButton({.parent = footer_,
                                .x = 83,
                                .y = kFooterRow,
                                .width = 130,
                                .text = _("ScenePlayerPrestige_view_self"),
                                .onRelease = [this] { search(model.getUser()["name"].asText()); }});
    libComponent.defaultButton({.parent = footer_,
                                .x = 206,
                                .y = kFooterRow,
                                .width = 104,
                                .text = _("ScenePlayerPrestige_search_player"),
                                .onRelease = [this] { showSearchField(); }});
}

void ScenePlayerPrestige::showSearchField() {
    footer_->removeChildren();
    const TextInput* mInput = libUI.newTextInput({.parent = footer_,
                                                  .x = 18,
                                                  .y = 280,
                                                  .width = 130,
                                                  .height = 30,
                                                  .lift = Lift{176, 101},
                                                  .root = this});
    // The handler's plain pointer to the field holds because field and button are children of
    // footer_ and are removed together.
    libComponent.defaultButton({
        .parent = footer_,
        .x = 206,
        .y = kFooterRow,
        .width = 104,
        .text = _("ScenePlayerPrestige_confirm"),
        .onRelease = [this, mInput] { confirmSearch(mInput->getText()); },
    });
    libComponent.defaultButton(
        {.parent = footer_, .x = 309, .y = kFooterRow, .text = _("common_return"), .onRelease = [this] {
             showButtons();
         }});
}

void ScenePlayerPrestige::confirmSearch(const std::string& name) {
    stage.setKeyboardFocus(nullptr);
    if (name.empty()) {
        libUI.newAlert(_("ScenePlayerPrestige_please_enter"));
    } else {
        search(name);
    }
}

void ScenePlayerPrestige::search(const std::string& name) {
    // Kept for Listener1906, which compares it with each row's name to find the row to mark.
    searchName_ = name;
    model.get(protocol::C_BILLBOARD_SEARCH_PLAYER, this, &ScenePlayerPrestige::Listener1906,
              {{"type", type_}, {"name", name}});
}

void ScenePlayerPrestige::Listener1906(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    std::vector<Row> rows = rowsOf(event.value);
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].serarchTarget = rows[i].entry["userName"].asText() == searchName_;
        // If several rows carry the name, all are marked and the last one is scrolled to.
        if (rows[i].serarchTarget) found = i;
    }
    showsSearch_ = true;
    showList(rows);
    // Each row takes 34 + 8 = 42 units, so a match at index 7 scrolls the list to 294.
    if (found && rows.size() > kRowsWithoutScrolling)
        myList_->scroller()->scroll(Axis::Vertical, *found * (kRowHeight + kRowGap));
}

}  // namespace kingdoms
