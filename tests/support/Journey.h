#pragma once

#include <gmock/gmock.h>

#include "support/TestClient.h"
#include "support/TestServer.h"

namespace kingdoms {

/// The fixture of a journey: the stand-in and one client, with the helpers of both at hand.
///
///     TEST_F(MailJourney, OpensOnSystemMail) {
///         startInCity(12);
///         tap("image/city/mailBt.png");
///         EXPECT_EQ(screenName(), "SceneMailList");
///         expectRequest(protocol::C_MAIL_LIST, {{"type", 31}, {"page", 1}});
///         picture("SceneMailList");
///     }
///
/// For a second player, make a `TestClient other(testServer());` with a passport and a name of its own.
/// Driving either client runs both.
class Journey : public testing::Test, public TestServer, public TestClient {
protected:
    explicit Journey(standin::Options serverOptions = {}, TestPlatformOptions deviceOptions = {})
        : TestServer(std::move(serverOptions)),
          TestClient(static_cast<TestServer&>(*this), std::move(deviceOptions)) {}

    TestServer& testServer() { return *this; }

    /// Kills the fixture's client and launches another on the same files.
    TestClient& restart() {
        kill();
        restarted_.reset();
        restarted_.emplace(testServer(), TestPlatformOptions{.documents = stage().device().documents})
            .launch();
        return *restarted_;
    }

private:
    std::optional<TestClient> restarted_;
};

}  // namespace kingdoms
