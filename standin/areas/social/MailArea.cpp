/*
 * Answers the client's mail requests and posts letters between players. All of a player's mails
 * lie in one vector, newest first, and each one's list number decides where it shows up. A letter
 * to a real player is posted at once, while one to a simulated player only queues an answer, which
 * a later tick sends. The other areas post their letters through the same methods.
 */
#include "standin/areas/social/MailArea.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/utf8.h"

namespace kingdoms::standin {
namespace {

constexpr int kLetter = 4;
constexpr int kAllianceMail = 5;
/// The first list holds the mails of the two after it.
constexpr int kAllLettersList = 11;
constexpr int kLetterList = 12;
constexpr int kAllianceList = 13;
// The lists that a client may ask for; any other number is refused.
constexpr std::array kLists{kAllLettersList, kLetterList, kAllianceList, Mail::kReportList,
                            Mail::kSystemList};
constexpr int kPageSize = 11;

// The refusals of deleting and marking.
constexpr int kNoneChosen = 1;
constexpr int kNoSuchMail = 2;

constexpr Seconds kTimeToAnswer = 5;
constexpr std::array kAnswers{
    "ได้รับจดหมายของท่านแล้ว ขอบใจที่ส่งข่าวมา ว่างเมื่อใดเชิญแวะมาดื่มชาที่เมืองของข้า",
    "ข้าเห็นด้วยกับท่าน แต่ขอฝึกขุนพลให้พร้อมก่อน แล้วเราค่อยยกทัพไปด้วยกัน",
    "ยินดีที่ได้รู้จัก หากมีผู้ใดมารังแกเมืองของท่าน จงบอกข้าได้ทุกเมื่อ",
};

/// What a simulated player is about to write back.
struct Answer {
    Seconds time = 0;
    int senderId = 0;
    int receiverId = 0;
    std::string title{};

    void fields(Archive& field) {
        field("time", time);
        field("senderId", senderId);
        field("receiverId", receiverId);
        field("title", title);
    }
};

struct MailState {
    static constexpr const char* kName = "mail";

    // Stays sorted because each answer is appended with the same delay, so onTick need only look
    // at the front.
    std::vector<Answer> answers;  ///< earliest first

    void fields(Archive& field) { field("answers", answers); }
};

bool standsIn(const Mail& mail, int list) {
    return mail.list == list ||
           (list == kAllLettersList && (mail.list == kLetterList || mail.list == kAllianceList));
}

/// From a list of ids, or a single one.
std::set<int> idsOf(const Value& ids) {
    std::set<int> all;
    // A single value is treated as a list of one. Entries that are not numbers are skipped, and
    // the set drops duplicates.
    for (const Value& id : ids.isArray() ? ids.items() : Value::Array{ids}) {
        if (const auto number = id.toInt()) all.insert(*number);
    }
    return all;
}

}  // namespace

MailArea::MailArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_MAIL_CHECKNEW, &MailArea::checkNew);
    on(C_MAIL_LIST, &MailArea::list);
    on(C_MAIL_DELETE, &MailArea::remove);
    on(C_MAIL_MARK, &MailArea::mark);
    on(C_MAIL_SEND, &MailArea::send);
    on(C_MAIL_USERINFO, &MailArea::locate);
}

void MailArea::onNewPlayer(Player& player) {
    if (player.isSimulated) return;
    world.postSystemMail(player, "ต้อนรับ",
                         "ขอต้อนรับเจ้าเมืองคนใหม่สู่ดินแดนสามแคว้น จงพัฒนาเมือง ฝึกขุนพล และทำภารกิจให้สำเร็จ "
                         "แล้วชื่อของท่านจะเลื่องลือไปทั่วแผ่นดิน");
}

void MailArea::onTick() {
    std::vector<Answer>& answers = world.state<MailState>().answers;
    while (!answers.empty() && answers.front().time <= world.now()) {
        const Answer& answer = answers.front();
        // Both players must still exist, as neither result is checked. The answer refers to the
        // front element, so it may be erased only after the letter is posted.
        postLetter(*world.findPlayer(answer.senderId), *world.findPlayer(answer.receiverId), answer.title,
                   world.random().pick(kAnswers));
        answers.erase(answers.begin());
    }
}

void MailArea::postLetter(const Player& sender, Player& receiver, std::string title, std::string content) {
    world.postMail(receiver, {.list = kLetterList,
                              .type = kLetter,
                              .title = std::move(title),
                              .userName = sender.user.name,
                              .content = std::move(content)});
}

// Posts an ordinary letter and then turns it into an alliance mail. This relies on postMail
// putting the new mail at the front.
void MailArea::postAllianceMail(const Player& sender, Player& receiver, std::string title,
                                std::string content) {
    postLetter(sender, receiver, std::move(title), std::move(content));
    receiver.mails.front().list = kAllianceList;
    receiver.mails.front().type = kAllianceMail;
}

// The foe's name, followed by a button tag that carries the foe's id for an attack.
std::string MailArea::mention(const Player& foe) {
    return fmt::format("[{}][<@button.2.attack_{}>]", foe.user.name, foe.id());
}

Value MailArea::checkNew(Player& player) {
    const bool hasUnread = std::ranges::count(player.mails, 0, &Mail::read) > 0;
    return {{"newMail", hasUnread ? 1 : 0}};
}

Value MailArea::list(Player& player, const Value& params) {
    constexpr int kNoSuchList = 1;
    const int type = params["type"].asInt();
    const int page = params["page"].asInt();
    if (std::ranges::count(kLists, type) == 0 || page < 1) return refuse(kNoSuchList);

    const Value mails = Value::array();
    int total = 0;
    for (const Mail& mail : player.mails) {
        // The order of the tests matters: only mails of the wanted list are counted. With 11 to a
        // page, mails 0 to 10 fall on page 1 and mail 11 on page 2. The loop runs on past the page
        // because total must cover the whole list. A page beyond the end comes back empty, with
        // the true total.
        if (!standsIn(mail, type) || total++ / kPageSize + 1 != page) continue;
        const Value record = toValue(mail);
        record.erase("list");
        // A mail without a sender is shown as coming from the system.
        if (mail.userName.empty()) record.set("userName", "ระบบ");
        mails.push(record);
    }
    return {{"type", type}, {"mails", mails}, {"pageInfo", Value::array({page, total})}};
}

Value MailArea::remove(Player& player, const Value& params) {
    const std::set<int> ids = idsOf(params["ids"]);
    if (ids.empty()) return refuse(kNoneChosen);
    const int type = params["type"].asInt();
    // An id counts only if its mail stands in the list that the client names, so an id from
    // another list is left alone. One match is enough for success; ids that match nothing are
    // passed over.
    const auto isChosen = [&](const Mail& mail) { return ids.contains(mail.id) && standsIn(mail, type); };
    return std::erase_if(player.mails, isChosen) > 0 ? Value() : refuse(kNoSuchMail);
}

Value MailArea::mark(Player& player, const Value& params) {
    const std::set<int> ids = idsOf(params["ids"]);
    if (ids.empty()) return refuse(kNoneChosen);
    bool found = false;
    // Unlike deleting, marking goes by id alone, whatever the list. A mail that was already read
    // counts as found.
    for (Mail& mail : player.mails) {
        if (!ids.contains(mail.id)) continue;
        mail.read = 1;
        found = true;
    }
    return found ? Value() : refuse(kNoSuchMail);
}

Value MailArea::send(Player& player, const Value& params) {
    constexpr int kNoSuchReceiver = 1;
    constexpr int kToOneself = 2;
    constexpr int kIncomplete = 3;
    constexpr int kTitleTooLong = 4;
    constexpr int kContentTooLong = 5;
    constexpr int kLongestTitle = 60;
    constexpr int kLongestContent = 500;

    Player* receiver = world.findPlayer(params["name"].asText());
    const std::string title = params["title"].asText();
    const std::string content = params["content"].asText();
    if (!receiver) return refuse(kNoSuchReceiver);
    if (receiver == &player) return refuse(kToOneself);
    if (title.empty() || content.empty()) return refuse(kIncomplete);
    // Counts characters, not bytes: 60 Thai letters take 180 bytes and still fit. ChatArea's
    // limit, by contrast, is in bytes.
    if (utf8::length(title) > kLongestTitle) return refuse(kTitleTooLong);
    if (utf8::length(content) > kLongestContent) return refuse(kContentTooLong);

    if (receiver->isSimulated) {
        // The letter itself is not kept. Sender and receiver change places, and the answer comes
        // back under the same title.
        world.state<MailState>().answers.push_back({.time = world.now() + kTimeToAnswer,
                                                    .senderId = receiver->id(),
                                                    .receiverId = player.id(),
                                                    .title = title});
    } else {
        postLetter(player, *receiver, title, content);
    }
    return {};
}

Value MailArea::locate(Player& /*player*/, const Value& params) {
    constexpr int kNoSuchPlayer = 1;
    const Player* wanted = world.findPlayer(params["userId"].asInt());
    if (!wanted) return refuse(kNoSuchPlayer);
    return {{"cityUser", {{"position", wanted->user.position}, {"cityId", wanted->user.cityId}}}};
}

}  // namespace kingdoms::standin
