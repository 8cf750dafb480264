/*
 * Fetches the player's progress in the campaigns and lays the campaigns out as tiles on swiped
 * pages, with a row of dots beneath. `init` builds the fixed frame and sends the request; the
 * reply then creates the pages, the drag widget and the dots, in that order. Pages and dots drive
 * each other: a swipe selects a dot, and a tap on a dot jumps to its page. Both are held weakly
 * and checked before use. A tap on an enabled tile opens that campaign's battlefield.
 */
#include "scenes/battle/campaign/SceneBattleIndex.h"

#include <fmt/core.h>

#include "scenes/battle/campaign/SceneBattlefield.h"

namespace kingdoms {
namespace {

// Pages are numbered from 1 to this, so a campaign row with any other page number gets no tile.
constexpr int kPages = 4;
constexpr double kSideScale = 0.95;
constexpr Point kPortraitCenter{57, 53};
constexpr double kPortrait = 96;
constexpr double kDot = 17;
constexpr double kDotGap = 10;

/// Scales the frame about the portrait, so that the two stay aligned.
void addTileFrame(Group* tile, const char* picture, double scale) {
    // At scale 0.95 the frame starts at (2.85, 2.65), so its point (57, 53) lands at 2.85 + 57 *
    // 0.95 = 57 across and, likewise, at 53 down.
    tile->addImage(picture, {.x = kPortraitCenter.x * (1 - scale),
                             .y = kPortraitCenter.y * (1 - scale),
                             .point = Anchor::TopLeft})
        ->setScale(scale);
}

TextStyle tileText(double scale, Color color) {
    // Shrinks faster than the tile does: size 10 at scale 1, size 9 at 0.95.
    return {.size = 20 * scale - 10, .color = color, .shadow = kBlack};
}

}  // namespace

void SceneBattleIndex::init() {
    ui->addImage("image/battlefield/indexBg.jpg", {.x = kContentCenter.x, .y = kContentCenter.y});
    // Created empty ahead of the side bars, so that whatever the reply adds later still lies at
    // this depth.
    content_ = ui->addGroup();
    addSideBars();
    // Before the reply: a refused index would leave the player on a screen with no way out.
    libComponent.battlefieldButton(
        1, {.parent = ui, .x = kContentWidth - 45, .y = kContentHeight - 25, .onRelease = [this] {
                SceneBattlefield::returnFrom(*this);
            }});
    model.get(protocol::C_CAMPAIPN_INDEX, this, &SceneBattleIndex::Listener514);
}

void SceneBattleIndex::Listener514(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    // The dots are made after the drag widget, so this callback has to cope with their absence.
    DragPageOptions options{.onPageChange = [this](int page) {
        if (dots_) dots_->setSelectedIndex(page);
    }};
    for (int page = 1; page <= kPages; ++page) options.pages.push_back(redraw(page, event.value));
    pages_ = content_->add<LibDragPage>(options);
    addDots();
}

Group* SceneBattleIndex::redraw(int page, const Value& indexModel) {
    Group* sheet = content_->addGroup();
    sheet->addRect({0, 0, kContentWidth, kContentHeight}, {.fill = kBlack.withAlpha(1)});
    for (const data::Campaign& campaign : tables.campaignIndexTable) {
        // The reply is keyed by the id less one, as text: campaign 1 is read from "0".
        if (campaign.page == page)
            addTile(sheet, campaign, indexModel[std::to_string(campaign.campaignId - 1)]);
    }
    return sheet;
}

void SceneBattleIndex::addTile(Group* page, const data::Campaign& campaign, const Value& progress) {
    const double scale = campaign.isMainLine ? 1 : kSideScale;
    Group* tile = page->addGroup(campaign.x, campaign.y);
    tile->setName(fmt::format("campaign{}", campaign.campaignId));
    if (!campaign.isMainLine)
        tile->addImage("image/battlefield/indexLine.png", {.x = 25, .y = 13, .point = Anchor::BottomLeft});
    // Without an `enable` of true the tile ends here, as a bare frame: no portrait, name, progress
    // or tap handler.
    if (progress["enable"] != Value(true))
        return addTileFrame(tile, "image/battlefield/indexCampaign3.png", scale);

    // Goes in before the frame, which therefore covers its edges. The size is 96 * 0.7 = 67.2 on
    // the main line and 96 * 0.65 = 62.4 beside it.
    gameKit.heroPortrait(campaign.avator, {.parent = tile,
                                           .x = kPortraitCenter.x,
                                           .y = kPortraitCenter.y,
                                           .point = Anchor::Center,
                                           .size = kPortrait * (scale - 0.3)});
    // The fallback of -1 keeps a missing `finishNum` from matching an `armyNum` of zero and
    // passing for a finished campaign.
    const bool isFinished = progress["finishNum"].asNumber(-1) == progress["armyNum"].asNumber();
    addTileFrame(tile,
                 isFinished ? "image/battlefield/indexCampaign1.png" : "image/battlefield/indexCampaign2.png",
                 scale);
    tile->addText(campaign.name, {}, tileText(scale, LibUI::brightYellowColor))
        ->place(Anchor::Center, kPortraitCenter.x, 20 * scale + 75);
    addProgress(tile, scale, progress);
    // The id is copied because the handler outlives this call.
    tile->onTap([this, id = campaign.campaignId](const TouchEvent&) {
        campaignClickHandler(id);
        return true;
    });
}

void SceneBattleIndex::addProgress(Group* tile, double scale, const Value& progress) {
    // 107 at scale 1 and 105 at 0.95. The bar's left edge moves from 11 to 13 to match, since the
    // bar is narrowed but keeps its height.
    const double top = 40 * scale + 67;
    libUI
        .newProgressBar({.parent = tile,
                         .x = 51 - 40 * scale,
                         .y = top,
                         .bgImgPath = "image/dialog/progressBg.png",
                         .progressImgPath = "image/dialog/progress_blue.png",
                         .current = progress["finishNum"],
                         .limit = progress["armyNum"],
                         .offset = 4,
                         .offsetX = 2,
                         .offsetY = 2})
        ->setScale(scale, 1);
    tile->addText(fmt::format("{}/{}", progress["finishNum"].asInt(), progress["armyNum"].asInt()), {},
                  tileText(scale, kWhite))
        ->place(Anchor::Center, kPortraitCenter.x, top + 6);
}

void SceneBattleIndex::addDots() {
    // The entries carry no data, as the renderer ignores them; only their number matters. The
    // width is 4 * (17 + 10) = 108, one gap more than the dots fill.
    dots_ = libUI.newList({.parent = content_,
                           .x = 200,
                           .y = 280,
                           .width = kPages * (kDot + kDotGap),
                           .height = kDot,
                           .cellWidth = kDot,
                           .cellHeight = kDot,
                           .columns = kPages,
                           .gapX = kDotGap,
                           .data = Value::Array(kPages),
                           .selectable = true,
                           .renderer = [this](ListItem* dot, const Value&) { pageRenderer(dot); },
                           .clickHandler =
                               [this](const ListEvent<>& event) {
                                   if (pages_) pages_->jumpToImage(event.index);
                               }});
}

void SceneBattleIndex::pageRenderer(ListItem* dot) {
    // Both pictures share one spot, and the dot's selection decides which of them shows.
    dot->addNormalObject(dot->addImage("image/battlefield/indexOtherPage.png", {.point = Anchor::TopLeft}));
    dot->addSelectedObject(dot->addImage("image/battlefield/indexCurrPage.png", {.point = Anchor::TopLeft}));
}

void SceneBattleIndex::campaignClickHandler(int campaignId) {
    libUI.playClick();
    // `playAnimation` stays false, so arriving from here announces the campaign but celebrates
    // nothing.
    libScene.open<SceneBattlefield>(BattlefieldOptions{.campaignId = campaignId, .showName = true});
}

}  // namespace kingdoms
