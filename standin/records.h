#pragma once

#include <array>
#include <string>

#include "base/Clock.h"
#include "standin/Archive.h"

/// What a player owns. The fields carry the protocol's names, so `toValue` of a record is what a client
/// reads.
namespace kingdoms::standin {

/// The "user" of the user object.
struct UserRecord {
    int id = 0;
    std::string name{};
    int level = 1;  ///< always the city hall's level
    int avator = 0;
    int shape = 1;
    int cityId = 1;
    int position = 0;
    int countryId = 0;
    int allianceId = 0;
    int nobilityId = 1;
    int repute = 0;
    int currSilver = 0;
    int maxSilver = 0;
    int goldCoin = 0;
    int exploit = 0;
    int currMobility = 30;
    int maxMobility = 50;
    int maxTraining = 1;

    bool operator==(const UserRecord&) const = default;
    void fields(Archive& field) {
        field("id", id);
        field("name", name);
        field("level", level);
        field("avator", avator);
        field("shape", shape);
        field("cityId", cityId);
        field("position", position);
        field("countryId", countryId);
        field("allianceId", allianceId);
        field("nobilityId", nobilityId);
        field("repute", repute);
        field("currSilver", currSilver);
        field("maxSilver", maxSilver);
        field("goldCoin", goldCoin);
        field("exploit", exploit);
        field("currMobility", currMobility);
        field("maxMobility", maxMobility);
        field("maxTraining", maxTraining);
    }
};

/// The "userExtend" of the user object.
struct UserExtend {
    int userId = 0;
    int guideSteps = 0;
    int isNewGuide = 0;  ///< 1 once the tutorial is over
    int isTitle = 0;
    int buildTimes = 0;
    int levyTimes = 0;
    int levyTimesRemaining = 50;
    int warehouseSize = 20;
    int lastCampaign = 1;
    int legacyOrder = 0;
    int researchTimes = 0;
    int protectTimes = 0;
    int turntableFreeTimes = 0;
    int turntableRemainingTimes = 0;
    int taskDailyStar = 0;
    int taskDailyFinish = 0;

    bool operator==(const UserExtend&) const = default;
    void fields(Archive& field) {
        field("userId", userId);
        field("guideSteps", guideSteps);
        field("isNewGuide", isNewGuide);
        field("isTitle", isTitle);
        field("buildTimes", buildTimes);
        field("levyTimes", levyTimes);
        field("levyTimesRemaining", levyTimesRemaining);
        field("warehouseSize", warehouseSize);
        field("lastCampaign", lastCampaign);
        field("legacyOrder", legacyOrder);
        field("researchTimes", researchTimes);
        field("protectTimes", protectTimes);
        field("turntableFreeTimes", turntableFreeTimes);
        field("turntableRemainingTimes", turntableRemainingTimes);
        field("taskDailyStar", taskDailyStar);
        field("taskDailyFinish", taskDailyFinish);
    }
};

/// A row of "userTimes". Once it has run out, the world sets it back to idle.
struct Cooldown {
    int id = 0;
    std::string type{};  ///< the text of a `COOLDOWN_` kind
    Seconds time = 0;    ///< when it ends; 0 while idle
    int flag = 0;        ///< 1: shown in red

    bool isRunning() const { return time != 0; }
    void end() { *this = {.id = id, .type = type}; }

    bool operator==(const Cooldown&) const = default;
    void fields(Archive& field) {
        field("id", id);
        field("type", type);
        field("time", time);
        field("flag", flag);
    }
};

/// A row of "userBuff".
struct Buff {
    int id = 0;
    int userId = 0;
    std::string typeId{};
    int num = 0;
    int extend = 0;
    Seconds expirationTime = 0;  ///< 0: never

    bool operator==(const Buff&) const = default;
    void fields(Archive& field) {
        field("id", id);
        field("userId", userId);
        field("typeId", typeId);
        field("num", num);
        field("extend", extend);
        field("expirationTime", expirationTime);
    }
};

struct Hero {
    int id = 0;
    int typeId = 0;
    int level = 1;
    int exp = 0;  ///< as of `lastModify`
    double expSpeed = 0;
    double expMulti = 1;
    Seconds lastModify = 0;
    Seconds trainingEndTime = 0;  ///< 0 while not training
    int trainingMode = 0;
    int leadership = 0;
    int tactics = 0;
    int magic = 0;
    int tempLeadership = 0;  ///< the three foster results, above 0 while they wait
    int tempTactics = 0;
    int tempMagic = 0;
    int grade = 0;  ///< rebirths so far

    void fields(Archive& field) {
        field("id", id);
        field("typeId", typeId);
        field("level", level);
        field("exp", exp);
        field("expSpeed", expSpeed);
        field("expMulti", expMulti);
        field("lastModify", lastModify);
        field("trainingEndTime", trainingEndTime);
        field("trainingMode", trainingMode);
        field("leadership", leadership);
        field("tactics", tactics);
        field("magic", magic);
        field("tempLeadership", tempLeadership);
        field("tempTactics", tempTactics);
        field("tempMagic", tempMagic);
        field("grade", grade);
    }
};

struct Gear {
    int id = 0;
    int typeId = 0;
    int heroId = 0;  ///< who wears it, or 0
    int level = 0;   ///< of strengthening
    int currPiece = 1;
    int maxPiece = 1;
    int effectValue = 0;     ///< 0 until it is whole
    Seconds expireTime = 0;  ///< 0, or until when it waits to be collected
    int position = 0;        ///< the slot it fits

    bool isWhole() const { return currPiece >= maxPiece; }

    void fields(Archive& field) {
        field("id", id);
        field("typeId", typeId);
        field("heroId", heroId);
        field("level", level);
        field("currPiece", currPiece);
        field("maxPiece", maxPiece);
        field("effectValue", effectValue);
        field("expireTime", expireTime);
        field("position", position);
    }
};

struct Mail {
    static constexpr int kSystem = 2;
    static constexpr int kReport = 3;
    static constexpr int kReportList = 21;
    static constexpr int kSystemList = 31;

    int id = 0;
    int list = kSystemList;  ///< the mailbox list that it stands in
    int type = kSystem;
    int read = 0;
    std::string title{};
    std::string userName{};
    Seconds time = 0;
    std::string content{};
    std::optional<std::string> report{};

    void fields(Archive& field) {
        field("id", id);
        field("list", list);
        field("type", type);
        field("read", read);
        field("title", title);
        field("userName", userName);
        field("time", time);
        field("content", content);
        field("report", report);
    }
};

/// The id of the hero on each of the places 1 to 9 of a formation, or 0.
using Positions = std::array<int, 9>;

}  // namespace kingdoms::standin
