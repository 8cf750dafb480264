/*
 * Greets a new real player with a system mail and answers whether unread mail is waiting.
 */
#include "standin/areas/SocialArea.h"

namespace kingdoms::standin {

SocialArea::SocialArea(World& home) : Area(home) {
    on(protocol::C_MAIL_CHECKNEW, &SocialArea::checkNewMail);
}

void SocialArea::onNewPlayer(Player& player) {
    if (player.isSimulated) return;
    world.postSystemMail(player, "ยินดีต้อนรับ",
                         "ขอต้อนรับเจ้าเมืองคนใหม่สู่ดินแดนสามแคว้น จงพัฒนาเมือง ฝึกขุนพล และทำภารกิจให้สำเร็จ "
                         "แล้วชื่อของท่านจะเลื่องลือไปทั่วแผ่นดิน");
}

Value SocialArea::checkNewMail(Player& player) {
    // A mail is unread while its read field is 0; an empty mailbox gives the answer 0.
    const bool hasUnread = std::ranges::count(player.mails, 0, &Mail::read) > 0;
    return {{"newMail", hasUnread ? 1 : 0}};
}

}  // namespace kingdoms::standin
