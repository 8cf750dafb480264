#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Stage.h"
#include "support/TestPlatform.h"

namespace kingdoms {

/// Plays a stage as a player would: on a virtual clock, through real hit testing.
///
/// A control is named by a `query`: the text it shows, its node's name, or the path of its picture.
/// Of several matches the front-most counts, unless `nth` picks one in drawing order, from 0.
/// An action on a control that is not on screen fails the test, listing what is.
class Driver {
public:
    static constexpr int kFrontMost = -1;

    Driver(TestPlatform& platform, Stage& stage) : platform_(platform), stage_(stage) {}

    Stage& stage() const { return stage_; }

    /// Runs before every frame; a journey pumps its server here.
    std::function<void()> beforeFrame;
    /// Lets a query also be a text key: gives the key's text, or nothing for other queries.
    std::function<std::optional<std::string>(std::string_view key)> textOfKey;

    /// One frame of a sixtieth of a second.
    void frame();
    void wait(Millis time);
    /// Lets a long time pass in coarse steps, quickly.
    void skip(Millis time, Millis step = 1000);
    /// Runs frames until `condition` holds; fails the test after `limit` of virtual time.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 10'000);
    bool waitFor(std::string_view query, Millis limit = 10'000);

    // Each of these sends one input and runs one frame.
    void press(Point point, int finger = 0);
    void moveTo(Point point, int finger = 0);
    void release(Point point, int finger = 0);
    void cancel(Point point, int finger = 0);
    void key(platform::Key key, bool shift = false);
    void type(std::string_view text);
    void send(platform::Input input);

    /// A press and a release, then `kPause` for replies and fades.
    void tapAt(Point point);
    void tap(std::string_view query, int nth = kFrontMost);
    void hold(Point point, Millis time);
    /// The finger rests before it lifts, so that nothing coasts.
    void drag(Point from, Point to, Millis time = 200);
    void fling(Point from, Point to, Millis time = 100);
    /// Taps the nth visible text field, from 0, and types over its text.
    void fill(int nth, std::string_view text);
    /// Taps a word of the web view's page.
    void tapWord(std::string_view word);

    /// Nodes on screen: visible, not wholly transparent, and not masked out.
    std::vector<Node*> findAll(std::string_view query) const;
    Node* find(std::string_view query, int nth = kFrontMost) const;
    /// Likewise, but also beyond the edge of the screen or of a mask.
    Node* findAnywhere(std::string_view query, int nth = kFrontMost) const;
    bool shows(std::string_view query) const { return find(query) != nullptr; }
    int count(std::string_view query) const { return static_cast<int>(findAll(query).size()); }
    /// Whether the button of that name or caption takes taps.
    bool isEnabled(std::string_view query) const;
    /// Whether any text on screen, the web view's included, holds `fragment`.
    bool showsPart(std::string_view fragment) const;
    /// The centre of the control's part that is on screen.
    Point centerOf(std::string_view query, int nth = kFrontMost) const;
    std::vector<std::string> texts() const;
    std::vector<TextField*> fields() const;
    /// The on-screen parts of everything below `root` that listens for touches, each with its node.
    std::vector<std::pair<Node*, Rect>> controls(Node& root) const;
    /// The texts, names and pictures on screen, for failure messages.
    std::string describe() const;

    platform::Bitmap capture();
    /// Under `./check gallery`, writes the screen to build/gallery/<name>.png.
    void picture(std::string_view name);

    static constexpr Millis kPause = 400;

private:
    void pointer(Phase phase, Point point, int finger);
    void sweep(Point from, Point to, Millis time);
    std::vector<Node*> matching(std::string_view query, bool onScreenOnly) const;

    TestPlatform& platform_;
    Stage& stage_;
    int frames_ = 0;
};

}  // namespace kingdoms
