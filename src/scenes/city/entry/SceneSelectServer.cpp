/*
 * Lets the player pick a game server and starts the login there. Two groups share the screen, and
 * showAll() makes exactly one visible: the first holds the newest server and the history, the
 * second the other servers. Both lists are built by addServerList(), whose cells lead through
 * confirmLogin() to goLogin(). From there the socket is opened first and the login library then
 * signs in with the account that init() received.
 */
#include "scenes/city/entry/SceneSelectServer.h"

#include <algorithm>

#include "runtime/LibLogin.h"
#include "runtime/LibSocket.h"
#include "scenes/city/entry/SceneInit.h"

namespace kingdoms {
namespace {

/// Regions below this are not for players.
constexpr double kFirstOfferedRegion = 950;
// Both lists have cells 150 wide, so a caption keeps 10 free on either side.
constexpr double kCellTextWidth = 130;

// The positions on the first page derive from these rectangles. The history panel and its frame
// share the middle x 355 (270 + 85 and 280 + 75), so one value centres both; keep that when moving
// either.
constexpr Rect kNewestPanel{40, 52, 220, 170};
constexpr Rect kHistoryPanel{270, 52, 170, 190};
constexpr Rect kHistoryFrame{280, 92, 150, 140};
// Gives cells 140 / 3.5 = 40 high, so the fourth row is cut in half at the lower edge of the
// frame.
constexpr double kHistoryRowsInView = 3.5;

bool isOffered(const ServerRecord& server) {
    return server.regionNumber() >= kFirstOfferedRegion;
}

}  // namespace

void SceneSelectServer::init(const AccountRow& account) {
    loginUser_ = account;
    addBackdrop("image/login/selectServerBg.jpg");
    ui->addImage("image/login/serversBg.png", {.x = kContentCenter.x, .y = 9, .point = Anchor::TopCenter});
    gameKit.titlePlate({.parent = ui, .y = 1, .text = _("login_select_title")});
    showNewContainer_ = ui->addGroup();
    showAllContainer_ = ui->addGroup();
    // Both groups have to exist by now, because showAll() uses their pointers unchecked. The later
    // steps only fill them, and may do so while one is hidden.
    showAll(false);

    // Either value missing leads to a fetch. If there is still no list afterwards, the page is
    // built from an empty one instead of failing.
    if (!model.loginUserId || !model.servers) fetchServers();
    initUI(model.servers.value_or(Servers()));
}

void SceneSelectServer::initUI(const Servers& servers) {
    stage.setBusy(false);
    // Added ahead of the early returns below, so that the player can leave even when there is no
    // server to show.
    addBackButton(showNewContainer_, [this] { goBack(); });
    // The service lists the newest server first, so the first one offered is the newest for
    // players. Region 950 itself counts as offered, 949 does not.
    const auto newest = std::ranges::find_if(servers, isOffered);
    // An empty list ends with just the back button. The text server_none is for a list that has
    // servers, none of them offered.
    if (servers.empty()) return;
    if (newest == servers.end()) {
        ui->addText(_("server_none"), {}, {.color = LibUI::darkGoldColor})
            ->place(Anchor::Center, kContentCenter.x, 140);
        return;
    }

    addNewestView(*newest);
    addHistory(servers);
    addAllView(*newest, {servers.begin() + 1, servers.end()});
}

void SceneSelectServer::addNewestView(const ServerRecord& newest) {
    Group* view = showNewContainer_;
    const auto [middle, middleY] = kNewestPanel.center();
    view->addImage("image/login/yellowBg.png", {.x = middle, .y = middleY});
    Text* name = view->addText(newest.serverName, {},
                               {.size = 24, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack});
    name->place(Anchor::Center, middle, 96);
    // Leaves 220 - 84 = 136 for the name, which is 42 on either side. The badge is placed by the
    // bounds of the name, so the name must have its final position and size before addNewBadge()
    // runs.
    name->shrinkToWidth(kNewestPanel.width - 84);
    addNewBadge(view, *name);
    addOpeningDate(view, newest, {middle, 130});
    // The handler captures the server by value. The reference leads into a list that init() may
    // have made as a temporary, gone long before the player taps. The other handlers here that
    // keep a server do the same.
    libUI.newImageButton({.parent = view,
                          .x = middle,
                          .y = 178,
                          .imgPath = "image/login/enterButton.png",
                          .rowCount = 2,
                          .text = _("button_enter"),
                          .size = 20,
                          .font = Font::Bold,
                          .textColor = LibUI::brightYellowColor,
                          .onRelease = [this, newest] { confirmLogin(newest); }});
    view->addText(_("login_select_notice"), {}, {.size = 12, .color = LibUI::blueColor})
        ->place(Anchor::Center, middle, 238);
    libUI.newButton({.parent = view,
                     .x = 92,
                     .y = 291,
                     .width = 140,
                     .buttonColor = ButtonColor::Blue,
                     .text = _("server_show_all"),
                     .onRelease = [this] { showAll(true); }});
}

void SceneSelectServer::addHistory(const Servers& servers) {
    Group* view = showNewContainer_;
    const auto [middle, middleY] = kHistoryPanel.center();
    view->addImage("image/login/historyBg.png", {.x = middle, .y = middleY});
    view->addText(_("login_select_history"), {}, {.font = Font::Bold, .color = LibUI::goldColor})
        ->place(Anchor::Center, middle, 72);
    view->addImage("image/login/line2.png", {.x = middle, .y = 86});
    view->addImage("image/login/historyRect.png", {.x = middle, .y = kHistoryFrame.center().y});

    // A list of its own, so that the swap below leaves the order of the caller's servers alone;
    // addAllView() still needs it.
    Servers history;
    std::ranges::copy_if(servers, std::back_inserter(history), &ServerRecord::inited);
    if (history.empty()) {
        const TextStyle style{
            .size = 13, .color = LibUI::darkGoldColor, .width = kCellTextWidth, .align = Align::Center};
        view->addText(_("server_histroy_no"), {}, style)
            ->place(Anchor::Center, middle, kHistoryFrame.center().y);
        return;
    }
    const auto last =
        std::ranges::find_if(history, [this](const ServerRecord& server) { return isLastServer(server); });
    // Brings the server of the last login to the top by trading places, not by shifting the rest:
    // A, B, C with C as the last becomes C, B, A. Nothing moves if no server matches or the match
    // is already first.
    if (last != history.end() && last != history.begin()) std::swap(*last, history.front());
    addServerList({.parent = view,
                   .x = kHistoryFrame.x,
                   .y = kHistoryFrame.y,
                   .width = kHistoryFrame.width,
                   .height = kHistoryFrame.height,
                   .cellWidth = kHistoryFrame.width,
                   .cellHeight = kHistoryFrame.height / kHistoryRowsInView,
                   .name = "historyList"},
                  history);
}

void SceneSelectServer::addAllView(const ServerRecord& newest, const Servers& others) {
    Group* view = showAllContainer_;
    const double middle = kContentCenter.x;
    const ImageButton* button = libUI.newImageButton({.parent = view,
                                                      .x = middle,
                                                      .y = 72,
                                                      .imgPath = "image/login/newestBtn.png",
                                                      .rowCount = 2,
                                                      .defaultFrame = 2,
                                                      .overFrame = 1,
                                                      .text = newest.serverName,
                                                      .size = 18,
                                                      .font = Font::Bold,
                                                      .textColor = kWhite,
                                                      .name = "newestButton",
                                                      .onRelease = [this, newest] { goLogin(newest); }});
    // The button may have no text object, and then there is nothing to place the badge by.
    if (button->text()) addNewBadge(view, *button->text());
    addOpeningDate(view, newest, {middle, 110});
    view->addImage("image/login/longLine.png", {.x = middle, .y = 128});
    // Two columns of 150 and a gap of 12 fill the width of 312 exactly; change these numbers
    // together.
    addServerList({.parent = view,
                   .x = 84,
                   .y = 136,
                   .width = 312,
                   .height = 116,
                   .cellWidth = 150,
                   .cellHeight = 34,
                   .columns = 2,
                   .gapX = 12,
                   .name = "allServersList"},
                  others);
    addBackButton(view, [this] { showAll(false); });
}

void SceneSelectServer::addNewBadge(Group* parent, const Node& name) {
    const Rect bounds = name.contentBounds();
    // The bounds are read once, so the badge does not follow a name that moves or shrinks later.
    // Its x lies 20 beyond the right edge of the text.
    parent->addImage("image/login/newServer.png", {.x = bounds.right() + 20, .y = bounds.center().y});
}

void SceneSelectServer::addOpeningDate(Group* parent, const ServerRecord& server, Point center) {
    // Keeps what stands before the first space: "2020-01-02 10:00" is shown as "2020-01-02".
    const std::string date = Utils::explode(" ", server.serverDate).front();
    parent
        ->addText(date + _("login_select_open"), {},
                  {.size = 13, .color = LibUI::brightYellowColor, .shadow = kBlack})
        ->place(Anchor::Center, center.x, center.y);
}

void SceneSelectServer::addServerList(ListOptions<ServerRecord> options, const Servers& servers) {
    // The options arrive by value, so the list can be filled in here without touching the
    // caller's. Filtering at this point applies the region limit to both lists alike.
    std::ranges::copy_if(servers, std::back_inserter(options.data), isOffered);
    options.selectable = true;
    options.selectedIndex = 0;
    // The size is copied into the renderer because `options` ends with this call, while the list
    // draws cells later.
    options.renderer = [this, size = Size(options.cellWidth, options.cellHeight)](
                           ListItem* cell, const ServerRecord& server) { renderServer(cell, server, size); };
    options.clickHandler = [this](const ListEvent<ServerRecord>& event) { confirmLogin(event.data); };
    libUI.newList(options);
}

void SceneSelectServer::renderServer(ListItem* cell, const ServerRecord& server, Size size) {
    const std::string caption =
        server.serverName + " " + _(server.isOpen() ? "server_status_normal" : "server_status_down") + "》";
    // Called twice per cell, for two texts at the same place: gold or red for the normal state,
    // green for the one given to addOverObject(). Sharing the layout keeps them congruent.
    const auto addCaption = [&](Color color) {
        Text* text = cell->addText(
            caption, {}, {.size = 12, .color = color, .width = kCellTextWidth, .align = Align::Center});
        text->place(Anchor::Center, size.width / 2, size.height / 2 - 1);
        // A name that wraps grows upwards from the separator instead of running onto it.
        if (text->lines().size() > 1) text->place(Anchor::BottomCenter, size.width / 2, size.height - 7);
        return text;
    };
    cell->addRect({{}, size}, {});
    cell->addImage("image/login/line1.png",
                   {.x = size.width / 2, .y = size.height, .point = Anchor::BottomCenter});
    addCaption(server.isOpen() ? LibUI::goldColor : LibUI::redColor);
    cell->addOverObject(addCaption(LibUI::greenColor));
}

void SceneSelectServer::showAll(bool all) {
    showNewContainer_->setVisible(!all);
    showAllContainer_->setVisible(all);
}

SceneSelectServer::MarkedServer SceneSelectServer::serverInfo(const ServerRecord& server) {
    // A server that does not match leaves `latelyServer` as it was. The returned mark never says
    // ITEM_LATELY; that one is found only in the member.
    if (isLastServer(server)) latelyServer = {server, ITEM_LATELY};
    return {server, server.inited ? ITEM_HISTORY : ITEM_NEVER};
}

bool SceneSelectServer::isLastServer(const ServerRecord& server) const {
    // Looked up anew on each call by the passport of the account. Without a saved row no server
    // counts as the last one; otherwise host and port must both match.
    const std::optional<AccountRow> saved = savedAccount({{"passport", loginUser_.passport}});
    return saved && saved->serverHost == server.serverHost && saved->serverPort == server.serverPort;
}

void SceneSelectServer::confirmLogin(const ServerRecord& server) {
    libUI.newConfirm(this, _("login_alert", {{"server", server.serverName}}),
                     [this, server] { goLogin(server); });
}

void SceneSelectServer::goLogin(const ServerRecord& server) {
    // Refused before anything is started, so a closed server leaves neither a busy indicator nor a
    // socket behind.
    if (!server.isOpen()) return alert("server_status_down_msg");
    stage.setBusy(true);
    zelvor.initServer(server.regionId);
    if (!client.libSocket.init(server)) {
        // The indicator has to go before the alert, as no login follows that could end it. After a
        // successful init() it stays on while the login runs.
        stage.setBusy(false);
        return alert("exception_0");
    }
    // Set before login(), so that the login knows its scene from the start.
    client.libLogin.scene = this;
    client.libLogin.login(loginUser_);
}

void SceneSelectServer::goBack() {
    // A whole logout, not only the login fields: a login under way would go on behind the login screen, its
    // busy indicator turning until a reply that may never come, and a late reply would sign the player in
    // there.
    client.libLogin.logout();
    libScene.open<SceneInit>();
}

}  // namespace kingdoms
