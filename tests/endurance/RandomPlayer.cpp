/*
 * Each call of act() draws one number that leads to a disturbance, the keyboard, the next step of
 * an errand or a touch. It then lets the game's clock run, sometimes draws, and checks that the
 * play still gets somewhere. Touches go to the control with the best random score, and the score
 * sinks with the picks that tries_ has counted there. checkProgress() notices a new screen,
 * restarts its count of inputs and may set an errand, which later calls of act() carry out step by
 * step while no window is in front.
 */
#include "endurance/RandomPlayer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

#include "data/protocol.h"
#include "runtime/LibSocket.h"
#include "scenes/city/entry/SceneAccount.h"
#include "scenes/tasks/shop/ScenePrepaid.h"

namespace kingdoms {
namespace {

/// More inputs than this on one screen mean that there is no way on.
constexpr int kPatience = 1500;
// Inputs in a row without a user or a connection, after which checkProgress() starts a log-in
// itself.
constexpr int kLongestStayOutside = 120;
constexpr int kInputsBetweenDrawings = 20;

// Awkward input for fields and chat: nothing at all, negative, fractional and huge numbers,
// markup, format placeholders, bytes that are not valid UTF-8, and a long run of Thai letters with
// marks.
constexpr std::array kTexts{"",
                            "1",
                            "2",
                            "40",
                            "-3",
                            "2.5",
                            "1e99",
                            "999999999999999999999",
                            "ผู้กล้า",
                            "เสือขาว",
                            "มังกรน้อยเก้า",
                            "player@example.com",
                            "secret123",
                            "<a href=\"{}\">x</a><img src=x>",
                            "{level} %s \\ \"'",
                            "\xff\xe0\xb8",
                            "ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็ก็"};

/// Ways from the city to the screens that lie far from it.
const std::vector<std::string> kErrands[] = {{"activityButton", "areaWar"},
                                             {"activityButton", "farmWar"},
                                             {"activityButton", "mineWar"},
                                             {"city_menu_world", "farm1"},
                                             {"city_menu_world", "farm6"},
                                             {"city_menu_world", "city101"},
                                             {"city_menu_area"}};
// The thirteenth call of runErrand() for the same control gives the errand up.
constexpr int kInputsPerErrandStep = 12;

// Searches the layer from its last child backwards, so the last visible window counts as the front
// one. Null when none is visible.
Node* frontWindow(const Stage& stage) {
    const std::vector<Node*> windows = stage.windowLayer()->children();
    const auto front =
        std::find_if(windows.rbegin(), windows.rend(), [](const Node* node) { return node->isVisible(); });
    return front == windows.rend() ? nullptr : *front;
}

}  // namespace

RandomPlayer::RandomPlayer(TestServer& server, TestClient& game, std::uint64_t seed)
    : server_(server), game_(game), random_(seed) {}

void RandomPlayer::act() {
    // One draw serves the whole chain, so the limits add up. With a focused field the keyboard
    // gets 0.006 to 0.5, without one just 0.006 to 0.012.
    const double choice = random_.fraction();
    if (choice < 0.006) {
        disturb();
    } else if (choice < (game_.stage().keyboardFocus() ? 0.5 : 0.012)) {
        useKeyboard();
    } else if (!errand_.empty() && !frontWindow(game_.stage())) {
        runErrand();
    } else {
        touch();
    }
    letTimePass();
    if (random_.between(1, kInputsBetweenDrawings) == 1) game_.stage().draw();
    // Comes after the pause, so that a change of screen caused by this input can already count.
    checkProgress();
    server_.forgetRequests();
}

Point RandomPlayer::anywhere() {
    return {random_.fraction() * kContentWidth, random_.fraction() * kContentHeight};
}

Point RandomPlayer::aim() {
    if (const Node* frame = game_.find("guideFrame"); frame && random_.chance(0.7))
        return frame->contentBounds().center();

    Node* window = frontWindow(game_.stage());
    // One time in ten the whole stage is searched although a window is open, so controls behind it
    // are tried too.
    Node& root = window && random_.chance(0.9) ? *window : *game_.stage().top();
    const std::string place = game_.screenName() + (window ? window->name() : "");

    std::optional<Rect> best;
    std::string bestKey;
    double bestScore = 0;
    for (const auto& [node, area] : game_.controls(root)) {
        // Places are rounded to cells of 40 units: an x of 90 falls in cell 2, an x of 110 in cell
        // 3. Controls of the same name in different cells are thus counted apart, while a small
        // shift often keeps the count.
        const std::string key =
            fmt::format("{}/{}/{:.0f},{:.0f}", place, node->name(), area.x / 40, area.y / 40);
        // Ways back are taken less eagerly, so that a screen is explored before it is left.
        const double weight = node->name() == "returnButton" ? 0.4 : 1;
        // The root lets a control lose favour slowly: three tries halve its score and 99 leave a
        // tenth, so even a worn control can still win.
        const double score = random_.fraction() * weight / std::sqrt(1.0 + tries_[key]);
        if (score > bestScore) std::tie(best, bestKey, bestScore) = std::tuple(area, key, score);
    }
    if (!best || random_.chance(0.05)) return anywhere();
    ++tries_[bestKey];
    // The offset is at most 0.4 of the size from the centre, which stays inside the control: up to
    // 20 to either side for a width of 50.
    return best->center() +
           Point{(random_.fraction() - 0.5) * best->width, (random_.fraction() - 0.5) * best->height} * 0.8;
}

// Of a hundred touches about 78 are taps, 13 drags, 3 long presses, 5 use two fingers and 1 is
// cancelled. Each branch must end the touch that press() began, or the finger would stay down for
// the next input.
void RandomPlayer::touch() {
    const Point point = aim();
    const double choice = random_.fraction();
    game_.press(point);
    if (choice < 0.78) {
        game_.release(point);
    } else if (choice < 0.91) {
        const Point to = anywhere();
        for (const double share : {0.1, 0.5, 1.0}) game_.moveTo(point + (to - point) * share);
        game_.release(to);
    } else if (choice < 0.94) {
        game_.skip(700, 100);
        game_.release(point);
    } else if (choice < 0.99) {
        // A second finger works another control while the first is down.
        const Point other = aim();
        game_.press(other, 1);
        game_.release(other, 1);
        letTimePass();
        game_.release(point);
    } else {
        game_.cancel(point);
    }
}

void RandomPlayer::setOut() {
    const std::string here = game_.screenName();
    if (game_.libScene.isChanging() || frontWindow(game_.stage()) || !random_.chance(0.5)) return;
    // No control leads to the saved accounts or to the products.
    if (here == "SceneInit" && random_.chance(0.3)) return game_.libScene.open<SceneAccount>();
    if (here != "SceneMain" || game_.model.tutorialStep()) return;
    if (random_.chance(0.1)) return game_.libScene.open<ScenePrepaid>();
    // errand_ is a span and owns nothing, so the names must outlive it. Those in kErrands last as
    // long as the program.
    errand_ = random_.pick(kErrands);
    inputsOnStep_ = 0;
}

void RandomPlayer::runErrand() {
    const Node* next = game_.findAnywhere(errand_.front());
    if (++inputsOnStep_ > kInputsPerErrandStep) errand_ = {};
    // A control that does not exist yet still costs an input, so waiting for it is limited as
    // well.
    if (errand_.empty() || !next) return;

    if (!game_.shows(errand_.front())) {
        // The drag runs from one side of the centre to the other and so covers twice the pull. A
        // control 200 to the right gives a pull of 100 and a drag of 200 to the left, which would
        // bring it to the centre. The clamp keeps both ends on the screen, and a farther control
        // takes several drags.
        const Point way = next->contentBounds().center() - kContentCenter;
        const Point pull{std::clamp(way.x / 2, -170.0, 170.0), std::clamp(way.y / 2, -110.0, 110.0)};
        return game_.drag(kContentCenter + pull, kContentCenter - pull);
    }
    game_.tap(errand_.front());
    // Drops the name just tapped. After the last one the span is empty and act() goes back to
    // touches.
    errand_ = errand_.subspan(1);
    inputsOnStep_ = 0;
}

void RandomPlayer::useKeyboard() {
    using platform::Key;
    if (!game_.stage().keyboardFocus()) return game_.key(random_.chance(0.7) ? Key::Back : Key::Tab);
    if (random_.chance(0.3))
        return game_.key(static_cast<Key>(random_.between(0, static_cast<int>(Key::Paste))));
    // With everything selected, the typed text replaces what the field held.
    game_.key(Key::SelectAll);
    game_.type(random_.pick(kTexts));
}

// Draws 8 and 9 both reach the default, so a long wait is twice as likely as any other trick.
void RandomPlayer::disturb() {
    switch (random_.between(1, 9)) {
        case 1: server_.server().dropConnections(); break;
        case 2:
            // Set before the connections drop, so that the attempts to connect again run into the
            // refusals.
            game_.device.network().refusals = random_.between(1, 8);
            server_.server().dropConnections();
            break;
        case 3:
            game_.send(platform::Notice::Suspend);
            game_.skip(random_.between(1, 20) * Millis{1000});
            game_.send(platform::Notice::Resume);
            break;
        case 4: game_.send(platform::Notice::LowMemory); break;
        case 5: server_.push(protocol::S_USER_HAVE_UPDATA); break;
        case 6:
            server_.push(protocol::S_CHAT,
                         {{"type", 2}, {"name", random_.pick(kTexts)}, {"msg", random_.pick(kTexts)}});
            break;
        case 7: server_.push(protocol::S_BATTLE_UPDATA_LIST); break;
        default: game_.skip(random_.between(10, 300) * Millis{1000}, 5000);
    }
}

// Often none at all, so that inputs race the replies and the fades.
void RandomPlayer::letTimePass() {
    constexpr std::array<Millis, 8> kPauses{0, 50, 150, 250, 250, 250, 400, 1500};
    const Millis pause = random_.pick(kPauses);
    game_.skip(pause, std::max<Millis>(50, pause / 6));
}

void RandomPlayer::checkProgress() {
    // The exchange happens only while a window is in front, so window_ keeps the last one in
    // between, and a window that is hidden and shown again is not counted twice.
    if (Node* window = frontWindow(game_.stage()); window && std::exchange(window_, window) != window)
        ++visits_[window->name()];
    if (SceneBase* front = game_.libScene.frontInterface(); std::exchange(screen_, front) != front) {
        ++visits_[game_.screenName()];
        // A new window does not restart this count; only a new front screen does.
        inputsHere_ = 0;
        setOut();
    }
    // A failed assertion returns from this function at once, so the log-in below is skipped.
    ASSERT_LT(++inputsHere_, kPatience) << "no way on from " << game_.screenName() << '\n'
                                        << game_.describe();

    // The entry screens are few; most of the play belongs to the game behind them.
    const bool isOutside = game_.model.getUser().isAbsent() || !game_.client.libSocket.isConnected();
    inputsLoggedOut_ = isOutside ? inputsLoggedOut_ + 1 : 0;
    if (inputsLoggedOut_ == kLongestStayOutside) {
        inputsLoggedOut_ = 0;
        // Refusals left over from disturb() would otherwise hinder this log-in.
        game_.device.network().refusals = 0;
        game_.beginLogIn();
    }
}

}  // namespace kingdoms
