#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kingdoms::data {

/// The picture of a hero portrait number.
std::string heroPortrait(int vator);

struct HeroType {
    int id = 0;
    std::string name;
    int vator = 0;  ///< portrait number
    int sex = 0;    ///< 1 a man, 0 a woman
    int country = 0;
    int repute = 0;  ///< unlocks a hero who needs no tokens
    int price = 0;   ///< silver
    int unitcount = 0;
    int unitgrowth = 0;
    int leadership = 0;
    int tactics = 0;
    int magic = 0;
    int soliderId = 0;
    int skillId = 0;
    int needToken = 0;
    std::string desc;

    std::string portrait() const { return heroPortrait(vator); }
};

enum class SkillKind { Normal, Tactics, Aid, Magic };

/// How a skill's kind is shown: its caption's text key and its frame of the small icon atlas.
struct SkillLook {
    SkillKind kind = SkillKind::Normal;
    std::string_view captionKey;
    int iconFrame = 0;
};

/// The kind of a skill follows from its id; ids outside 1000 to 4000 have none.
std::optional<SkillLook> skillLook(int skillId);

/// A soldier id is class × 1000 + rank × 100 + index. The classes are 1 foot, 2 horse, 3 spear and bow, 4
/// siege engines, 5 sages and 6 healers and drummers.
constexpr int soldierClass(int soldierId) {
    return soldierId / 1000;
}
constexpr bool isEliteSoldier(int soldierId) {
    return soldierId / 100 % 10 != 0;
}
constexpr int baseSoldier(int soldierId) {
    return isEliteSoldier(soldierId) ? soldierId - 100 : soldierId;
}
constexpr int eliteSoldier(int soldierId) {
    return baseSoldier(soldierId) + 100;
}

/// A training length (modes 2 to 5) or speed (modes 6 to 11).
struct TrainMode {
    int mode = 0;
    int gold = 0;
    std::string type;  ///< the caption: "0" for a length, "'150%'" with its quotes for a speed
    int hours = 0;     ///< of a length
    int percent = 0;   ///< of a speed
};

}  // namespace kingdoms::data
