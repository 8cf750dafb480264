#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "scenes/social/mail/MailRecord.h"
#include "ui/Screen.h"

namespace kingdoms {

/// What the mailbox keeps from one opening to the next.
struct MailboxState {
    /// The list of the last reply taken in.
    MailListType selectType{};
    /// The first page that came last: all that the two buttons act on.
    std::vector<MailRecord> mails;
    /// How often the list has reached its end since its first page was asked for.
    int nowPage = 0;
};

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
        /// The first page that the list was built from.
        MailPage firstPage;
    };

    void addTabs(MailTab tab);
    void addButtons();
    void addCategories();
    void categoryRenderer(ListItem* cell);
    void openTab(MailTab tab);
    TabContainer& containerOf(MailListType type);

    void choose(MailListType type);
    void nextPage(const MailPage& firstPage);
    void requestPage(MailListType type, int page);
    void Listener1702(const ReplyEvent& event);
    void showPage(const MailPage& page);
    void replaceList(MailListType type, const std::vector<Row>& mailInfo);
    void customRenderer(ListItem* cell, const Row& mail, MailListType listType);

    /// Whether the last list taken in has mails, and is the one the player is looking at.
    bool showsMails() const;
    MailboxState& state() const { return client.state<MailboxState>(); }
    Value fieldOfAll(Value MailRecord::*field) const;
    void toDeleteAllMail();
    void toMarkReadMail();
    void Listener1704(const ReplyEvent& event);
    void Listener1706(const ReplyEvent& event);

    std::array<TabContainer, 3> containers_;
    Weak<List<MailListType>> categories_;
    /// How many mails the last reply of each list held.
    std::map<MailListType, std::size_t> mailNum_;

    /// What the player chose last. A reply for any other list is stale.
    MailListType chosenType_{};
    /// Whether a reply has come since the last request.
    bool answered_ = false;
};

}  // namespace kingdoms
