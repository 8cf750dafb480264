/*
 * Shows one technology with its level, progress and description, and lets the player donate silver
 * to it or make it the default. A donation starts in the window that donate opens, which calls
 * give; give queues it with its amount and sends it, and Listener1220 pairs a reply with the
 * oldest entry. An accepted reply changes researchData_ and today's total, and update then redraws
 * the texts.
 */
#include "scenes/social/alliance/SceneAllianceResearch.h"

#include "scenes/social/alliance/SceneAlliance.h"
#include "scenes/social/alliance/WindowAllianceTech.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {
namespace {

using namespace allianceParts;

/// What a request for a new default technology always carries.
constexpr int kDefaultContribution = 100;

constexpr Point kPicture{88, 112};
// Its centre is (240, 213), where update puts the text, at most 388 wide to leave 12 free on each
// side.
constexpr Rect kDescription{34, 178, 412, 70};

}  // namespace

void SceneAllianceResearch::init(const Value& tech) {
    // The donations of a lost connection are never answered.
    stage.bus().listen(events::kGameLogin, *this, [this](const Event&) {
        // Left queued, they would be paired with the replies to later donations and add the wrong
        // amounts. The timer goes too, so the player can donate again at once.
        donations_.clear();
        awaitingDonation_.cancel();
    });
    researchData_ = tech;
    addFrame();
    ui->addImage("image/city/topBg.png", {.point = Anchor::TopLeft});
    addFitted(ui, {16, 14, 300}, _("alliance_tech_title"), kHeading);
    silver_ = libComponent.silverBar({.parent = ui, .x = 366, .y = 4, .user = model.getUser()});
    ui->addImage("image/dialog/headBg.png", {.x = kPicture.x, .y = kPicture.y});
    gameKit.well(ui, kDescription);
    // Holds what update redraws, so that clearing it leaves the frame, the well and the buttons
    // alone.
    facts_ = ui->addGroup();

    libUI.newButton({.parent = ui,
                     .x = 72,
                     .y = kFooterY,
                     .width = 118,
                     .buttonColor = ButtonColor::Green,
                     .text = _("alliance_donate"),
                     .onRelease = [this] { donate(); }});
    defaultButton_ = libUI.newButton({.parent = ui,
                                      .x = 218,
                                      .y = kFooterY,
                                      .width = 162,
                                      .buttonColor = ButtonColor::Blue,
                                      .text = _("alliance_set_defaut"),
                                      .onRelease = [this] { setDefault(); }});
    libComponent.returnButton({.parent = ui, .onRelease = [this] { back(); }});
    update();
}

void SceneAllianceResearch::update() {
    constexpr double kColumn = 158;
    constexpr double kWidth = 288;
    const Value& tech = researchData_;
    facts_->removeChildren();
    addTechIcon(libUI, facts_, kPicture, tech["typeId"], 90);
    addFitted(facts_, {kColumn, 102, kWidth},
              _("alliance_research_label_level", {{"level", tech["level"].asText()}}));
    addFitted(facts_, {kColumn, 126, kWidth},
              _("alliance_research_label_progress",
                {{"contribute", tech["contribute"].asText()}, {"need", tech["needContribute"].asText()}}));
    addFitted(facts_, {kColumn, 150, kWidth},
              _("alliance_research_label_require1", {{"level", tech["needLevel"].asText()}}));
    // A type without a table entry gets no name or description; the lines above still show.
    if (const data::AllianceTech* info = tables.modelAllianceTech.getInfo(tech["typeId"])) {
        const auto [middleX, middleY] = kDescription.center();
        addFitted(facts_, {kColumn, 74, kWidth}, info->name, kTitle);
        addFitted(facts_, {middleX, middleY, kDescription.width - 24, Anchor::Center}, info->desc);
    }
    // A missing isDefault isn't 1 either, so the button is then enabled.
    defaultButton_->setEnabled(tech["isDefault"].toInt() != 1);
    updateUser();
}

void SceneAllianceResearch::updateUser() {
    silver_->setValue(model.getUser()["currSilver"], model.getUser()["maxSilver"]);
}

void SceneAllianceResearch::donate() {
    libUI.openWindow<WindowAllianceTech>(this);
}

void SceneAllianceResearch::give(int amount, OwnedAction onGiven) {
    // One at a time, or a quick second OK gives the silver twice; but one that has waited longer than any
    // reply takes no longer bars the next.
    if (awaitingDonation_.isActive()) return;
    // The job does nothing when it ends: only isActive matters.
    awaitingDonation_ = after(LibScene::kPatience, [] {});
    donations_.push_back({amount, std::move(onGiven)});
    model.get(protocol::C_ALLIANCE_UPGRADETECH, this, &SceneAllianceResearch::Listener1220,
              {{"contribute", amount}, {"typeId", researchData_["typeId"]}});
}

// It keeps listening while an older donation is unanswered (docs/architecture.md): a later request's one
// registration would count the earlier reply with the later amount.
void SceneAllianceResearch::Listener1220(const ReplyEvent& event) {
    if (donations_.empty()) return stopListening(event);
    const Donation donation = donations_.front();
    // Taken out before the error check, as a refused donation has been answered too and must not
    // be paired with the next reply.
    donations_.pop_front();
    // With 50 overdue and 100 sent after it, the first reply takes 50 and keeps the listener and
    // the timer; the second takes 100 and ends both.
    if (donations_.empty()) {
        stopListening(event);
        awaitingDonation_.cancel();
    }
    if (exception.throw_(event)) return;
    donation.onGiven();
    for (const char* field : {"level", "contribute", "needContribute"}) {
        // A field the reply lacks keeps its old value.
        if (const Value value = event.value["allianceTech"][field]; value.isPresent())
            researchData_.set(field, value);
    }
    const Value techs = model[protocol::S_ALLANCE_GET_TECHES];
    // The donation window works out what is left for today from this stored total: 300 and a
    // donation of 50 make 350.
    techs.set("todayContribute", techs["todayContribute"].asNumber() + donation.amount);
    update();
}

void SceneAllianceResearch::setDefault() {
    act(protocol::C_ALLANCE_DEF_TECH,
        {{"techId", researchData_["typeId"]}, {"contribute", kDefaultContribution}}, [this] { back(); });
}

void SceneAllianceResearch::back() {
    libScene.open<SceneAlliance>(SceneAlliance::Tab::Techs);
}

}  // namespace kingdoms
