/*
 * Shows three lists that share one place in the tab: all members, the part around the player, and
 * the applicants. Each reply is first stored in the model and then drawn, and place() empties the
 * list that was there before another one fills it. Later pages of members are also merged with the
 * earlier ones, so that ranks run on and the stored reply can hold everything loaded so far. The
 * heading and showsApplicants_ follow the chosen sub-tab, which open() uses to return to the same
 * side.
 */
#include "scenes/social/alliance/AllianceMembersPage.h"

#include <fmt/core.h>

#include "scenes/social/alliance/SceneAllianceApplyMember.h"
#include "scenes/social/alliance/SceneAllianceMember.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {
namespace {

using namespace allianceParts;

constexpr int kLeaderPost = 1;
// The selection index that stands for the members; any other index opens the applicants.
constexpr int kMembersSubTab = 1;

constexpr Rect kView{29, 64, 422, 205};
constexpr double kFindSelfHeight = 210;
constexpr double kBarY = 48;
constexpr Size kSubTab{38, 30};
constexpr double kMemberRow = 30;
constexpr double kApplicantRow = 46;
// The middles of two columns, within a row.
constexpr double kPostColumn = 272;
constexpr double kContributionColumn = 370;

/// Numbers the members from `before` + 1 on.
void giveRanks(const Value& members, int before = 0) {
    // The count rises before it is written: with 11 members already loaded, the next one gets rank
    // 12, and with the default of 0 the first gets rank 1.
    for (const Value& member : members.items()) member.set("rank", ++before);
}

void subTabRenderer(ListItem* cell, const std::string& sign) {
    const Placement middle{.x = kSubTab.width / 2, .y = kSubTab.height / 2};
    const Placement plate{.point = Anchor::TopLeft, .width = kSubTab.width, .height = kSubTab.height};
    cell->setName("tab_" + sign);
    cell->addNormalObject(cell->addImage("image/gear/categoryTab/tabN.png", plate));
    cell->addNormalObject(cell->addImage(fmt::format("image/alliance/tab_{}_n.png", sign), middle));
    cell->addSelectedObject(cell->addImage("image/gear/categoryTab/tabO.png", plate));
    cell->addSelectedObject(cell->addImage(fmt::format("image/alliance/tab_{}_o.png", sign), middle));
}

}  // namespace

AllianceMembersPage::AllianceMembersPage(Stage& onStage, Screen& home) : AlliancePage(onStage, home) {
    addHeadings();
    addLists();
    addSubTabs();
}

void AllianceMembersPage::addHeadings() {
    memberHeadings_ = addGroup();
    libComponent.redSmallButton({
        .parent = memberHeadings_,
        .x = 178,
        .y = kBarY,
        .width = 112,
        .height = 30,
        .text = _("alliance_button_findSelf"),
        .size = 13,
        .onRelease = [this] { request(protocol::C_ALLIANCE_FINDSELF, &AllianceMembersPage::Listener1254); },
    });
    for (const auto& [key, column] :
         {std::pair("alliance_post", kPostColumn), std::pair("alliance_contribution", kContributionColumn)}) {
        // The columns are measured within a row, so the left edge of the view is added to line the
        // headings up with the cells: 29 + 272 puts the post heading at 301.
        memberHeadings_->addImage("image/dialog/banner.png", {.x = kView.x + column, .y = kBarY});
        addFitted(memberHeadings_, {kView.x + column, kBarY, 70, Anchor::Center}, _(key), kHeading);
    }
    applicantHeading_ = addFitted(this, {122, kBarY, 320}, _("alliance_apply_list"), kHeading);
}

void AllianceMembersPage::addLists() {
    // One options object is changed step by step and used for three lists. A value set for one
    // list carries over to the next unless it is replaced, so the order of these statements
    // matters.
    EntryListOptions options{
        .field = "allianceMembers",
        .pageSize = MEMBER_LIST_PAGE_SIZE,
        .view = kView,
        .cell = {kView.width, kMemberRow},
        .gap = {0, 2},
        .background = "image/alliance/memberRow.png",
        .highlight = "image/mail/u19_original.png",
        .highlightLiesBehind = true,
        .renderer = [this](ListItem* row, const Value& member) { memberRenderer(row, member); },
        .onTap = [this](const Value& member) { libScene.open<SceneAllianceMember>(member); },
    };
    options.view.height = kFindSelfHeight;
    // Built before requestPage is set, so this list never asks for further pages.
    self_ = add<EntryList>(client, options);

    // Puts back the common height of 205 after the 210 of the list above.
    options.view.height = kView.height;
    options.requestPage = [this](int page) { requestMembers(page); };
    // placed_ starts out as the member list, so place() always has a list to clear, even on its
    // first call.
    members_ = placed_ = add<EntryList>(client, options);

    // Page size, gap and highlight stay as they were for the members; field, row height,
    // background, renderer, tap and paging are replaced.
    options.field = "allianceApplyList";
    options.cell.height = kApplicantRow;
    options.background = "image/alliance/applicantRow.png";
    options.renderer = [this](ListItem* row, const Value& applicant) { applyRenderer(row, applicant); };
    options.onTap = [this](const Value& applicant) { libScene.open<SceneAllianceApplyMember>(applicant); };
    options.requestPage = [this](int page) { requestApplicants(page); };
    applicants_ = add<EntryList>(client, options);
}

void AllianceMembersPage::addSubTabs() {
    libUI.newList<std::string>({
        .parent = this,
        .x = kView.x,
        .y = kBarY - kSubTab.height / 2,
        .width = 2 * kSubTab.width + 6,
        .height = kSubTab.height,
        .cellWidth = kSubTab.width,
        .cellHeight = kSubTab.height,
        .columns = 2,
        .gapX = 4,
        .data = {"hero", "email"},
        .selectable = true,
        .renderer = subTabRenderer,
        .changeHandler =
            [this](const ListEvent<std::string>& event) {
                // The first selection is only the bar being built.
                if (event.oldIndex) event.index == kMembersSubTab ? openMembers() : openApplicants();
            },
    });
}

void AllianceMembersPage::memberRenderer(ListItem* row, const Value& member) {
    constexpr double kMiddle = kMemberRow / 2;
    // The leader's row is bold and red, except for the contribution, which is gold in every row.
    const bool isLeader = member["officialId"].toInt() == kLeaderPost;
    const TextStyle style = isLeader ? TextStyle{.font = Font::Bold, .color = LibUI::redColor}
                                     : TextStyle{.color = LibUI::brownColor2};
    // The rank does not come with the entry but is written by giveRanks(), which therefore has to
    // run before the list is shown.
    addFitted(row, {22, kMiddle, 32, Anchor::Center}, member["rank"].asText(), style);
    libUI.getIconSprite({.parent = row,
                         .x = 54,
                         .y = kMiddle,
                         .frame = member["isOnline"].toInt() == 1 ? icon::kOnline : icon::kOffline});
    addFitted(row, {68, kMiddle, 156},
              member["userName"].asText() + " Lv." + member["user"]["level"].asText(), style);
    addFitted(row, {kPostColumn, kMiddle, 88, Anchor::Center},
              tables.allianceOfficiaInfo.nameOf(member["officialId"]), style);
    addFitted(row, {kContributionColumn, kMiddle, 88, Anchor::Center}, member["contribute"].asText(),
              {.color = LibUI::goldColor});
}

void AllianceMembersPage::applyRenderer(ListItem* row, const Value& applicant) {
    constexpr double kMiddle = kApplicantRow / 2;
    constexpr TextStyle kStyle{.color = LibUI::brownColor2};
    const Value user = applicant["user"];
    addCityShape(libUI, row, {30, kMiddle}, user["shape"], 42);
    addFitted(row, {60, kMiddle, 160}, user["name"].asText() + " Lv." + user["level"].asText(), kStyle);
    addFitted(row, {kPostColumn, kMiddle, 96, Anchor::Center}, tables.worldCitys.nameOf(user["cityId"]),
              kStyle);
    // An applicant's contribution sits under "member", not at the top level as in a member's
    // entry, and shows as 0 when it is absent.
    addFitted(row, {kContributionColumn, kMiddle, 88, Anchor::Center},
              applicant["member"]["contribute"].asText("0"), kStyle);
}

void AllianceMembersPage::open() {
    // The applicants drawn earlier stay up until the reply arrives. The member side goes through
    // openMembers() instead, so a player who left while looking at their own part comes back to
    // the full list.
    if (showsApplicants_) return requestApplicants({});
    openMembers();
}

void AllianceMembersPage::place(EntryList* list) {
    // The list that already has the place is left alone here, because its own show() removes the
    // old cells. Without the clearing, two lists would lie on top of each other.
    if (list != placed_) placed_->clear();
    placed_ = list;
}

void AllianceMembersPage::showHeadings(bool forApplicants) {
    // Remembered for open(), which has no other record of the chosen sub-tab.
    showsApplicants_ = forApplicants;
    memberHeadings_->setVisible(!forApplicants);
    applicantHeading_->setVisible(forApplicants);
}

void AllianceMembersPage::openMembers() {
    showHeadings(false);
    // Draws the stored members at once, if there are some, so the place need not stay empty while
    // page 1 is fetched.
    if (model[protocol::S_ALLANCE_USER_LIST].isPresent()) updateMemberList();
    requestMembers(1);
}

void AllianceMembersPage::openApplicants() {
    showHeadings(true);
    if (model[protocol::S_ALLIANCE_APPLY_LIST].isPresent()) updateApplyList();
    requestApplicants({});
}

void AllianceMembersPage::requestMembers(int page) {
    request(protocol::C_ALLANCE_USER_LIST, &AllianceMembersPage::Listener1240, {{"page", page}});
}

void AllianceMembersPage::requestApplicants(std::optional<int> page) {
    // An empty page is passed on as it is when the list is opened; the pager gives a number for
    // later pages.
    request(protocol::C_ALLIANCE_APPLY_LIST, &AllianceMembersPage::Listener1226, {{"page", page}});
}

void AllianceMembersPage::updateMemberList() {
    const Value reply = model[protocol::S_ALLANCE_USER_LIST];
    // Ranks go in before show(), as memberRenderer() reads them while the rows are drawn.
    giveRanks(reply["allianceMembers"]);
    place(members_);
    members_->show(reply);
}

void AllianceMembersPage::updateSelfInTheList() {
    const Value reply = model[protocol::S_ALLIANCE_FINDSELF];
    giveRanks(reply["allianceMembers"]);
    place(self_);
    self_->show(reply);
}

void AllianceMembersPage::updateApplyList() {
    place(applicants_);
    applicants_->show(model[protocol::S_ALLIANCE_APPLY_LIST]);
}

void AllianceMembersPage::Listener1240(const ReplyEvent& event) {
    const Value& reply = event.value;
    // Collects the earlier members before store() puts the new reply in their place. Afterwards
    // they could no longer be read from the model.
    const Value loaded = Value::array(model[protocol::S_ALLANCE_USER_LIST]["allianceMembers"].items());
    if (!store(event)) return;
    // Page 1, or a reply that names no page, starts the list afresh and drops what was loaded
    // before.
    if (reply["page"].asInt(1) <= 1) return updateMemberList();
    // Ranks continue after the loaded members: with 11 loaded, page 2 starts at 12.
    giveRanks(reply["allianceMembers"], loaded.size());
    // If another list has taken the place in the meantime, nothing is drawn here, but the members
    // are still merged below.
    members_->append(reply);
    for (const Value& member : reply["allianceMembers"].items()) loaded.push(member);
    // The merged array goes in only after append(), which reads the same field and would otherwise
    // add the earlier members a second time.
    reply.set("allianceMembers", loaded);
}

void AllianceMembersPage::Listener1254(const ReplyEvent& event) {
    if (store(event)) updateSelfInTheList();
}

void AllianceMembersPage::Listener1226(const ReplyEvent& event) {
    if (!store(event)) return;
    // A later page is added below the rows on show; page 1 or a missing number redraws the list.
    event.value["page"].asInt(1) > 1 ? applicants_->append(event.value) : updateApplyList();
}

}  // namespace kingdoms
