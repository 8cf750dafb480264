#pragma once

#include "scenes/tasks/tasks/SceneTaskList.h"
#include "ui/Panel.h"

namespace kingdoms {

/// One tab of the task screen, filled from the reply to one request.
class TaskPage : public Panel {
public:
    TaskPage(Stage& onStage, SceneTaskList& of, int op) : Panel(onStage, of.client), screen(of), op_(op) {}

    void request();

protected:
    /// Also gets an error reply, which lacks the page's data.
    virtual void fill(const Value& reply) = 0;

    using Renderer = std::function<void(ListItem* row, const Value& entry)>;
    /// Replaces the page by a list of full-width rows, with the row that was opened last selected.
    void showRows(Value::Array entries, Renderer renderer, Callback<ListEvent<>> onClick);
    void addBackgrounds(ListItem* row, double height);
    static void addTitle(ListItem* row, const std::string& title, double height = taskParts::kRowHeight);
    void addCompleteButton(ListItem* row, bool enabled, Action complete);

    SceneTaskList& screen;

private:
    int op_;
};

}  // namespace kingdoms
