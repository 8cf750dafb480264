#pragma once

#include "scenes/heroes/hall/HallPage.h"
#include "scenes/heroes/hall/SceneHero.h"
#include "scenes/heroes/hall/TrainingCosts.h"

namespace kingdoms {

class TrainingBars;

/// The hall's first tab: the list of heroes, the selected one's card, and its training.
class HeroesPage : public HallPage {
public:
    HeroesPage(Stage& onStage, SceneHero& hall, int heroPosition);

    void load();
    /// Empties the card and the training area; the list and the buttons stay.
    void clearHeroList();
    void clearHeroExpTimer() { heroExpTimer_.cancel(); }

private:
    enum class SlotOffer { Asked, AllBusy };

    void addButtons();
    void addFooterButton(Group* parent, int column, const char* captionKey, Action action,
                         bool enabled = true);

    void Listener1102(const ReplyEvent& event);
    void showHeroList(const Value& heros);
    void drawHeroCell(ListItem* cell, const Value& hero);
    void select(const ListEvent<>& event);

    void requestDetail(const Value& heroId);
    void stopAwaitingDetails();
    void Listener1112(const ReplyEvent& event);
    void heroDetailInfo(const Value& hero);
    void confirmRebirth();
    void Listener1140(const ReplyEvent& event);
    void elightenAlert();

    void trainAlert();
    bool startTraining(const Value& heroId, int mode);
    void Listener1104(const ReplyEvent& event);
    void trainInfo(const Value& hero);
    void followExperience(const Value& hero);
    void showIdle();
    void countingCompleteHandler();
    void Listener1110(const ReplyEvent& event);
    void countTraining(int change, const Value& user);
    void toSceneHeroTrainMode(const Value& hero);

    /// The card and training area of a hero whose fresh detail was refused, no longer followed.
    void showRefused(const Value& hero);
    void setTrainingText(std::int64_t training, std::int64_t slots);
    void addTraining(SlotOffer offer);
    void Listener1138(const ReplyEvent& event);

    SceneHero& hall_;
    int selectHeroSite_;
    /// The selected entry of the list; absent until there is one.
    Value selectHero_;
    /// Detail requests not yet answered, waited for as long as a change of screen would. Replies come
    /// in the order asked.
    int detailsAwaited_ = 0;
    /// The hero of the last detail asked for.
    Value lastAsked_;
    Job detailPatience_;
    /// The training hero whose detail the experience timer emptied and asked for again; absent otherwise.
    Value refreshed_;
    TrainingCosts allTrainingCost_;
    std::int64_t trainingHeroNum_;
    std::int64_t userMaxTraining_;

    Weak<Node> heroList_;
    Group* heroGroup_ = nullptr;
    Group* trainGroup_ = nullptr;
    /// The button with the hint beside it.
    Group* trainButton_ = nullptr;
    Weak<Node> addButton_;
    Weak<TrainingBars> bars_;
    Job heroExpTimer_;
};

}  // namespace kingdoms
