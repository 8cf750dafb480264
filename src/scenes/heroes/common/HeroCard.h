#pragma once

#include <array>

#include "ui/Panel.h"

namespace kingdoms {

/// One of a hero's three attributes: its fields in a reply, and its look.
struct HeroAttribute {
    const char* field;
    const char* pendingField;
    const char* captionKey;
    int data::HeroType::*base;
    int iconFrame;
    Color color;
};

inline constexpr std::array<HeroAttribute, 3> kHeroAttributes{{
    {"leadership", "tempLeadership", "hero_leadership", &data::HeroType::leadership, icon::kLeadership,
     LibUI::leadershipColor},
    {"tactics", "tempTactics", "hero_tactics", &data::HeroType::tactics, icon::kTactics, LibUI::tacticsColor},
    {"magic", "tempMagic", "hero_magic", &data::HeroType::magic, icon::kMagic, LibUI::magicColor},
}};

/// The type's name and the hero's level, `gap` blanks apart.
std::string heroLine(const data::Tables& tables, const Value& hero, int gap = 2);

/// A hero's portrait beside name, attributes, soldiers and skill, 104 high.
class HeroCard : public Panel {
public:
    /// `hero` is a hero's record or an entry of the recruiting list.
    HeroCard(Stage& onStage, Client& of, const Value& hero, Point at, double width);

    /// Adds what only a hero in service has.
    void addGradeAndUnits(const Value& hero);

private:
    void addAttributes(const Value& hero);
    void addSoldierAndSkill(const data::HeroType& type);
    void addLine(Point at, int iconFrame, const std::string& text);

    double width_;
};

}  // namespace kingdoms
