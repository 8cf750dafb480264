/*
 * Fills a hall tab with a grid of hero types, where a tap opens the recruiting screen for the
 * chosen one. load() only sends the request; Listener1158 draws when the reply arrives, and
 * recruitList paints a cell by joining the server's entry with the hero table through typeId.
 * Until a new reply is accepted, the tab keeps showing what the last one left.
 */
#include "scenes/heroes/hall/RecruitPage.h"

#include <fmt/core.h>

#include "scenes/heroes/SceneHeroRecruit.h"
#include "scenes/heroes/common/layout.h"

namespace kingdoms {
namespace {

constexpr Color kVeil{30, 30, 30, 178};

}  // namespace

RecruitPage::RecruitPage(Stage& onStage, Screen& hall) : HallPage(onStage, hall) {
    initTop(Purse::Kind::Silver);
    collected_ = addText({}, {24, layout::kFooterY - 9}, layout::kHeading);
}

void RecruitPage::load() {
    request(protocol::C_HERO_TOKENLIST, &RecruitPage::Listener1158);
}

void RecruitPage::Listener1158(const ReplyEvent& event) {
    stopListening(event);
    // A refused reply ends here, before the model, the counts or the grid change.
    if (exception.throw_(event)) return;
    model.set(event);

    const Value list = event.value["list"];
    const int recruitNum = list["recruitNum"].asInt();
    setNote(SceneHeroRecruit::countText(*this, recruitNum));
    collected_->setText(fmt::format("{}{} / 50", _("hero_collected"), list["getNum"].asInt()));

    // The old grid goes before the check for an empty list, so that such a list leaves no stale
    // cells behind.
    removeNode(grid_);
    if (list["heros"].empty()) return;
    ListOptions<Value> options = gridOptions(list["heros"].items());
    options.renderer = [this](ListItem* cell, const Value& entry) { recruitList(cell, entry); };
    // The count is captured by value because the handler outlives this reply; a later load
    // replaces grid and handler together.
    options.clickHandler = [this, recruitNum](const ListEvent<>& tap) {
        if (const data::HeroType* type = tables.herosAvator.find(tap.data["typeId"]))
            libScene.open<SceneHeroRecruit>(*type, tap.data, recruitNum);
    };
    grid_ = libUI.newList(options);
}

void RecruitPage::recruitList(ListItem* cell, const Value& entry) {
    // An entry whose type is not in the table keeps a nameless cell, and the click handler ignores
    // a tap on it.
    const data::HeroType* type = tables.herosAvator.find(entry["typeId"]);
    beginCell(cell, type ? type->name : "");
    if (!type) return;
    gameKit.heroPortrait(
        type->vator, {.parent = cell, .x = kCellPicture.x, .y = kCellPicture.y, .size = kCellPicture.width});

    const SceneHeroRecruit::Status status = SceneHeroRecruit::statusOf(entry);
    // A locked hero shows tokens where the others show a level: currToken 3 with maxToken 10 gives
    // "3/10", and a maxToken of 0 gives no footnote.
    if (status == SceneHeroRecruit::Status::Locked) {
        cell->addRect(kCellPicture, {.fill = kVeil});
        if (const int needed = entry["maxToken"].asInt(); needed > 0)
            layout::addFootnote(cell, kCellPicture, fmt::format("{}/{}", entry["currToken"].asInt(), needed));
        return;
    }
    layout::addFootnote(cell, kCellPicture, fmt::format("Lv.{}", entry["level"].asInt()));
    if (status == SceneHeroRecruit::Status::Recruited)
        cell->addImage("image/gear/equiped.png",
                       {.x = kCellPicture.x, .y = kCellPicture.y, .point = Anchor::TopLeft});
}

}  // namespace kingdoms
