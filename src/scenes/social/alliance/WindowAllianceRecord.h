#pragma once

#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// Who raised the alliance's badge, and from which level to which.
class WindowAllianceRecord : public SimpleWindow {
public:
    explicit WindowAllianceRecord(Client& of);

private:
    void init() override;
    void update();
    void logRenderer(ListItem* row, const Value& entry);
    void Listener1250(const ReplyEvent& event);

    Weak<List<>> logList_;
};

}  // namespace kingdoms
