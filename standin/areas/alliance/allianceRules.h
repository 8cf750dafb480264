#pragma once

#include "standin/Area.h"
#include "standin/alliances.h"

/// What the areas of alliance life share.
namespace kingdoms::standin {

// The refusals that mean the same in every reply to a member.
inline constexpr int kNoAlliance = 1;
inline constexpr int kNoRight = 2;

inline constexpr int kDeputyPost = 2;
inline constexpr int kElderPost = 3;
inline constexpr int kMembersPerPage = 11;
/// Each level of this technology makes room for more members.
inline constexpr int kExpansionTech = 1;

struct Application {
    int userId = 0;
    std::string message{};
    Seconds time = 0;

    void fields(Archive& field) {
        field("userId", userId);
        field("message", message);
        field("time", time);
    }
};

struct BadgeUpgrade {
    std::string userName{};
    int contribute = 0;
    int oldLv = 0;
    int newLv = 0;

    void fields(Archive& field) {
        field("userName", userName);
        field("contribute", contribute);
        field("oldLv", oldLv);
        field("newLv", newLv);
    }
};

struct TechProgress {
    int level = 0;
    int contribute = 0;  ///< towards the next level

    void fields(Archive& field) {
        field("level", level);
        field("contribute", contribute);
    }
};

/// The inner life of an alliance, which no other part of the game looks at.
struct Affairs {
    std::string motto{};
    std::string founder{};
    std::vector<Application> applications{};  ///< oldest first
    std::vector<BadgeUpgrade> badgeLog{};     ///< newest first
    std::map<int, TechProgress> techs{};
    int defaultTech = kExpansionTech;
    /// When the next simulated player applies; 0 until a real player has founded or joined the alliance.
    Seconds nextApplicant = 0;

    void fields(Archive& field) {
        field("motto", motto);
        field("founder", founder);
        field("applications", applications);
        field("badgeLog", badgeLog);
        field("techs", techs);
        field("defaultTech", defaultTech);
        field("nextApplicant", nextApplicant);
    }
};

Affairs& affairsOf(World& world, const Alliance& alliance);
void dissolve(World& world, const Alliance& alliance);
int capacityOf(World& world, const Alliance& alliance);
/// The alliance that the player has applied to, or null.
Alliance* appliedTo(World& world, const Player& player);
void withdrawApplication(World& world, const Player& player);

/// Whether the player holds that post or a higher one.
bool holdsPost(Player& player, int post);
void addContribution(Player& player, int amount);
/// The "user" of a member or an applicant.
Value profileOf(const Player& player);

/// The rows of the page that `params` asks for under `key`, with "page" and "totalPages".
Value pageOf(const Value::Array& rows, std::string_view key, int pageSize, const Value& params);

}  // namespace kingdoms::standin
