/*
 * Exercises the client's runtime services on a rig with a recording device: music and clicks, the
 * network check, the account database, temporary files, the advert banner and the loading overlay.
 * The database tests work on a real file, which some of them change or damage from outside to see
 * what the helper makes of it. Network answers are set by each test, and the requests, sounds and
 * opened addresses that the device recorded are then compared.
 */
#include <gmock/gmock.h>

#include "base/Sqlite.h"
#include "runtime/Client.h"
#include "runtime/DBHelper.h"
#include "runtime/FileTool.h"
#include "runtime/Loading.h"
#include "runtime/UIAdIcon.h"
#include "support/LogWatcher.h"
#include "support/RuntimeRig.h"

namespace kingdoms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClientTest : public testing::Test, public RuntimeRig {
protected:
    static constexpr auto kUsers = DBHelper::TABLE_USER;

    DBHelper& db = client.dbHelper;
    const std::filesystem::path dbFile = stage.device().documents / "data.db";
};

TEST_F(ClientTest, MusicFollowsTheSettingsAndIsNotRestarted) {
    // Five calls but three tracks: asking for the kind that is already playing starts nothing.
    for (const Music kind : {Music::City, Music::City, Music::Battle, Music::Battle, Music::City})
        client.initMusic(kind);
    EXPECT_THAT(device.audio().tracks, ElementsAre("soundBg.mp3", "soundFight.mp3", "soundBg.mp3"));
    EXPECT_EQ(client.utils.getSysValue("click"), "true");

    client.playClick();
    client.utils.setSysValue("music", "false");
    client.utils.setSysValue("click", "false");
    // The settings are only stored above; it is this call that applies the music setting.
    client.initMusic();
    EXPECT_EQ(device.audio().playing, "");
    EXPECT_FALSE(device.audio().sounding) << "turning the music off stops all audio";
    // Removes the click recorded while clicks were still on, so that the empty list below speaks
    // for the second click alone.
    device.audio().sounds.clear();
    client.playClick();
    EXPECT_THAT(device.audio().sounds, IsEmpty());

    client.utils.setSysValue("music", "true");
    client.initMusic();
    EXPECT_EQ(device.audio().playing, "soundBg.mp3");
}

TEST_F(ClientTest, AnUnreachableNetworkOffersAnotherCheck) {
    client.networkCheck();
    // Reports the lost network by hand. That has to end the busy state before the dialog appears,
    // and confirming starts a new check, which is busy again.
    device.device().reachabilityListener(false);
    EXPECT_FALSE(stage.isBusy());
    EXPECT_THAT(takeDialogs(), ElementsAre("confirm " + _("sys_network_reconnect")));
    navigator.ok();
    EXPECT_TRUE(stage.isBusy());
}

TEST_F(ClientTest, TheDatabaseKeepsValuesAsText) {
    // The name holds both kinds of quotes, so a value pasted into the SQL would break the
    // statement.
    db.add(kUsers, {{"passport", "o'\"brien"}, {"loginType", 2}});
    db.add(kUsers, {{"passport", "o'\"brien"}, {"isDefault", 0}});
    // The newer row comes first and has no loginType, as columns without a value are left out of
    // the result. The number 2 comes back as the text "2", while the id stays a number.
    EXPECT_THAT(db.fetchAll(kUsers, {{"passport", "o'\"brien"}}, "id, loginType", "id DESC"),
                ElementsAre(Value{{"id", 2}}, Value{{"id", 1}, {"loginType", "2"}}));
    // Row 1 was added without isDefault and keeps the numeric default, which the text "0" of the
    // query does not match; row 2 stored its 0 as text and is found.
    EXPECT_EQ(db.fetchTable(kUsers, {{"isDefault", 0}})["id"], Value(2))
        << "the column's default is a number";
    db.delete_(kUsers, {{"id", 1}});
    EXPECT_EQ(db.fetchAll(kUsers).size(), 1U);

    db.add(DBHelper::TABLE_PVE, {{"hash", "h"}});
    EXPECT_THAT(db.fetchAll(DBHelper::TABLE_PVE), IsEmpty());
}

TEST_F(ClientTest, APasswordThatCannotBeDecryptedCountsAsNotSaved) {
    db.add(kUsers, {{"passport", "a"}, {"passwd", "secret"}});
    EXPECT_EQ(db.fetchTable(kUsers)["passwd"], Value("secret"));
    // Writes past the helper, so the column now holds something it never encrypted. Reading must
    // leave passwd out instead of handing over the raw text.
    Sqlite::open(dbFile)->execute("UPDATE vek_user SET passwd = 'secret'");
    EXPECT_EQ(db.fetchTable(kUsers, {}, "passport, passwd"), (Value{{"passport", "a"}}));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(dbFile).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(ClientTest, ADamagedDatabaseIsSetAsideForOneThatSaves) {
    const std::string damage(5000, 'x');
    files::writeAtomically(dbFile, damage);
    db.openDB(dbFile);
    // The replacement file starts without tables, so the user table has to be created before
    // anything can be added.
    db.createUserTable();
    db.add(kUsers, {{"passport", "a"}});
    // Opening the file a second time shows that the row reached the disk and that the new file is
    // not taken for a damaged one.
    db.openDB(dbFile);
    EXPECT_EQ(db.fetchAll(kUsers).size(), 1U);
    EXPECT_EQ(files::read(dbFile.string() + ".damaged1"), damage);
}

TEST_F(ClientTest, ChangesMadeAsOneFailAsOne) {
    db.add(kUsers, {{"passport", "guest"}, {"isDefault", 1}});
    db.atomically([this] {
        client.utils.setAccountDefault({{"passport", "bound"}});
        // The unknown column makes this step fail between two valid ones. Afterwards guest must
        // exist and still be the default, so the change before it is undone and the deletion after
        // it has no effect.
        db.add(kUsers, {{"passport", "bound"}, {"noSuchColumn", 1}});
        db.delete_(kUsers, {{"passport", "guest"}});
    });
    EXPECT_THAT(db.fetchAll(kUsers, {{"isDefault", 1}}, "passport"),
                ElementsAre(Value{{"passport", "guest"}}));
}

TEST_F(ClientTest, TemporaryFilesStayInTheirFolder) {
    const FileTool& fileTool = client.state<FileTool>();
    EXPECT_FALSE(fileTool.ReadFromTmpFile("chat.html"));
    EXPECT_TRUE(fileTool.WriteToTmpFile("chat.html", "old") && fileTool.WriteToTmpFile("chat.html", "a") &&
                fileTool.AppendToTmpFile("chat.html", std::string(2000, 'b')));
    // Reading stops at 1024 characters: the "a" and 1023 of the 2000 appended ones. The missing
    // "old" shows that writing replaces the content.
    EXPECT_EQ(fileTool.ReadFromTmpFile("chat.html"), "a" + std::string(1023, 'b'));
    EXPECT_FALSE(fileTool.WriteToTmpFile("../outside", "x") ||
                 fileTool.WriteToTmpFile(dbFile.string(), "x") ||
                 fileTool.ReadFromTmpFile("../documents/data.db"));
}

TEST_F(ClientTest, TheBannerTriesThreeTimesAndKeepsThePassportOutOfTheLog) {
    LogWatcher log;
    db.add(kUsers, {{"passport", "guest&passport"}, {"isDefault", 1}});
    // An empty response counts as a failure, so each load uses up its three tries: 3 requests
    // after the first, 6 after the second.
    device.network().answer = [](const auto&) { return platform::HttpResponse{}; };
    auto* banner = UIAdIcon::newAdIcon(client, *stage.root());
    for (const std::size_t total : {3, 6}) {
        banner->loadAdInfo();
        driver.wait(500);
        EXPECT_EQ(device.network().requests.size(), total);
    }
    EXPECT_EQ(device.network().requests[0].url,
              client.settings.SERVER + "/?act=User.firstAccess&game=tz&version=1.27&deviceid=test-device" +
                  "&activeuser=guest%26passport&appid=" + std::string(APPID));
    EXPECT_FALSE(log.contains("guest"));
}

TEST_F(ClientTest, TheBannerShowsItsAdvertAndKeepsOnlyWebAddresses) {
    const Value record{{"adurl", "ads/a.png"}, {"adlink", "ads/go"}, {"updateurl", "https://new"}};
    const std::string picture = files::read(stage.device().resources / "image/site/banner.png").value();
    // The record is captured by reference, so the change made to it further down reaches the next
    // answer.
    device.network().answer = [&](const platform::HttpRequest& request) {
        return platform::HttpResponse{200, request.url == "http://ads/a.png" ? picture : record.dump()};
    };
    auto* banner = UIAdIcon::newAdIcon(client, *stage.root());
    banner->loadAdInfo();
    driver.waitFor("ad.png");
    EXPECT_EQ(banner->contentBounds(), (Rect{0, 270, 480, 50}));
    EXPECT_EQ(model.updateUrl, "https://new");

    driver.tap("ad.png");
    EXPECT_THAT(device.device().openedUrls, ElementsAre("http://ads/go"));

    record.set("updateurl", "file:///etc/passwd");
    banner->loadAdInfo();
    // The banner goes right after asking, and the outcome is still expected in the model.
    banner->removeSelf();
    driver.wait(100);
    EXPECT_EQ(model.updateUrl, "");
}

TEST_F(ClientTest, TheLoadingOverlayTakesPressesWhileLocked) {
    int presses = 0;
    stage.root()->addRect(kContentArea, {})->onTouch([&](const TouchEvent& event) {
        // Counts only the start of a touch, so that one tap adds one press and not a second for
        // its release.
        presses += event.phase == Phase::Began;
        return true;
    });
    Loading loading(stage);
    loading.init();
    loading.lock();
    // The same point is tapped twice; only the lock decides whether the press reaches the area
    // beneath.
    driver.tapAt({20, 20});
    EXPECT_EQ(presses, 0);
    loading.unlock();
    driver.tapAt({20, 20});
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace kingdoms
