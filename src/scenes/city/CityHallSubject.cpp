/*
 * Shows a user's subjects as a row of cards and lets them be abandoned where init allows it. The
 * reply is first measured by fitLines, which settles the two text sizes, and then handed to a list
 * whose renderer draws the picture, the lines and the button. Abandoning goes through a
 * confirmation and a request; when that succeeds, the card is emptied in place without loading the
 * list again.
 */
#include "scenes/city/CityHallSubject.h"

namespace kingdoms {
namespace {

constexpr int kColumns = 5;
constexpr Size kCell{84, 200};
constexpr Point kPicture{42, 42};
constexpr double kLineMargin = 5;
constexpr double kLineSize = 11;

}  // namespace

void CityHallSubject::init(const Value& userId, bool showAbandon) {
    showAbandon_ = showAbandon;
    // Without a user id the player's own subjects are requested.
    model.get(protocol::C_SUBJECTS_GETINFO, this, &CityHallSubject::Listener324,
              {{"userId", userId.isPresent() ? userId : model.getUser()["userId"]}});
}

void CityHallSubject::Listener324(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    // Must come before the list is made, since the renderer takes its text sizes from titleSize_
    // and bodySize_.
    fitLines(event.value["subjects"].items());
    // Padded to at least five entries, so that unused places appear as locked cards. Five cells of
    // 84 with four gaps of 3 fill the width of 432 exactly.
    subjectList_ = libUI.newList({
        .parent = this,
        .x = 24,
        .y = 53,
        .width = 432,
        .height = kCell.height,
        .cellWidth = kCell.width,
        .cellHeight = kCell.height,
        .columns = kColumns,
        .gapX = 3,
        .gapY = 3,
        .data = padded(event.value["subjects"].items(), kColumns),
        .renderer = [this](ListItem* cell, const Value& subject) { renderSubject(cell, subject); },
    });
}

void CityHallSubject::renderSubject(ListItem* cell, const Value& subject) {
    libComponent.contentBgContainer(
        {.parent = cell, .point = Anchor::TopLeft, .width = kCell.width, .height = kCell.height});
    // A padding entry, or one that has been abandoned, is no object and shows just the lock.
    if (!subject.isObject()) {
        cell->addImage("image/city/subjectLock.png", {.x = kPicture.x, .y = kCell.height / 2});
        return;
    }

    cell->addImage("image/city/subjectBg.png", {.x = kPicture.x, .y = kPicture.y});
    // The city may be missing from the table. The card then has no picture and the description
    // gets an empty city name, so the pointer is tested before use.
    const data::WorldCity* city = tables.worldCitys.find(subject["cityId"]);
    if (city) {
        libUI
            .getIconSprite({.parent = cell,
                            .x = kPicture.x,
                            .y = kPicture.y - 6,
                            .imgPath = city->picture(),
                            .columns = 1,
                            .rows = 3})
            ->setScale(0.76);
    }
    addLines(cell, subject, city);
    if (!showAbandon_) return;
    // The handler copies the subject and the cell's index, as both are needed after this call has
    // returned.
    libComponent.redSmallButton(
        {.parent = cell,
         .x = kPicture.x,
         .y = kCell.height - 19,
         .width = 74,
         .height = 30,
         .text = _("button_abandon"),
         .size = 12,
         .onRelease = [this, subject, index = cell->index()] { confirmAbandon(subject, index); }});
}

void CityHallSubject::addLines(ListItem* cell, const Value& subject, const data::WorldCity* city) {
    constexpr double kLinePitch = 16;
    const std::vector<std::string> lines = linesOf(subject, city);
    // Starts one pitch too high because the loop moves down before it draws: 82 - 16 = 66, so the
    // lines land at 82, 98, 114 and so on.
    LabelOptions line{.parent = cell,
                      .x = kLineMargin,
                      .y = 82 - kLinePitch,
                      .size = titleSize_,
                      .font = Font::Bold,
                      .textColor = LibUI::goldColor,
                      .bounds = {0, 0, kCell.width - 2 * kLineMargin, kLinePitch},
                      .shrinkToFit = true};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // The first line is the bold title. The change of style at the second line stays in force
        // for the rest, as the same options object is used again.
        if (index == 1) {
            line.size = bodySize_;
            line.font = Font::Regular;
            line.textColor = LibUI::brightYellowColor;
        }
        line.y = line.y + kLinePitch;
        line.text = lines[index];
        libUI.newLabel(line);
    }
}

std::vector<std::string> CityHallSubject::linesOf(const Value& subject, const data::WorldCity* city) const {
    std::vector<std::string> lines{
        _("city_building_name", {{"name", subject["name"]}, {"level", subject["level"]}})};
    // The description is one translated text that may hold line breaks; split here, its parts
    // follow the title as lines of their own. fitLines measures this same result, so drawing and
    // measuring agree.
    for (std::string& text : Utils::explode("\n", describe(subject, city))) lines.push_back(std::move(text));
    return lines;
}

void CityHallSubject::fitLines(const std::vector<Value>& subjects) {
    // The cell's 84 less a margin of 5 on either side leaves 74.
    constexpr double kWidest = kCell.width - 2 * kLineMargin;
    // Every card draws its name at one size and its facts at another, the sizes at which the widest fits, so
    // that the cards of a row read alike.
    titleSize_ = kLineSize;
    bodySize_ = kLineSize;
    for (const Value& subject : subjects) {
        const std::vector<std::string> lines = linesOf(subject, tables.worldCitys.find(subject["cityId"]));
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const Font font = index == 0 ? Font::Bold : Font::Regular;
            const double width = stage().measureText(lines[index], {.size = kLineSize, .font = font}).width;
            double& size = index == 0 ? titleSize_ : bodySize_;
            if (width > kWidest) size = std::min(size, kLineSize * kWidest / width);
        }
    }
}

std::string CityHallSubject::describe(const Value& subject, const data::WorldCity* city) const {
    return _("city_subject_label",
             {{"name", subject["name"]},
              {"level", subject["level"]},
              {"allianceName", subject["allianceName"].asText(_("alliance_none"))},
              {"cityName", city ? city->name : ""},
              {"silver", subject["contribute"]},
              // Without the offset: the time is the server's already, and the offset would shift it by the
              // device clock's error.
              {"nowDate", utils.secondToString(subject["lastContribute"].asLong(), /*addOffset=*/false)},
              {"zoneId", subject["zoneId"]}});
}

void CityHallSubject::confirmAbandon(const Value& subject, int index) {
    libUI.newConfirm(this, _("city_subject_abandon_confirm"), [this, subject, index] {
        // Remembered when the player confirms, so a cancelled dialog changes nothing. The reply
        // handler needs it to find the card.
        abandonIndex_ = index;
        model.get(protocol::C_SUBJECTS_ABANDON, this, &CityHallSubject::Listener326,
                  {{"userId", subject["id"]}});
    });
}

void CityHallSubject::Listener326(const ReplyEvent& event) {
    stopListening(event);
    // An empty value replaces the subject at its old index, so the other cards keep their places
    // and their indexes stay valid. After a refusal the card is left as it was.
    if (!exception.throw_(event)) subjectList_->updateItem({}, abandonIndex_);
}

}  // namespace kingdoms
