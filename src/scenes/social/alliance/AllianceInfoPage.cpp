/*
 * Shows the player's own alliance and lets those entitled to it change badge, motto and post. The
 * constructor builds the lasting controls, while facts_ holds what is redrawn from stored()
 * whenever updateAllianceInfo runs. open() draws what is already stored and then asks for fresh
 * data, which Listener1222 stores and draws. Actions go out as requests, and the page changes only
 * when their replies are accepted.
 */
#include "scenes/social/alliance/AllianceInfoPage.h"

#include "scenes/social/alliance/SceneAllianceChooseBadge.h"
#include "scenes/social/alliance/WindowAllianceRecord.h"
#include "scenes/social/alliance/allianceParts.h"

namespace kingdoms {
namespace {

using namespace allianceParts;

// Compared with the id of the player's post: 2 may still edit the motto, 3 may not.
constexpr int kLastPostThatEditsMotto = 2;

constexpr double kColumn = 173;
constexpr Rect kNextPost{kColumn, 100, 285, 34};
constexpr Rect kMotto{kColumn, 163, 285, 100};
constexpr Line kCountry{412, 49, 48};

}  // namespace

AllianceInfoPage::AllianceInfoPage(Stage& onStage, Screen& home) : AlliancePage(onStage, home) {
    // The centre is needed first: the badge, its caption and its edit button are all placed from
    // it.
    badgeCenter_ = addStandard(this, {24, 38});
    gameKit.well(this, kNextPost);
    // Made before the buttons so that they stay on top. Redrawing replaces only the group's
    // children, so a new badge doesn't cover its edit button.
    facts_ = addGroup();
    // Stands in for the country's name until the first drawFacts clears the group.
    addFitted(facts_, kCountry, _("alliance_kindom"));
    addBadgeControls();
    addPostControls();
    addMotto();
}

void AllianceInfoPage::addBadgeControls() {
    badgeButton_ = addEditButton(badgeCenter_ + Point{48, 30}, "changeBadge", [this] { chooseBadge(); });
    price_ = libComponent.iconLabel({.parent = this,
                                     .x = 22,
                                     .y = 200,
                                     .frame = icon::kGold,
                                     .textColor = LibUI::goldColor,
                                     .offset = 2,
                                     .name = "badgePrice"});
    upgradeButton_ = libUI.newButton({.parent = this,
                                      .x = 122,
                                      .y = 210,
                                      .width = 76,
                                      .height = 32,
                                      .buttonColor = ButtonColor::Green,
                                      .text = _("alliance_button_upgrade"),
                                      .name = "upgradeBadge",
                                      .onRelease = [this] { confirmUpgrade(); }});
    // Disabled until updateAllianceInfo finds a price, so no upgrade can be confirmed without one.
    upgradeButton_->setEnabled(false);
    libUI.newLabel({.parent = this,
                    .x = 20,
                    .y = 236,
                    .text = _("alliance_upgrade_record"),
                    .textColor = LibUI::blueColor,
                    .bounds = {0, 0, 140, 20},
                    .underLine = true,
                    .linkHandler = [this] { libUI.openWindow<WindowAllianceRecord>(); }});
}

void AllianceInfoPage::addPostControls() {
    promoteButton_ = libUI.newButton({
        .parent = this,
        .x = kNextPost.right() - 60,
        .y = kNextPost.center().y,
        .width = 116,
        .height = 30,
        .buttonColor = ButtonColor::Blue,
        .text = _("alliance_button_promote"),
        .size = 13,
        .name = "promote",
        .onRelease = [this] { request(protocol::C_ALLIANCE_PROMOTE, &AllianceInfoPage::Listener1232); },
    });
}

void AllianceInfoPage::addMotto() {
    const double captionY = kMotto.y - 14;
    addFitted(this, {kColumn, captionY, 200}, _("alliance_motto"), kHeading);
    motto_ = libUI.newTextArea(
        {.parent = this, .x = kMotto.x, .y = kMotto.y, .width = kMotto.width, .height = kMotto.height});
    mottoButton_ =
        addEditButton({kMotto.right() - 15, captionY}, "editMotto", [this] { showMottoEditField(); });
}

Button* AllianceInfoPage::addEditButton(Point at, const std::string& name, Action action) {
    Button* button = libUI.newImageButton({.parent = this,
                                           .x = at.x,
                                           .y = at.y,
                                           .imgPath = "image/button/Button_edit.png",
                                           .disabledFrame = 3,
                                           .name = name,
                                           .onRelease = std::move(action)});
    // Hidden until updateAllianceInfo knows whether this player may use it.
    button->setVisible(false);
    return button;
}

void AllianceInfoPage::open() {
    if (stored().isPresent()) updateAllianceInfo();
    requestInfo();
}

// Brings the texts and the player's rights in line with the stored info. It must run after each
// change to that info, as the controls don't follow it by themselves.
void AllianceInfoPage::updateAllianceInfo() {
    const Value info = stored();
    const std::optional<int> post = info["currentPost"]["id"].toInt();
    drawFacts(info);
    motto_->setText(info["alliance"]["declaration"]);
    // Without a next level there is no cost: the label shows 0 and the upgrade button stays
    // disabled.
    price_->setValue(info["nextBadgeLevel"]["goldCost"].asText("0"));
    badgeButton_->setVisible(isSameId(info["alliance"]["adminId"], model.getUser()["id"]));
    // A player whose post has no id gets no edit button.
    mottoButton_->setVisible(post && *post <= kLastPostThatEditsMotto);
    upgradeButton_->setEnabled(info["nextBadgeLevel"]["goldCost"].toNumber().has_value());
    // Only an explicit false disables promotion; a reply without the field leaves it enabled.
    promoteButton_->setEnabled(info["canPromote"] != Value(false));
}

void AllianceInfoPage::drawFacts(const Value& info) {
    const Value alliance = info["alliance"];
    // Old facts are removed first, or the new texts would be drawn over them.
    facts_->removeChildren();
    addBadge(libUI, facts_, badgeCenter_, alliance["badgeId"], alliance["badgeLevel"]);
    addStandardCaption(
        facts_, badgeCenter_,
        _("alliance_info_label_emblem_Level", {{"badgeLevel", alliance["badgeLevel"].asText()}}));

    // The width of 205 ends the name at 378, short of the flag placed at 396.
    addFitted(facts_, {kColumn, kCountry.y, 205}, nameLine(alliance), kTitle);
    addFlag(facts_, {kCountry.x - 16, kCountry.y + 1}, tables.countrys.find(alliance["countryId"]));
    addFitted(facts_, kCountry, tables.countrys.nameOf(alliance["countryId"]));
    addFitted(facts_, {kColumn, 71, 280},
              _("alliance_info_label_adminName", {{"adminName", alliance["adminName"].asText()}}));
    addFitted(facts_, {kColumn, 89, 175},
              _("alliance_info_label_currPost", {{"currentPost", info["currentPost"]["name"].asText()}}));
    // Anchored at its right end, 458, and 104 wide, so it starts at 354, clear of the post line
    // that ends at 348.
    addFitted(facts_, {kMotto.right(), 89, 104, Anchor::CenterRight},
              _("alliance_info_label_member", {{"currentMember", alliance["currMember"].asText()},
                                               {"maxMember", alliance["maxMember"].asText()}}));
    // Runs from 181 to 337 and so stops just before the promote button.
    addFitted(facts_, {kColumn + 8, kNextPost.center().y, 156},
              _("alliance_next_post_name") + info["nextPost"]["name"].asText(), kHeading);
}

void AllianceInfoPage::requestInfo() {
    request(protocol::C_ALLIANCE_GET_INFO, &AllianceInfoPage::Listener1222);
}

void AllianceInfoPage::chooseBadge() {
    const Value alliance = stored()["alliance"];
    // A missing level or badge counts as 1, so the chooser gets valid numbers in any case.
    libScene.open<SceneAllianceChooseBadge>(alliance["badgeLevel"].toInt().value_or(1),
                                            alliance["badgeId"].toInt().value_or(1), /*hasJoined=*/true);
}

void AllianceInfoPage::confirmUpgrade() {
    // The price is read from the store at the moment of asking, and the request goes out only if
    // the player agrees.
    libUI.newConfirm(
        this, _("gold_to_alliance_upgrade", {{"needCoin", stored()["nextBadgeLevel"]["goldCost"]}}),
        [this] { request(protocol::C_ALLIANCE_UPGRADE_BADGE, &AllianceInfoPage::Listener1212); });
}

void AllianceInfoPage::showMottoEditField() {
    // The field is made on first use and then only hidden and shown again. It lies exactly over
    // the motto.
    if (!mottoField_) {
        mottoField_ =
            libUI.newTextInput({.parent = this,
                                .x = kMotto.x,
                                .y = kMotto.y,
                                .width = kMotto.width,
                                .height = kMotto.height,
                                .root = &screen(),
                                .submitHandler = [this](const std::string& text) { sendMotto(text); }});
    }
    // Refilled from the motto on show each time, so a draft that was not accepted does not come
    // back.
    mottoField_->setText(motto_->text());
    mottoField_->setVisible(true);
}

void AllianceInfoPage::hideMottoEditField() {
    // The field may not have been made yet. When it has, focus is taken away so that a hidden
    // field gets no more typing.
    if (!mottoField_) return;
    stage().setKeyboardFocus(nullptr);
    mottoField_->setVisible(false);
}

void AllianceInfoPage::sendMotto(const std::string& motto) {
    // Kept because Listener1206 shows this text and takes none from the reply.
    sentMotto_ = motto;
    request(protocol::C_AllIANCE_CHANGE_INFO, &AllianceInfoPage::Listener1206, {{"declaration", motto}});
}

void AllianceInfoPage::Listener1222(const ReplyEvent& event) {
    if (store(event)) updateAllianceInfo();
}

void AllianceInfoPage::Listener1206(const ReplyEvent& event) {
    stopListening(event);
    // On a refusal the field stays open with the player's text, and the old motto remains beneath
    // it.
    if (exception.throw_(event)) return;
    motto_->setText(sentMotto_);
    hideMottoEditField();
}

void AllianceInfoPage::Listener1212(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    libUI.popUpTip(_("alliance_info_popup_upgradeSuccess"));
    // The new level and the next price are not taken from this reply; asking for the info again
    // brings both through Listener1222.
    requestInfo();
}

}  // namespace kingdoms
