/*
 * Feeds input to a stage frame by frame and searches its node tree for what a player could see.
 * Every wait and gesture comes down to advancing the virtual clock, calling `beforeFrame` and
 * updating the stage, so no real time passes. Queries share one walk of the tree in drawing order,
 * which skips hidden branches, and then clip what they find to masks and the window. Actions on
 * controls use these queries to find the point to touch, and a miss is recorded as a test failure
 * with a listing of the screen.
 */
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "ui/widgets/Button.h"

namespace kingdoms {
namespace {

/// The part of the node that its ancestors' masks and the window leave visible.
Rect visiblePart(const Node& node) {
    Rect part = node.contentBounds().intersected(node.stage().visibleArea());
    for (const Group* group = node.parent(); group; group = group->parent()) {
        // A mask is given in its group's own coordinates, so it is mapped to content coordinates
        // before it can cut the part.
        if (group->mask()) part = part.intersected(group->toContent().map(*group->mask()));
    }
    return part;
}

/// In drawing order.
void visit(Node& node, const std::function<void(Node&)>& visitor) {
    // Returning here skips the children as well: nothing below a hidden or wholly transparent
    // group is visited.
    if (!node.isVisible() || node.alpha() <= 0) return;
    visitor(node);
    if (const Group* group = node.asGroup()) {
        for (Node* child : group->children()) visit(*child, visitor);
    }
}

/// Whether `text` is `pattern` with anything in place of its {placeholders}.
bool fits(std::string_view text, std::string_view pattern) {
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}', open);
    // Without an opening brace both searches give npos, so a plain pattern must equal the text.
    if (close == pattern.npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, open))) return false;
    // Tries every length for the placeholder, from empty to the rest of the text, and matches what
    // follows recursively. For "Lv.{n}!" and "Lv.12!" the tails "12!" and "2!" fail against "!",
    // and the third, "!", fits.
    for (std::size_t rest = open; rest <= text.size(); ++rest) {
        if (fits(text.substr(rest), pattern.substr(close + 1))) return true;
    }
    return false;
}

// Nodes come in drawing order, so the last one is in front. An index past the end gives null.
Node* pick(const std::vector<Node*>& nodes, int nth) {
    if (nth == Driver::kFrontMost) return nodes.empty() ? nullptr : nodes.back();
    return nth < std::ssize(nodes) ? nodes[nth] : nullptr;
}

}  // namespace

void Driver::frame() {
    constexpr int kFramesPerSecond = 60;
    // A sixtieth of a second is no whole number of milliseconds. Taking differences of the running
    // total gives steps of 16, 17, 17 and so on, so that 60 frames add up to exactly 1000 ms.
    platform_.clock().advance(Millis{frames_ + 1} * 1000 / kFramesPerSecond -
                              Millis{frames_} * 1000 / kFramesPerSecond);
    frames_ = (frames_ + 1) % kFramesPerSecond;
    // Runs between the clock and the stage, so whatever it delivers is seen by the update of the
    // same frame.
    if (beforeFrame) beforeFrame();
    stage_.update();
}

void Driver::wait(Millis time) {
    // Runs whole frames, so it may overshoot by part of one. A time of 0 runs none.
    for (const Millis end = platform_.clock().elapsed() + time; platform_.clock().elapsed() < end;) frame();
}

void Driver::skip(Millis time, Millis step) {
    // The last step is cut to what remains: 2500 ms pass as 1000, 1000 and 500. `step` must be
    // positive, or the loop would not end.
    for (; time > 0; time -= step) {
        platform_.clock().advance(std::min(time, step));
        if (beforeFrame) beforeFrame();
        stage_.update();
    }
}

bool Driver::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the limit and before the first frame. One that already holds
    // costs no time, and one met in the very last frame still passes.
    for (const Millis end = platform_.clock().elapsed() + limit; !condition(); frame()) {
        if (platform_.clock().elapsed() >= end) {
            ADD_FAILURE() << "still waiting after " << limit << " ms\n" << describe();
            return false;
        }
    }
    return true;
}

bool Driver::waitFor(std::string_view query, Millis limit) {
    SCOPED_TRACE("waiting for " + std::string(query));
    return waitUntil([&] { return shows(query); }, limit);
}

void Driver::send(platform::Input input) {
    // Queues the input and runs a frame at once, so two inputs sent in a row never share a frame.
    platform_.window().inputs.push_back(std::move(input));
    frame();
}

void Driver::pointer(Phase phase, Point point, int finger) {
    // Callers think in stage coordinates, while window input is in pixels.
    send(platform::PointerInput{phase, finger, stage_.toPixels().map(point)});
}

void Driver::press(Point point, int finger) {
    pointer(Phase::Began, point, finger);
}

void Driver::moveTo(Point point, int finger) {
    pointer(Phase::Moved, point, finger);
}

void Driver::release(Point point, int finger) {
    pointer(Phase::Ended, point, finger);
}

void Driver::cancel(Point point, int finger) {
    pointer(Phase::Cancelled, point, finger);
}

void Driver::key(platform::Key key, bool shift) {
    send(platform::KeyInput{key, shift});
}

void Driver::type(std::string_view text) {
    send(platform::TextInput{std::string(text)});
}

void Driver::tapAt(Point point) {
    // Even with no holding time, press and release get a frame each.
    hold(point, 0);
}

void Driver::tap(std::string_view query, int nth) {
    // centerOf() reports a missing control but still returns a point. The second lookup keeps that
    // point, the origin, from being tapped.
    if (const Point point = centerOf(query, nth); find(query, nth)) tapAt(point);
}

void Driver::hold(Point point, Millis time) {
    press(point);
    wait(time);
    release(point);
    wait(kPause);
}

void Driver::sweep(Point from, Point to, Millis time) {
    // One move per frame at 60 frames a second: 200 ms make 12 moves. At least two are made,
    // however short the time.
    const Millis steps = std::max<Millis>(2, time * 60 / 1000);
    press(from);
    // Starts at 1, as the press already happened at `from`, and the last move lands on `to`
    // itself.
    for (Millis step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * (static_cast<double>(step) / steps));
}

void Driver::drag(Point from, Point to, Millis time) {
    sweep(from, to, time);
    wait(50);
    release(to);
    wait(kPause);
}

void Driver::fling(Point from, Point to, Millis time) {
    sweep(from, to, time);
    // No rest before the release and no pause after it, so the caller can watch the motion that
    // follows.
    release(to);
}

void Driver::fill(int nth, std::string_view text) {
    const std::vector<TextField*> visible = fields();
    ASSERT_LT(nth, std::ssize(visible)) << "no such text field\n" << describe();
    // Held weakly because the tap runs frames, in which the field may be destroyed. The check
    // below covers that as well as the focus.
    const Weak<TextField> field = visible[nth];
    tapAt(field->contentBounds().center());
    ASSERT_TRUE(field && stage_.keyboardFocus() == field) << "the field did not take the focus\n"
                                                          << describe();
    // Empties the field first, since typing alone would add to the old text.
    key(platform::Key::SelectAll);
    key(platform::Key::Backspace);
    type(text);
}

void Driver::tapWord(std::string_view word) {
    ASSERT_TRUE(stage_.webView()) << "no web view\n" << describe();
    const auto words = stage_.webView()->words();
    // A page may break the word further than the caller did.
    for (auto start = words.rbegin(); start != words.rend(); ++start) {
        std::string run;
        // prev(base()) is the forward iterator to the same word. Pieces are joined from there
        // until they are as long as `word`: "sign-" and "up" together match "sign-up", and the
        // first piece gets the tap.
        for (auto next = std::prev(start.base()); next != words.end() && run.size() < word.size(); ++next)
            run += next->text;
        if (run.starts_with(word)) return tapAt(start->bounds.center());
    }
    ADD_FAILURE() << "the page lacks " << word << '\n' << describe();
}

std::vector<Node*> Driver::matching(std::string_view query, bool onScreenOnly) const {
    // Stays empty when no lookup is installed or the query is no text key. Only names, picture
    // paths and literal texts can match then.
    const std::optional<std::string> keyed = textOfKey ? textOfKey(query) : std::nullopt;
    std::vector<Node*> nodes;
    visit(*stage_.top(), [&](Node& node) {
        const auto* text = dynamic_cast<const Text*>(&node);
        const auto* image = text ? nullptr : dynamic_cast<const Image*>(&node);
        const bool matches = node.name() == query || (image && image->path() == query) ||
                             (text && (text->text() == query || (keyed && fits(text->text(), *keyed))));
        // Clipping is tested only on request, which is the whole difference between find() and
        // findAnywhere().
        if (matches && (!onScreenOnly || !visiblePart(node).isEmpty())) nodes.push_back(&node);
    });
    return nodes;
}

std::vector<Node*> Driver::findAll(std::string_view query) const {
    return matching(query, true);
}

Node* Driver::find(std::string_view query, int nth) const {
    return pick(matching(query, true), nth);
}

Node* Driver::findAnywhere(std::string_view query, int nth) const {
    return pick(matching(query, false), nth);
}

bool Driver::isEnabled(std::string_view query) const {
    // Climbs from the match to the nearest enclosing button, so a caption's text works as well as
    // the button's name. Buttons scrolled out of view answer too.
    for (const Node* node = findAnywhere(query); node; node = node->parent()) {
        if (const auto* button = dynamic_cast<const Button*>(node)) return button->enabled();
    }
    ADD_FAILURE() << "no such button: " << query;
    return false;
}

bool Driver::showsPart(std::string_view fragment) const {
    return std::ranges::any_of(texts(),
                               [&](const std::string& text) { return text.find(fragment) != text.npos; });
}

Point Driver::centerOf(std::string_view query, int nth) const {
    // Aims at the visible part, because the centre of a half-masked control could lie outside its
    // mask.
    if (const Node* node = find(query, nth)) return visiblePart(*node).center();
    ADD_FAILURE() << "not on screen: " << query << '\n' << describe();
    return {};
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> shown;
    visit(*stage_.top(), [&](Node& node) {
        if (const auto* text = dynamic_cast<const Text*>(&node); text && !visiblePart(node).isEmpty()) {
            shown.push_back(text->text());
        } else if (const auto* view = dynamic_cast<const WebView*>(&node)) {
            // The whole page becomes one entry, its words joined with nothing put between them. A
            // fragment for showsPart() that spans words has to be written the same way.
            std::string& page = shown.emplace_back();
            for (const auto& word : view->words()) page += word.text;
        }
    });
    return shown;
}

// Goes by visibility alone, without clipping, so a field beyond a mask still counts towards the
// index in fill().
std::vector<TextField*> Driver::fields() const {
    std::vector<TextField*> visible;
    visit(*stage_.top(), [&](Node& node) {
        if (auto* field = dynamic_cast<TextField*>(&node)) visible.push_back(field);
    });
    return visible;
}

std::vector<std::pair<Node*, Rect>> Driver::controls(Node& root) const {
    std::vector<std::pair<Node*, Rect>> found;
    visit(root, [&](Node& node) {
        if (!node.hasTouchHandlers()) return;
        // Keeps the clipped rectangle, so callers get an area that can really be touched.
        if (const Rect part = visiblePart(node); !part.isEmpty()) found.emplace_back(&node, part);
    });
    return found;
}

std::string Driver::describe() const {
    // Sets list each name and picture once and in sorted order, whereas texts keep drawing order
    // and repeats.
    std::set<std::string> names;
    std::set<std::string> pictures;
    visit(*stage_.top(), [&](Node& node) {
        if (!node.name().empty() && !visiblePart(node).isEmpty()) names.insert(node.name());
        const auto* image = dynamic_cast<const Image*>(&node);
        if (image && !visiblePart(node).isEmpty()) pictures.insert(image->path());
    });
    const auto join = [](const auto& items) {
        std::string line;
        for (const std::string& item : items) line += " [" + item + "]";
        return line;
    };
    return "texts:" + join(texts()) + "\nnames:" + join(names) + "\npictures:" + join(pictures);
}

platform::Bitmap Driver::capture() {
    // frame() only updates the stage, so it is drawn here before the canvas is read.
    stage_.draw();
    return platform_.window().canvas().capture();
}

void Driver::picture(std::string_view name) {
    // Captures even when no gallery is wanted, so drawing the screen is exercised in every run.
    const platform::Bitmap screen = capture();
    if (const char* gallery = std::getenv("KINGDOMS_GALLERY")) {
        EXPECT_TRUE(screen.savePng(std::filesystem::path(gallery) / (std::string(name) + ".png")));
    }
}

}  // namespace kingdoms
