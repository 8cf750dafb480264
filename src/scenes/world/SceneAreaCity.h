#pragma once

#include "scenes/world/PlaceScreen.h"

namespace kingdoms {

/// One player's city: the own one to manage, or another's to write to, fight or trade with.
class SceneAreaCity : public PlaceScreen {
public:
    using PlaceScreen::PlaceScreen;

    static std::string shapePicture(const Value& shape);
    /// Whether the two levels lie in bands that may attack each other.
    static bool canFight(int playerLevel, int ownerLevel) { return data::canFight(playerLevel, ownerLevel); }

    /// `owner` is a record of the zone's reply.
    void init(int zoneId, const Value& owner, int cityId);

    /// The owner's enmity level, where the opener knows it.
    std::optional<int> hateLv;

private:
    void addOwnActions();
    void addMessageField();
    void addVisitorActions();
    // Return actions, which outlive this screen.
    Action openingArea() const;
    Action openingPanel() const;

    void Listener916(const ReplyEvent& event);
    void Listener626(const ReplyEvent& event);
    void addFealty(const Value& info);
    void addHatred();
    void showProtection(const Value& protectTime);

    void Listener616(const ReplyEvent& event);
    void confirmProtection();
    void Listener620(const ReplyEvent& event);
    void confirmAttack();
    void Listener618(const ReplyEvent& event);
    void Listener624(const ReplyEvent& event);
    void Listener338(const ReplyEvent& event);

    int zoneId_ = 0;
    int cityId_ = 0;
    Value ownner_;
    // Null on another player's city.
    TextInput* textInput_ = nullptr;
    // Null until the owner's info has come.
    Label* nameLabel_ = nullptr;
    Text* msgLabel_ = nullptr;
    TimerLabel* cooldown_ = nullptr;
};

}  // namespace kingdoms
