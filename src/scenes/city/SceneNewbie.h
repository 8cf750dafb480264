#pragma once

#include "ui/Screen.h"

namespace kingdoms {

/// Creates a character, step by step: a name, a first hero, a city shape, and then a first battle.
class SceneNewbie : public Screen {
public:
    using Screen::Screen;

    void init();
    /// Suggests a name in the name field.
    void randomName();
    /// Draws a city shape, 1 to 5, as the cell of a list.
    void renderShape(ListItem* cell, int shape);

private:
    /// Replaces the step on show by an empty one over this picture.
    void beginStep(std::string_view background);
    Group* addHint(std::string_view key);

    void askName();
    void checkName();
    void Listener204(const ReplyEvent& event);
    void tellStory(int sequence, Action onDone);

    void askHero();
    void renderHero(ListItem* cell, int heroId);
    void showHeroCard(const data::HeroType& hero);
    void addHeroFacts(const data::HeroType& hero);

    void askShape(const data::HeroType& hero);
    void createCharacter(const data::HeroType& hero, int shape);
    void Listener206(const ReplyEvent& event);
    void playTutorialBattle();

    std::string userName_;
    int selectHeroId_ = 0;
    Weak<Group> step_;
    Weak<TextInput> userNameInput_;
    /// The hint of the hero step, until the first hero card takes its place.
    Weak<Group> alert_;
};

}  // namespace kingdoms
