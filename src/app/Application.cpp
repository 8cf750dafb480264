/*
 * Brings the client up in two steps: the constructor prepares tips, backdrop, database and sounds,
 * and start() then begins the music and shows the first screen.
 */
#include "app/Application.h"

#include "runtime/DBHelper.h"
#include "runtime/LibScene.h"
#include "ui/LibUI.h"

namespace kingdoms {

// navigator_ is built before client_ and only stores the reference, so it must not use the client
// until client_ exists.
Application::Application(platform::Platform& platform, Settings settings, std::uint64_t seed)
    : stage_(platform, seed), navigator_(client_), client_(stage_, navigator_, std::move(settings)) {
    client_.state<LibUI>().initTips();
    // What shows beneath a screen that a text field has lifted.
    stage_.root()->addImage("image/dialog/dialogBg.jpg", {.x = kContentCenter.x, .y = kContentCenter.y});
    openDatabase();
    client_.prepareSounds();
    stage_.bus().listen(events::kMemoryWarning, client_, [this](const Event&) { stage_.releaseMemory(); });
}

void Application::start() {
    client_.initMusic();
    client_.libScene.replaceInterface(navigator_.sceneFirst());
}

void Application::openDatabase() {
    DBHelper& dbHelper = client_.dbHelper;
    dbHelper.openDB(stage_.device().documents / "data.db");
    // The tables need the database opened above.
    dbHelper.createUserTable();
    dbHelper.createViewTable();
    dbHelper.createSysTable();
}

}  // namespace kingdoms
