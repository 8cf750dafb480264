#pragma once

#include "scenes/social/alliance/AlliancePersonDetail.h"

namespace kingdoms {

/// An applicant, to be accepted or rejected. The server decides who may answer.
class SceneAllianceApplyMember : public AlliancePersonDetail {
public:
    using AlliancePersonDetail::AlliancePersonDetail;

    void init(const Value& record);

private:
    void accept() { answer(protocol::C_ALLIANCE_ALLOW_ALLIANCE); }
    void reject() { answer(protocol::C_ALLANCE_REJECT); }
    void answer(int op);
    void back();

    Value memberData_;
};

}  // namespace kingdoms
