/*
 * Shows the mailbox and fills it from the server's replies. A tab or a category leads to choose,
 * which notes the list and asks for its first page; Listener1702 drops replies for other lists and
 * hands the rest to showPage, which builds the list or adds rows to it. Reaching the end of the
 * list calls nextPage. The kept MailboxState outlives the screen and describes the last reply
 * taken in, while chosenType_ is what the player wants now, so the two can differ until a reply
 * arrives.
 */
#include "scenes/social/mail/SceneMailList.h"

#include <fmt/core.h>

#include <utility>

#include "scenes/social/mail/SceneComposeMail.h"
#include "scenes/social/mail/SendMail.h"

namespace kingdoms {
namespace {

// Five rows of 37 with four gaps of 3 take 197 of the list's height of 200, so five rows fill the
// view. This number goes with the sizes in replaceList.
constexpr std::size_t kRowsInView = 5;
constexpr int kTitleLength = 8;
constexpr double kButtonRow = 290;

int code(MailListType type) {
    return static_cast<int>(type);
}

const char* iconOf(const MailRecord& mail, MailListType listType) {
    if (listType == MailListType::System) return "image/mail/u13_original.png";
    return listType == MailListType::Reports ? mail.reportIcon() : mail.typeIcon();
}

}  // namespace

// addTabs must run before addCategories, which places its row in one of the groups made there.
// Clearing the counts keeps showsMails false until this opening has taken in a reply, even though
// MailboxState may still hold mails from the opening before.
void SceneMailList::init(MailTab tab) {
    mailNum_.clear();
    addFrame();
    addTabs(tab);
    addButtons();
    addCategories();
}

void SceneMailList::addTabs(MailTab tab) {
    Group* pages = ui->addGroup();
    for (TabContainer& container : containers_) container.group = pages->addGroup();
    libUI.newTabBar({
        .parent = ui,
        .x = 18,
        .y = 9,
        .labels = {_("mail_Player"), _("mail_Report"), _("mail_System")},
        .initialIndex = static_cast<int>(tab),
        .viewPort = pages,
        .changeHandler = [this](const TabEvent& event) { openTab(static_cast<MailTab>(event.index)); },
    });
}

void SceneMailList::addButtons() {
    const auto askDeleteAll = [this] {
        if (showsMails()) libUI.newConfirm(this, _("mail_askDeleteAll"), [this] { toDeleteAllMail(); });
    };
    libUI.newButton(
        {.parent = ui, .x = 63, .y = kButtonRow, .text = _("mail_DeleteAll"), .onRelease = askDeleteAll});
    libUI.newButton({.parent = ui,
                     .x = 184,
                     .y = kButtonRow,
                     .width = 135,
                     .buttonColor = ButtonColor::Blue,
                     .text = _("mail_AllRead"),
                     .onRelease = [this] { toMarkReadMail(); }});
    libUI.newImageButton({.parent = ui,
                          .x = 374,
                          .y = kButtonRow,
                          .imgPath = "image/mail/malButton.png",
                          .rowCount = 1,
                          .overFrame = 1,
                          .disabledFrame = 1,
                          .name = "composeButton",
                          .onRelease = [this] { libScene.open<SceneComposeMail>(); }});
    libComponent.returnButton({.parent = ui, .onRelease = [this] {
                                   client.initMusic();
                                   returnToCity();
                               }});
}

void SceneMailList::addCategories() {
    categories_ = libUI.newList<MailListType>({
        .parent = containerOf(MailListType::AllLetters).group,
        .x = 321,
        .y = 1,
        .width = 139,
        .height = 38,
        .cellWidth = 45,
        .cellHeight = 38,
        .columns = 3,
        .gapX = 2,
        .data = {MailListType::AllLetters, MailListType::Personal, MailListType::Alliance},
        .selectable = true,
        .renderer = [this](ListItem* cell, MailListType /*type*/) { categoryRenderer(cell); },
        // The row's first selection asks for its list too, but is no choice of the player's.
        .changeHandler =
            [this](const ListEvent<MailListType>& event) {
                // While newList is still running, categories_ is null, so the first selection
                // sends a request and leaves chosenType_ alone. If chosenType_ is Reports, the
                // letters that come back are then dropped by Listener1702.
                categories_ ? choose(event.data) : requestPage(event.data, 1);
            },
    });
}

void SceneMailList::categoryRenderer(ListItem* cell) {
    const auto picture = [cell](const std::string& name) {
        return cell->addImage(fmt::format("image/mail/categoryTab/{}.png", name), {.x = 22.5, .y = 19});
    };
    // Name, tip and pictures follow from the cell's place and not from its type, so the order of
    // the data in addCategories has to match the numbered images and texts.
    const std::string number = std::to_string(cell->index());
    cell->setName("category" + number);
    cell->tip = _("mail_category" + number);
    cell->addNormalObject(picture("tabN"));
    cell->addNormalObject(picture("o" + number));
    cell->addSelectedObject(picture("tabO"));
    cell->addSelectedObject(picture("n" + number));
}

void SceneMailList::openTab(MailTab tab) {
    if (tab != MailTab::Player)
        return choose(tab == MailTab::Report ? MailListType::Reports : MailListType::System);
    // Left on another cell, the marker would name a list not shown, and a tap there would not choose it.
    if (categories_ && categories_->selectedItem() != categories_->item(1)) {
        // Moving the marker runs the row's change handler, which calls choose itself; calling it
        // here as well would send the request twice.
        categories_->setSelectedIndex(1);
    } else {
        choose(MailListType::AllLetters);
    }
}

// Tabs count from 1 and the array from 0, so the third tab uses containers_[2]. Lists on the same
// tab share a container and replace each other in it.
SceneMailList::TabContainer& SceneMailList::containerOf(MailListType type) {
    return containers_[static_cast<int>(tabOf(type)) - 1];
}

// The type is noted before the request because Listener1702 compares replies with it. nowPage goes
// back to 0 because nextPage works out the next page number from it.
void SceneMailList::choose(MailListType type) {
    chosenType_ = type;
    state().nowPage = 0;
    requestPage(type, 1);
}

// With three pages in all, the first time the end is reached asks for page 2 + 0 = 2, the next
// time for 2 + 1 = 3. Once the page last stored is number 3, equal to totalPages, nothing more is
// requested.
void SceneMailList::nextPage(const MailPage& firstPage) {
    MailboxState& kept = state();
    const int lastPage = MailPage::from(model[protocol::S_MAIL_LIST]).number;
    if (lastPage != firstPage.totalPages) requestPage(firstPage.type, 2 + kept.nowPage);
    ++kept.nowPage;
}

void SceneMailList::requestPage(MailListType type, int page) {
    answered_ = false;
    model.get(protocol::C_MAIL_LIST, this, &SceneMailList::Listener1702,
              {{"page", page}, {"type", code(type)}});
}

// The mailbox stays registered while it lives: several pages may be on their way, and a reply for a list
// that the player has since left must not take the place of the one chosen, whose buttons would then act
// on mails out of sight.
void SceneMailList::Listener1702(const ReplyEvent& event) {
    // A refusal does not say which request it answers: as with one registration a request, only the first
    // reply since the last request is heard for it.
    const bool isFirst = !std::exchange(answered_, true);
    // Two quick taps send two requests; the first reply sets answered_, so a refusal in the second
    // is dropped without a message.
    if (Exception::codeOf(event) != 0) {
        if (isFirst) exception.throw_(event);
        return;
    }
    const MailPage page = MailPage::from(event.value);
    if (page.type != chosenType_) return;
    // Stored only after the check for stale replies, because nextPage reads the number of the last
    // page back from the model.
    model.set(event);
    showPage(page);
}

void SceneMailList::showPage(const MailPage& page) {
    state().selectType = page.type;
    mailNum_[page.type] = page.mails.size();
    const auto rows = padded<Row>({page.mails.begin(), page.mails.end()}, kRowsInView);

    // Page 1 starts the list afresh and becomes the mails that the buttons act on. Later pages
    // only lengthen the list on screen, and are not shown if that list has been removed meanwhile.
    if (page.number == 1) {
        state().mails = page.mails;
        containerOf(page.type).firstPage = page;
        replaceList(page.type, rows);
    } else if (List<Row>* list = containerOf(page.type).list) {
        list->addItems(rows);
    }
}

void SceneMailList::replaceList(MailListType type, const std::vector<Row>& mailInfo) {
    TabContainer& container = containerOf(type);
    removeNode(container.list);
    // The handlers capture type because a container shared by several lists cannot tell which one
    // it shows. The container is captured by reference, which holds because it is an element of
    // the member containers_.
    container.list = libUI.newList<Row>({
        .parent = container.group,
        .x = 28.5,
        .y = 54,
        .width = 423,
        .height = 200,
        .cellWidth = 425,
        .cellHeight = 37,
        .gapY = 3,
        .data = mailInfo,
        .selectable = true,
        .selectedIndex = 0,
        .name = "mailList",
        .renderer = [this, type](ListItem* cell, const Row& mail) { customRenderer(cell, mail, type); },
        .clickHandler =
            [this, type](const ListEvent<Row>& event) {
                // Rows that only fill the view hold no mail, so a click on them opens nothing.
                if (event.data) libScene.open<SendMail>(type, *event.data);
            },
        .scrollerChange =
            [this, &container](const ScrollEvent& event) {
                if (event.direction == ScrollEvent::Direction::Down && event.isAtEnd())
                    nextPage(container.firstPage);
            },
    });
}

void SceneMailList::customRenderer(ListItem* cell, const Row& mail, MailListType listType) {
    constexpr Placement kWholeRow{.point = Anchor::TopLeft};
    constexpr const char* kHighlight = "image/mail/u19_original.png";
    cell->addImage("image/mail/mailBg.png", kWholeRow);
    if (!mail) return;

    if (!mail->read) cell->addImage(kHighlight, kWholeRow);
    cell->addSelectedObject(cell->addImage(kHighlight, kWholeRow));
    if (const char* icon = iconOf(*mail, listType)) cell->addImage(icon, {.x = 34, .y = 18.5});

    const auto addColumn = [cell](const std::string& text, double x, double width, Anchor point) {
        Text* column = cell->addText(text, {}, {.size = 12, .color = LibUI::darkYellowColor});
        column->place(point, x, 18);
        column->shrinkToWidth(width);
    };
    const std::string title = listType == MailListType::Reports ? mail->reportTitle() : mail->title;
    const std::string from = listType == MailListType::AllLetters ? _("mail_type11") : "";
    addColumn(Utils::cutTheWord(title, kTitleLength, true), 58, 112, Anchor::CenterLeft);
    addColumn(from + mail->userName, 174, 138, Anchor::CenterLeft);
    addColumn(mail->date(/*withYear=*/false), 412, 98, Anchor::CenterRight);
}

bool SceneMailList::showsMails() const {
    const MailboxState& kept = state();
    const auto count = mailNum_.find(kept.selectType);
    // The last list taken in may not be the one in sight while the chosen one is on its way.
    return kept.selectType == chosenType_ && count != mailNum_.end() && count->second > 0;
}

// The values keep the order of the mails, so in toMarkReadMail the entries of ids and types at the
// same index belong to the same mail.
Value SceneMailList::fieldOfAll(Value MailRecord::*field) const {
    Value values = Value::array();
    for (const MailRecord& mail : state().mails) values.push(mail.*field);
    return values;
}

void SceneMailList::toDeleteAllMail() {
    MailboxState& kept = state();
    // The player may confirm some time after the question was put, and Listener1704 may have
    // emptied the mails since.
    if (kept.mails.empty()) return;
    model.get(protocol::C_MAIL_DELETE, this, &SceneMailList::Listener1704,
              {{"type", code(kept.selectType)}, {"ids", fieldOfAll(&MailRecord::id)}});
    choose(kept.selectType);
}

void SceneMailList::toMarkReadMail() {
    if (!showsMails()) return;
    MailboxState& kept = state();
    if (kept.mails.empty()) return;
    model.get(protocol::C_MAIL_MARK, this, &SceneMailList::Listener1706,
              {{"ids", fieldOfAll(&MailRecord::id)},
               {"types", fieldOfAll(&MailRecord::type)},
               {"times", utils.getCurrTime()}});
    choose(kept.selectType);
}

// The registration ends first, so that it ends after a refusal too. A refusal leaves the list and
// the kept mails as they were.
void SceneMailList::Listener1704(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    removeNode(containerOf(state().selectType).list);
    state().mails.clear();
}

void SceneMailList::Listener1706(const ReplyEvent& event) {
    stopListening(event);
    exception.throw_(event);
}

}  // namespace kingdoms
