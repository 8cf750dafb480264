/*
 * Lists the saved accounts and acts on the one chosen. A pressed cell first slides aside, and then
 * a filled one opens the account window and an empty one the registration. Starting a game and
 * binding a guest both sign in first and change screens only if that succeeds, while deleting
 * works on the user table and the list alone.
 */
#include "scenes/city/entry/SceneAccount.h"

#include "base/utf8.h"
#include "runtime/DBHelper.h"
#include "runtime/LibTable.h"
#include "scenes/city/entry/SceneBind.h"
#include "scenes/city/entry/SceneInit.h"
#include "scenes/city/entry/SceneRegister.h"
#include "scenes/city/entry/SceneSelectServer.h"
#include "scenes/city/entry/WindowAccount.h"

namespace kingdoms {
namespace {

constexpr int kFewestCells = 3;
constexpr Rect kListArea{90, 76, 300, 200};
constexpr Size kCell{205, 45};
constexpr Color kTitleColor{198, 198, 198};

// In bytes.
constexpr std::size_t kLongestPassport = 17;
// A passport of 17 bytes is shown whole; one of 18 is cut to at most 14 and gains three dots, so a
// caption from a passport never exceeds 17 bytes.
constexpr std::size_t kCutPassport = 14;

constexpr double kSlideDistance = 30;
constexpr Millis kSlideTime = 300;

}  // namespace

void SceneAccount::init() {
    addBackdrop("image/login/selectServerBg.jpg");
    ui->addText(_("login_myAccount"), {},
                {.size = 20, .font = Font::Bold, .color = kTitleColor, .shadow = kBlack})
        ->place(Anchor::Center, kContentCenter.x, 48);

    std::vector<AccountRow> accounts;
    for (const Value& row : client.dbHelper.fetchAll(DBHelper::TABLE_USER, {}, "*", "id ASC")) {
        accounts.push_back(AccountRow::from(row).value());
    }
    // The cells are narrower than the list, and offsetX centres them: (300 - 205) / 2 leaves 47.5
    // on each side.
    list_ = libUI.newList<Entry>({
        .parent = ui,
        .x = kListArea.x,
        .y = kListArea.y,
        .width = kListArea.width,
        .height = kListArea.height,
        .cellWidth = kCell.width,
        .cellHeight = kCell.height,
        .gapY = 15,
        .offsetX = (kListArea.width - kCell.width) / 2,
        .data = LibTable::fixArrayLength(accounts, kFewestCells),
        .selectable = true,
        .renderer = [this](ListItem* cell, const Entry& entry) { renderAccount(cell, entry); },
        .clickHandler = [this](const ListEvent<Entry>& event) { slide(event); },
    });
    addBackButton(ui, [this] { libScene.open<SceneInit>(); });
}

std::string SceneAccount::captionOf(const Entry& entry) const {
    if (!entry) return _("login_createNew");
    // A guest's passport gives its password away.
    if (entry->isGuest()) return _("login_trial");
    if (entry->passport.size() <= kLongestPassport) return entry->passport;
    // Cut at a whole letter: fourteen bytes may end inside one, and the cell would show broken text.
    return std::string(utf8::truncate(entry->passport, kCutPassport)) + "...";
}

void SceneAccount::renderAccount(ListItem* cell, const Entry& entry) {
    cell->addImage("image/login/accountItem.png", {.point = Anchor::TopLeft});
    cell->addText(captionOf(entry), {},
                  {.size = 15, .color = entry ? LibUI::brightYellowColor : LibUI::blueColor})
        ->place(Anchor::Center, kCell.width / 2, kCell.height / 2);
}

void SceneAccount::slide(const ListEvent<Entry>& event) {
    // A press during a running slide is dropped. Otherwise home would be read from a cell in
    // motion, and the cell would come to rest in the wrong place.
    if (slide_.isActive()) return;
    const double home = event.target->x();
    // The event is captured by value because this runs when the slide completes, after slide() has
    // returned.
    const auto act = [this, event, home] {
        // The list stays on this screen under the account window, so the cell goes back to its
        // place first.
        event.target->setX(home);
        if (event.data) {
            libUI.openWindow<WindowAccount>(this, *event.data, event.index);
        } else {
            libScene.open<SceneRegister>();
        }
    };
    slide_ = event.target->tween(
        {.time = kSlideTime, .x = home - kSlideDistance, .easing = Easing::OutExpo, .onComplete = act});
}

bool SceneAccount::startGame(const AccountRow& user) {
    if (!signIn(user.passport, user.passwd)) return false;
    // Done only after the sign-in, so a refused account does not become the default.
    utils.setAccountDefault({{"id", user.id}});
    libScene.open<SceneSelectServer>(user);
    return true;
}

bool SceneAccount::bindGuest(const AccountRow& user) {
    // The bridge binds whoever is signed in.
    if (!signIn(user.passport, user.passwd)) return false;
    // The form's back button would lead to SceneTrialGame, which is not where the player came from
    // here.
    libScene.open<SceneBind>(/*hasBackButton=*/false);
    return true;
}

void SceneAccount::deleteAccount(const AccountRow& user, int index) {
    client.dbHelper.delete_(DBHelper::TABLE_USER, {{"id", user.id}});
    // The entry is emptied in place, not removed, so the cells after it keep their index, and
    // pressing this one now leads to the registration.
    list_->updateItem(std::nullopt, index);
}

}  // namespace kingdoms
