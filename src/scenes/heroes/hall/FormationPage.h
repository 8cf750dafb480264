#pragma once

#include <map>
#include <set>

#include "ui/TabPage.h"

namespace kingdoms {

/// The hall's third tab: the player's formations, the nine places of one, and the heroes to put there.
class FormationPage : public TabPage {
public:
    FormationPage(Stage& onStage, Screen& hall);

    void load();
    /// Takes the open places, their frames and the placed heroes off the board.
    void clearForMationLIst();

private:
    void Listener1152(const ReplyEvent& event);
    void addHeroList();
    void formationHeroList(ListItem* cell, const Value& hero);
    void addFormationList();
    void formationList(ListItem* cell, const Value& formation);

    /// Absent before one is shown.
    Value shownFormation() const;
    std::vector<int> openPlaces(const Value& formation) const;
    void showFormation(int index);
    void showPlacedHeroes(const Value& formation);
    /// Marks the list's heroes of those types as placed, and no others.
    void clearSelectedHeros(const std::set<int>& herosIds);

    void setTeam(const Value& formation, int position, const Value& heroId);
    void Listener1154(const ReplyEvent& event);
    void setDefault();
    void Listener1156(const ReplyEvent& event);

    Value forMationData_;
    /// 0 until the list is tapped, and absent after a tap on an empty cell.
    Value selectHeroId_ = 0;
    /// From 1; 0 before a formation is shown.
    int selectForMationId_ = 0;
    /// The formation last asked to be the default, counted likewise.
    int requestedDefault_ = 0;
    /// The type of each hero, by the hero's id.
    std::map<int, int> herosKeys_;
    /// The marks of placed heroes, by hero type.
    std::multimap<int, Weak<Node>> selectedHeros_;
    /// The default marks, in the order of the formations.
    std::vector<Weak<Node>> defaults_;

    Text* formationLabel_ = nullptr;
    Group* lists_ = nullptr;
    Group* forMationGroup_ = nullptr;
    Group* tipGroup_ = nullptr;
    Group* forMationHeroGroup_ = nullptr;
};

}  // namespace kingdoms
