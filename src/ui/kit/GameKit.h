#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/gear.h"
#include "ui/LibComponent.h"

namespace kingdoms {

class Client;

/// A square picture of a gear or a hero.
struct PictureOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    Anchor point = Anchor::TopLeft;
    Units size = 70;
    std::string name;
};

struct TitleStyle {
    Color color = LibUI::brownColor2;
    std::optional<Color> shadow{};
};

struct TitleOptions {
    Group* parent = nullptr;
    /// The middle of the plate's top edge.
    Units x = 240;
    Units y = 4;
    /// Sized to the text unless given.
    std::optional<Units> width;
    std::string imgPath = "image/components/bar.png";
    std::string text;
    TitleStyle style{};
    /// Centres the text as it is across the whole plate, instead of between the end ornaments, set
    /// smaller where it is too long for them.
    bool acrossEnds = false;
};

/// The game's own pieces beside the widget kit: the plates, panels, pictures and buttons that many screens
/// share and that the kit itself does not offer.
class GameKit {
public:
    explicit GameKit(Client& client);

    /// The ornate frame that holds a screen's content, at any size from 100 by 100.
    NineSlice* framedPanel(const PanelOptions& options);

    /// A text centred on (x, y) over a dark pill, to be read against a map.
    Group* namePlate(LabelOptions options);
    /// The ribbon with the title of a screen or a window.
    Group* titlePlate(const TitleOptions& options);
    /// A faint landscape, 400 wide, for a panel that its text seldom fills.
    void watermark(Group* parent, Point bottomCenter);

    /// A dark hollow that holds a group of controls: a contentBgContainer that fills `area`.
    NineSlice* well(Group* parent, const Rect& area);

    /// Named "cheerButton" or "goldCheerButton".
    ImageButton* cheerButton(bool useGold, ButtonOptions options);

    /// A gear's picture in the frame of its quality.
    Group* gearIcon(const data::GearType& gear, const PictureOptions& options);
    /// The same from a server's fields. What is not a whole number draws nothing.
    Group* gearIcon(const Value& equipIcon, const Value& color, const PictureOptions& options);
    /// The portrait of that number, a hero type's `vator`.
    Group* heroPortrait(const Value& vator, const PictureOptions& options);
    /// An alliance's badge on the small frame of its level, 30 across and centred. Level 0 draws nothing.
    void smallAllianceBadge(Group* parent, Point center, const Value& badgeId, const Value& badgeLevel);
    /// Centred; null for country 0.
    Image* countryFlag(Group* parent, Point center, const Value& countryId);
    /// The icons of the buffs that cheers have earned, 87 by 25; null when there are none.
    Group* buffList(Group* parent, Point topLeft, const Value& buffIds);

private:
    Group* square(const std::vector<std::string>& layers, const PictureOptions& options);

    Client& client_;
    LibUI& libUI_;
    LibComponent& libComponent_;
};

}  // namespace kingdoms
