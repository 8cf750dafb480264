#pragma once

#include "ui/windows/WindowBase.h"

namespace kingdoms {

/// A web page in a frame over everything, until its close button is tapped.
class WebPopUp : public WindowBase {
public:
    explicit WebPopUp(Client& of) : WindowBase(of) {}

    /// `onUrl` takes the place of the handler that lets a page close itself.
    void open(const Owner* owner, const std::string& url, Action onClose,
              std::function<bool(const UrlEvent&)> onUrl);
};

}  // namespace kingdoms
