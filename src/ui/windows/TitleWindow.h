#pragma once

#include <string>

#include "ui/windows/WindowBase.h"

namespace kingdoms {

/// The standard plate under a title bar, over a darkened screen. A subclass lays itself out in init().
/// The screen's text fields stay as they are.
class TitleWindow : public WindowBase {
public:
    void open();
    /// Fades out and removes the window.
    void close();

    /// Read when the window opens.
    std::string title;

protected:
    struct Look {
        const char* plate;
        const char* bar;
        double barTop;
        Rect cover;
    };

    explicit TitleWindow(Client& of, std::string withTitle = {});
    TitleWindow(Client& of, std::string withTitle, const Look& look);

    virtual void init() = 0;

private:
    void iniGraphic();

    Look look_;
    Job fadeIn_;
};

/// The same on the dialogs' smaller plate.
class TitleWindowSmall : public TitleWindow {
protected:
    explicit TitleWindowSmall(Client& of, std::string withTitle = "弹窗基类");
};

}  // namespace kingdoms
