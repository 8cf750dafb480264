#pragma once

#include <optional>
#include <string>

#include "base/Owner.h"
#include "runtime/events.h"

namespace kingdoms {

class Client;

/// The reports of team battles that the server pushes with the team list (420), each played over whatever
/// screen is current. Every playback that waits takes the first report that comes, so a pushed report is
/// held while another is being fetched. Reach it as `client.state<TeamReports>()`.
class TeamReports : public Owner {
public:
    explicit TeamReports(Client& client) : client_(client) {}

    /// After an accepted login: a new connection owes no report.
    void listenToServer();
    /// A playback has asked for its report.
    void awaitReport();
    /// The report came, or the playback stopped waiting for it or was removed: a held report is played
    /// on the next turn of the loop.
    void reportSettled();

private:
    void Listener420(const ReplyEvent& event);
    void playHeldReport();

    Client& client_;
    bool reportAwaited_ = false;
    std::optional<std::string> heldReport_;
};

}  // namespace kingdoms
