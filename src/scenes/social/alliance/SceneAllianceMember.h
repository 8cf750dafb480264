#pragma once

#include "scenes/social/alliance/AlliancePersonDetail.h"

namespace kingdoms {

/// A member of the player's alliance, and what the player may do about that member.
class SceneAllianceMember : public AlliancePersonDetail {
public:
    using AlliancePersonDetail::AlliancePersonDetail;

    void init(const Value& record);

private:
    void addActions();
    Value memberList() const { return model[protocol::S_ALLANCE_USER_LIST]; }
    Value alliance() const { return model[protocol::S_ALLIANCE_GET_INFO]["alliance"]; }

    void handover();
    void mail();
    void kickout();
    void quit() { confirmLeaving("alliance_confirm_quit", protocol::C_ALLANCE_QUIT); }
    void dismiss() { confirmLeaving("alliance_confirm_dismiss", protocol::C_ALLIANCE_REMOVE); }
    void confirmLeaving(std::string_view key, int op);
    void back();

    Value memberData_;
};

}  // namespace kingdoms
