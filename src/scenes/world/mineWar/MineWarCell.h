#pragma once

#include "runtime/events.h"
#include "ui/Panel.h"

namespace kingdoms {

class MineWarMap;

/// What the mine war's map tells its cells. A `mine` or a `coorId` is the id of a cell.
namespace mineWar {
inline constexpr std::string_view EVENT_HEROSTART = "heroStart";
inline constexpr std::string_view EVENT_HEROARRIVE = "heroArrive";  // {mine}
inline constexpr std::string_view EVENT_COOL_DOWN_COMPLETE = "coolDownComplete";
inline constexpr std::string_view EVENT_COUNTRY_CHANGE = "countryChange";  // {coorId, countryId}
inline constexpr std::string_view EVENT_ALLIANCE_FOUNDED = "allianceFounded";
inline constexpr std::string_view EVENT_OUTPUT_DOUBLE = "outPutDouble";  // {coorId}
inline constexpr std::string_view EVENT_ACTION_AMBUSH = "actionAMbush";
inline constexpr std::string_view EVENT_ACTION_MARCH = "actionMarch";      // {mine}
inline constexpr std::string_view EVENT_ACTION_DISTURB = "actionDisturb";  // {mine}
inline constexpr std::string_view EVENT_ACTION_CANCEL = "actionCancel";    // {mine}
/// Not the map's own: the runtime sends it after every login.
inline constexpr std::string_view EVENT_RECONECT = events::kGameLogin;
}  // namespace mineWar

/// One cell of the mine war: its owner's flag, and a button to walk there or to attack it. The buttons are
/// named "move" or "attack" and the cell's id.
class MineWarCell : public Panel {
public:
    MineWarCell(Stage& onStage, Client& of, MineWarMap& map, data::MineCell& mine);

private:
    void checkButtonStatus();
    void enableButtons(bool enabled);
    void showOwner();
    bool isNextToHero(const Value& event) const;
    bool isEnemyMine() const;

    void heroStart(const Value& event);
    void heroArrive(const Value& event);
    void coolDownComplete(const Value& event);
    void countryChange(const Value& event);
    void allianceFounded(const Value& event);
    void outPutDouble(const Value& event);
    void actionAMbush(const Value& event);
    void actionMarch(const Value& event);
    void actionDisturb(const Value& event);
    void actionCancel(const Value& event);

    MineWarMap& map_;
    data::MineCell& mine_;
    Group* buttons_;
    Button* moveButton_ = nullptr;
    Button* attackButton_ = nullptr;
    Weak<Image> territory_;
    Weak<Image> flag_;
    Weak<Label> title_;
};

}  // namespace kingdoms
