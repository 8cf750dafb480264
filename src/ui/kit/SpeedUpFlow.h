#pragma once

#include "runtime/Services.h"
#include "ui/kit/SpeedUpOptions.h"

namespace kingdoms {

/// Ends one cooldown for gold: asks the price, confirms it, and has the server finish.
///
/// One run at a time: the replies carry no cooldown id, so a second run started while an answer is due
/// would take the first one's answer for its own. The cooldown is the player's, so a run goes on when
/// its caller has gone meanwhile, though that caller is no longer called back. An answer that does not
/// come within the wait that the rest of the client gives a reply ends the run.
class SpeedUpFlow final : public Owner, private Services {
public:
    explicit SpeedUpFlow(Client& of);

    /// Does nothing while the server's answer to the run under way is still due.
    void start(const Owner* caller, SpeedUpOptions options);
    bool isAwaiting() const;

private:
    /// Sends `op` and waits for its answer, for as long as a change of screen would.
    void ask(int op, void (SpeedUpFlow::*listener)(const ReplyEvent&), Value id);
    void end();
    void Listener306(const ReplyEvent& event);
    void finish(int run, double price);
    void Listener308(const ReplyEvent& event);

    Weak<const Owner> caller_;
    SpeedUpOptions options_;
    /// Counts the runs, so that the confirm of an earlier one acts no more.
    int run_ = 0;
    Job patience_;
};

}  // namespace kingdoms
