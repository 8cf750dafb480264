#pragma once

#include "scenes/city/entry/EntryScreen.h"

namespace kingdoms {

/// Offers the newest game server, those on which the player has a character, and all the others.
class SceneSelectServer : public EntryScreen {
public:
    static constexpr int ITEM_LATELY = 1;
    static constexpr int ITEM_NEW = 2;
    static constexpr int ITEM_HISTORY = 3;
    static constexpr int ITEM_NEVER = 4;

    struct MarkedServer {
        ServerRecord server;
        int type = ITEM_NEVER;
    };

    using EntryScreen::EntryScreen;

    void init(const AccountRow& account);
    /// Marks a server as played on or not, and keeps it as `latelyServer` if the last login went there.
    MarkedServer serverInfo(const ServerRecord& server);

    std::optional<MarkedServer> latelyServer;

private:
    using Servers = std::vector<ServerRecord>;

    void initUI(const Servers& servers);
    void addNewestView(const ServerRecord& newest);
    void addHistory(const Servers& servers);
    void addAllView(const ServerRecord& newest, const Servers& others);
    void addNewBadge(Group* parent, const Node& name);
    void addOpeningDate(Group* parent, const ServerRecord& server, Point center);
    /// `options` holds the list's geometry.
    void addServerList(ListOptions<ServerRecord> options, const Servers& servers);
    void renderServer(ListItem* cell, const ServerRecord& server, Size size);
    void showAll(bool all);

    bool isLastServer(const ServerRecord& server) const;
    void confirmLogin(const ServerRecord& server);
    void goLogin(const ServerRecord& server);
    void goBack();

    AccountRow loginUser_;
    Group* showNewContainer_ = nullptr;
    Group* showAllContainer_ = nullptr;
};

}  // namespace kingdoms
