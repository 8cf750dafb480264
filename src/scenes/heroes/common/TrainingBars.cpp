/*
 * Works out a training hero's experience from the hero's record and a given time, and draws it as
 * a bar above a countdown. getCurrExp() does the sum and limitOf() finds the target;
 * hasEarnedLevel(), follow() and show() bring the two together. The experience bar has no clock of
 * its own: it moves when follow() or show() is called with a hero's record.
 */
#include "scenes/heroes/common/TrainingBars.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "runtime/Client.h"
#include "runtime/I18n.h"

namespace kingdoms {
namespace {

constexpr double kBarWidth = 190;
constexpr double kCountdownY = 24;
constexpr Color kCountdownColor{255, 165, 165};

/// The experience to pass for the hero's next level; nothing at the highest.
std::optional<int> limitOf(const data::Tables& tables, const Value& hero) {
    // The table is keyed by the level to reach, so a hero of level 4 looks up row 5. Adding in 64
    // bits keeps the highest int from overflowing.
    const int* limit = tables.heroExp.find(std::int64_t{hero["level"].asInt()} + 1);
    return limit ? std::optional(*limit) : std::nullopt;
}

std::int64_t experienceOf(const Services& services, const Value& hero) {
    return getCurrExp(hero, services.model.getUser()["level"].asInt(), services.utils.getCurrTime());
}

}  // namespace

double getExpSpeed(const Value& expSpeed, const Value& expMulti) {
    return expSpeed.asNumber() * (1 + expMulti.asNumber());
}

std::int64_t getCurrExp(const Value& hero, int playerLevel, Seconds now) {
    if (hero["level"].asInt() == playerLevel) return hero["exp"].asLong();
    // A `lastModify` later than `now` counts as no time passed, so a difference between clocks
    // takes nothing away from the stored experience.
    const double elapsed = std::max(0.0, static_cast<double>(now) - hero["lastModify"].asNumber());
    // The speed is per hour and the time in seconds: 1800 seconds at speed 200 with a multiplier
    // of 0.5 give 1800 * 300 / 3600 = 150.
    const double gain = elapsed * getExpSpeed(hero["expSpeed"], hero["expMulti"]) / 3600;
    return saturate<std::int64_t>(hero["exp"].asNumber() + gain);
}

bool hasEarnedLevel(const Services& services, const Value& hero) {
    const auto limit = limitOf(services.tables, hero);
    // Experience exactly at the limit does not count yet. A hero at the highest level has no limit
    // and so never earns one.
    return limit && experienceOf(services, hero) > *limit &&
           hero["level"].asInt() < services.model.getUser()["level"].asInt();
}

TrainingBars::TrainingBars(Stage& onStage, Client& of, const Value& hero, Point at, Action onEnd)
    : Panel(onStage, of),
      expBg_(addBar(0, "image/hero/barGreen.png")),
      caption_(
          addText({}, {0, 2}, {.size = 12, .shadow = kBlack, .width = kBarWidth, .align = Align::Center})) {
    setPosition(at);
    expBg_->setName("expBar");
    // Gives the bar its first values, since addBar() starts it at 0 of 1. follow() skips a hero at
    // or past the limit, so such a hero would otherwise keep an empty bar.
    show(hero, experienceOf(*this, hero));

    addBar(kCountdownY, "image/hero/barYellow.png");
    libComponent.timerLabel({.parent = this,
                             .x = 71,
                             .y = kCountdownY + 2.5,
                             .timestamp = utils.secondsUntil(hero["trainingEndTime"]),
                             .fontSize = 11,
                             .textColor = kCountdownColor,
                             .hideImg = true,
                             .hidden = true,
                             .name = "trainingTime",
                             .completeHandler = std::move(onEnd)});
}

ProgressBar* TrainingBars::addBar(double y, const char* fill) {
    return libUI.newProgressBar({.parent = this,
                                 .y = y,
                                 .bgImgPath = "image/hero/barBg.png",
                                 .progressImgPath = fill,
                                 .current = 0,
                                 .limit = 1,
                                 .offset = 6});
}

void TrainingBars::follow(const Value& hero) {
    const auto limit = limitOf(tables, hero);
    // From the limit on, the bar and caption stay as they were last drawn.
    if (limit && experienceOf(*this, hero) < *limit) show(hero, experienceOf(*this, hero));
}

void TrainingBars::show(const Value& hero, std::int64_t experience, bool capped) {
    const auto limit = limitOf(tables, hero);
    if (!limit) {
        // Without a limit there is no ratio to draw, so the bar is simply full.
        expBg_->setValue(1, 1);
        return caption_->setText(_("hero_highest_level"));
    }
    // The bar gets the clamped value even when `capped` is false. With 620 of 500 it is full
    // either way, while the caption reads "500/500" capped and "620/500" otherwise.
    const auto shown = std::clamp<std::int64_t>(experience, 0, *limit);
    expBg_->setValue(shown, *limit);
    caption_->setText(fmt::format("{}/{}", capped ? shown : experience, *limit));
}

void confirmStopTraining(const Owner* owner, Client& client, Action stop) {
    const std::vector<data::PriceRow> rows = client.model.getConsumeData(data::staticInfo::ID_END_TRAINING);
    // With no price row the price is 1, and that is the amount both named in the question and
    // passed on to confirmGold().
    const double price = rows.empty() ? 1 : rows.front().price;
    client.state<LibComponent>().confirmGold(
        owner, client.i18n._("hero_stop_training_confirm", {{"needCoin", price}}), price, std::move(stop));
}

}  // namespace kingdoms
