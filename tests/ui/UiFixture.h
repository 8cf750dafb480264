#pragma once

#include <gmock/gmock.h>

#include "app/Application.h"
#include "support/Driver.h"
#include "ui/Screen.h"

namespace kingdoms {

/// A client without a server that shows an empty screen.
class UiFixture : public testing::Test {
protected:
    explicit UiFixture(const TestPlatformOptions& options = {}) : platform(options) {}

    Screen* showBlankScreen() {
        auto* blank = client.libScene.make<Screen>();
        client.libScene.replaceInterface(blank);
        return blank;
    }

    /// An action that notes `what` in `heard`.
    Action note(std::string what) {
        return [this, what = std::move(what)] { heard.push_back(what); };
    }

    /// Lies over the screen so far, and notes "beneath" when a touch ends on it.
    void addProbe() {
        ui->addRect(kContentArea, {})->onTouch([this](const TouchEvent& event) {
            if (event.phase == Phase::Ended) heard.emplace_back("beneath");
            return true;
        });
    }

    /// What was heard since the last call.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    Group* block(Size size) {
        Group* group = ui->addGroup();
        group->addRect({{}, size}, {.fill = {40, 70, 60}});
        return group;
    }

    TestPlatform platform;
    Application application{platform.get(), {}, 1};
    Stage& stage = application.stage();
    Client& client = application.client();
    Driver driver{platform, stage};
    LibUI& libUI = client.state<LibUI>();
    LibComponent& libComponent = client.state<LibComponent>();
    GameKit& gameKit = client.state<GameKit>();
    Screen* screen = showBlankScreen();
    Group* ui = screen->ui;
    std::vector<std::string> heard;
};

using testing::ElementsAre;
using testing::IsEmpty;

}  // namespace kingdoms
