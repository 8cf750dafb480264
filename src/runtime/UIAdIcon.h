#pragma once

#include "base/Value.h"
#include "engine/Group.h"

namespace kingdoms {

class Client;

/// The update banner: asks the account service for news of a newer client, and shows its advert along
/// the bottom of the screen.
class UIAdIcon : public Group {
public:
    /// An empty banner in `parent`.
    static UIAdIcon* newAdIcon(Client& client, Group& parent) { return parent.add<UIAdIcon>(client); }

    UIAdIcon(Stage& stage, Client& client);

    /// Sends the request, three times at most. An answer that outlives the banner still reaches the
    /// reply cache.
    void loadAdInfo();

private:
    static void request(Client& client, const Weak<UIAdIcon>& banner, int retries);
    static void takeAnswer(Client& client, const Weak<UIAdIcon>& banner, const std::string& text);
    static void download(Client& client, const Weak<UIAdIcon>& banner, const std::string& url);
    void showImage();
    void openLink() const;

    Client& client_;
    Value adData_;
};

}  // namespace kingdoms
