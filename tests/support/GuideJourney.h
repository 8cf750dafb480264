#pragma once

#include <set>

#include "support/Journey.h"

namespace kingdoms {

/// A player who does what the adviser says, and nothing else.
class GuideJourney : public Journey {
protected:
    using Journey::Journey;

    /// Touches what the guide frames, or else its bubble. Fails the test when no guide comes, or when the
    /// frame does not lie over a control.
    void followOneStep();
    /// Goes on until no guide is left on the screen that it has led to.
    void followToTheEnd();
    /// Sits through the battle on show, and confirms its result.
    void watchBattle();

    /// The numbers of the sequences that were followed.
    std::set<int> followed;
    /// Whether each step is pictured; of several runs through the same steps, one tells the story.
    bool picturesSteps = true;

private:
    bool framesAControl(const Rect& frame) const;
};

}  // namespace kingdoms
