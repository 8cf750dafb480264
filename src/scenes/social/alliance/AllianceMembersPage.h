#pragma once

#include "scenes/social/alliance/AlliancePage.h"
#include "scenes/social/alliance/EntryList.h"

namespace kingdoms {

/// The members, the part of them that holds the player, or the applicants: one list at a time.
class AllianceMembersPage : public AlliancePage {
public:
    static constexpr int MEMBER_LIST_PAGE_SIZE = 11;

    AllianceMembersPage(Stage& onStage, Screen& home);

    void open() override;

private:
    void addHeadings();
    void addLists();
    void addSubTabs();
    void memberRenderer(ListItem* row, const Value& member);
    void applyRenderer(ListItem* row, const Value& applicant);

    /// Gives the tab's one place to `list`.
    void place(EntryList* list);
    void showHeadings(bool forApplicants);
    void openMembers();
    void openApplicants();
    void requestMembers(int page);
    void requestApplicants(std::optional<int> page);

    void updateMemberList();
    void updateSelfInTheList();
    void updateApplyList();

    void Listener1240(const ReplyEvent& event);
    void Listener1254(const ReplyEvent& event);
    void Listener1226(const ReplyEvent& event);

    Group* memberHeadings_ = nullptr;
    Node* applicantHeading_ = nullptr;
    EntryList* members_ = nullptr;
    EntryList* self_ = nullptr;
    EntryList* applicants_ = nullptr;
    EntryList* placed_ = nullptr;
    bool showsApplicants_ = false;
};

}  // namespace kingdoms
