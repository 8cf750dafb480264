#pragma once

#include <string>

#include "engine/EventBus.h"
#include "ui/widgets/Callback.h"

namespace kingdoms {

struct SpeedUpOptions {
    /// Of the cooldown row, as the server sent it. Without one nothing happens, unless `evenWithoutId`.
    Value id;
    /// Asks the price all the same, and leaves it to the server to refuse.
    bool evenWithoutId = false;
    /// The confirm's text, and the placeholder in it that stands for the price.
    std::string textKey;
    std::string placeholder = "needCoin";
    /// Checks the player's gold on OK, instead of leaving that to the server.
    bool checkGold = false;
    /// Sends the id as a number in the second request.
    bool finishByNumber = false;
    /// Called as the price is put to the player, while the caller stands.
    Callback<Event> onOffer;
    /// Gets the reply once the server has ended the cooldown, whether or not the caller still stands:
    /// for what the reply brings to the cache. It must not reach into the caller.
    Callback<Event> onCache;
    /// Gets the reply once the server has ended the cooldown, while the caller stands.
    Callback<Event> onDone;
};

}  // namespace kingdoms
