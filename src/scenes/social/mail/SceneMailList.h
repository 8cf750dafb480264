#pragma once

#include <array>
#include <optional>
#include <vector>

#include "scenes/social/mail/MailRecord.h"
#include "ui/Screen.h"

namespace kingdoms {

/// The mailbox: letters, battle reports and system mail on a tab each, a page at a time.
class SceneMailList : public Screen {
public:
    using Screen::Screen;

    void init(MailTab tab = MailTab::Player);

private:
    /// Empty for a row that only fills the view.
    using Row = std::optional<MailRecord>;

    struct TabContainer {
        Group* group = nullptr;
        Weak<List<Row>> list;
    };

    void addTabs(MailTab tab);
    void addButtons();
    void addCategories();
    void categoryRenderer(ListItem* cell);
    void openTab(MailTab tab);
    TabContainer& containerOf(MailListType type);

    void choose(MailListType type);
    void nextPage(int page);
    void requestPage(MailListType type, int page);
    void Listener1702(const ReplyEvent& event);
    void showPage(const MailPage& page);
    void replaceList(MailListType type, const std::vector<Row>& mailInfo);
    void customRenderer(ListItem* cell, const Row& mail, MailListType listType);

    /// Whether `mails_` are those that the player is looking at, and there are any.
    bool showsMails() const;
    Value fieldOfAll(Value MailRecord::*field) const;
    void toDeleteAllMail();
    void toMarkReadMail();
    void Listener1704(const ReplyEvent& event);
    void Listener1706(const ReplyEvent& event);

    std::array<TabContainer, 3> containers_;
    Weak<List<MailListType>> categories_;
    Pager pager_{[this](int page) { nextPage(page); }};

    /// What the player chose last. A reply for any other list or page is stale.
    MailListType chosenType_{};
    int awaitedPage_ = 1;
    bool failureShown_ = false;

    /// The list that came last, and its first page: all that the two buttons act on.
    MailListType selectType_{};
    std::vector<MailRecord> mails_;
};

}  // namespace kingdoms
