#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// The card of a hero type: what unlocks it, or the button that recruits or dismisses it.
class SceneHeroRecruit : public Screen {
public:
    enum class Status { Locked, Recruitable, Recruited };

    using Screen::Screen;

    static Status statusOf(const Value& entry);
    /// How many heroes the player has, of those that the player's rank allows.
    static std::string countText(const Services& services, int recruitNum);

    /// `entry` is the type's entry in the recruiting list.
    void init(const data::HeroType& type, const Value& entry, int recruitNum);

private:
    void addUnlockProgress(const data::HeroType& type, const Value& entry);
    void addAction(const char* captionKey, ButtonColor color, Action action);
    void Listener1116(const ReplyEvent& event) { finish(event); }
    void Listener1136(const ReplyEvent& event) { finish(event); }
    void finish(const ReplyEvent& event);
};

}  // namespace kingdoms
