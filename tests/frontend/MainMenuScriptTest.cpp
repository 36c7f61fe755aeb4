/*
 * Tests the main menu's script on a scene built in code: first-run questions, daily prizes,
 * rewarded videos, store pages and the way out to the level screen. Menu prepares the harness, the
 * fixed day and the app's details in its constructor; a test then writes the settings it needs,
 * and open() spawns the daily reward and the script. A claim travels from DailyReward to the
 * script through a subscription, while video rewards arrive by method name or through Data_ZT.
 * Results are read from the settings, the texts and the harness's shell, which records quits and
 * opened pages.
 */
#include "frontend/MainMenuScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "MenuTestKit.h"
#include "monetise/Data_ZT.h"
#include "platform/audio/Listener.h"
#include "platform/packages/DailyReward.h"
#include "platform/services/AppInfo.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;
using namespace menutest;

namespace {
// Serves as today's date and as the base for stored claim days: kToday - 1 is a claim made
// yesterday, kToday one made already today.
constexpr int kToday = 20000;

// Holds the menu and the objects it drives. The pointers are null until open(), so a test may
// touch only the harness and its settings before then.
struct Menu {
    Harness h;
    MainMenuScript* menu = nullptr;
    DailyReward* daily = nullptr;
    SceneObject *agePanel = nullptr, *hand = nullptr, *privacy = nullptr, *exit = nullptr, *loading = nullptr;
    Text *cash = nullptr, *dailyCash = nullptr, *ageText = nullptr;
    Button *doubleBtn = nullptr, *ageOk = nullptr;
    Slider* age = nullptr;
    std::vector<SceneObject*> today;  // the day cards' "today" marks, day 1 first

    Menu() {
        defineEmptyScenes({"LevelSelection"});
        DailyReward::todayOverride = kToday;
        auto info = std::make_shared<AppInfo>();
        info->identifier = "com.groundbreak.game";
        // The name contains spaces and an ampersand on purpose, so that the address test can tell
        // whether the name is encoded.
        info->companyName = "Groundbreak Games & Co";
        info->privacyUrl = "https://groundbreak.example/privacy";
        info->storeUrl = "https://store.example/";
        h.world().services().app = info;
    }

    void open() {
        agePanel = &obj(h, "AgePanel", false);
        hand = &obj(h, "Hand");
        privacy = &obj(h, "Privacy", false);
        exit = &obj(h, "Exit", false);
        loading = &obj(h, "Loading", false);
        cash = &text(h, "Cash");
        dailyCash = &text(h, "DailyCash");
        ageText = &text(h, "AgeText");
        doubleBtn = &button(h, "Double");
        ageOk = &button(h, "AgeOk");
        // Starts disabled so that the age test can see the script enable it.
        ageOk->interactable = false;
        age = &h.object("AgeSlider").add<Slider>();
        age->maxValue = 100;
        age->wholeNumbers = true;
        for (int d = 1; d <= DailyReward::kDays; ++d) today.push_back(&obj(h, "Today" + std::to_string(d), false));
        // The daily reward is spawned ahead of the menu, which listens to its claims.
        daily = &h.spawn<DailyReward>("Daily");
        menu = &h.spawn<MainMenuScript>("Menu", [&](MainMenuScript& m) {
            m.cashText = Ref<Text>(*cash);
            m.dailyrewardCoinsText = Ref<Text>(*dailyCash);
            m.doubleRewardBtn = Ref<Button>(*doubleBtn);
            m.AgePanel = Ref<SceneObject>(*agePanel);
            m.ageSlider = Ref<Slider>(*age);
            m.AgeText = Ref<Text>(*ageText);
            m.OkBtnAgeSelector = Ref<Button>(*ageOk);
            m.hand = Ref<SceneObject>(*hand);
            m.privacyDial = Ref<SceneObject>(*privacy);
            m.ExitDialouge = Ref<SceneObject>(*exit);
            m.loading = Ref<SceneObject>(*loading);
            for (auto* mark : today) m.todayMarks.push_back(Ref<SceneObject>(*mark));
        });
        h.frames(1);
    }
    // Reads the stored balance, not the label, and gives 0 when no cash was ever written.
    int cashNow() { return h.settings().getInt("Cash"); }
};
}  // namespace

// Nothing is stored before open(), so both questions appear and the defaults are written, with the
// sound at full volume. The hand is gone after 2.1 seconds.
TEST(MainMenuScriptTest, FirstRunAsksAgeAndPrivacyAndStoresTheFirstRunKeys) {
    Menu m;
    m.open();
    EXPECT_TRUE(m.agePanel->activeSelf());
    EXPECT_TRUE(m.privacy->activeSelf());
    EXPECT_EQ(m.h.settings().getInt("g"), 1);
    EXPECT_EQ(m.h.settings().getFloat("sound"), 1.0f);
    EXPECT_EQ(Listener::volume(), 1.0f);
    EXPECT_EQ(m.cash->text, "0");
    EXPECT_EQ(MainMenuScript::instance->cashText.raw(), m.cash);
    m.h.runFor(2.1);
    EXPECT_FALSE(m.hand->activeSelf());
}

TEST(MainMenuScriptTest, LaterRunsAskNothingAndKeepTheVolume) {
    Menu m;
    m.h.settings().setInt("AgeVerify", 1);
    m.h.settings().setInt("Privacy", 1);
    m.h.settings().setInt("g", 1);
    // A value other than the first-run 1.0 shows that a later start applies the stored volume
    // instead of writing the default over it.
    m.h.settings().setFloat("sound", 0.25f);
    m.h.settings().setInt("Cash", 4321);
    m.open();
    EXPECT_FALSE(m.agePanel->activeSelf());
    EXPECT_FALSE(m.privacy->activeSelf());
    EXPECT_EQ(m.h.settings().getFloat("sound"), 0.25f);
    EXPECT_EQ(Listener::volume(), 0.25f);
    EXPECT_EQ(m.cash->text, "4321");
}

TEST(MainMenuScriptTest, AgeSliderLabelAndConfirm) {
    Menu m;
    m.open();
    struct Case {
        float value;
        const char* label;
    };
    m.menu->SetAgeText();  // slider at 0: the confirm control stays disabled
    EXPECT_EQ(m.ageText->text, "0");
    EXPECT_FALSE(m.ageOk->interactable);
    // 64 and 65 sit on either side of the point where the label turns into "65+". The final 3
    // checks that the label returns to a plain number after that and that the control stays
    // enabled.
    for (auto c : {Case{12, "12"}, Case{30, "30"}, Case{64, "64"}, Case{65, "65+"}, Case{90, "65+"}, Case{3, "3"}}) {
        m.age->setValue(c.value);
        m.menu->SetAgeText();
        EXPECT_EQ(m.ageText->text, c.label) << c.value;
        EXPECT_TRUE(m.ageOk->interactable) << c.value;
    }
    m.menu->AgeConfirmed();
    EXPECT_EQ(m.h.settings().getInt("AgeVerify"), 1);
}

TEST(MainMenuScriptTest, PrivacyAcceptStoresAndDeclineQuits) {
    Menu m;
    m.open();
    // Declining asks the shell to quit, which the harness merely counts, so the test can go on.
    // Nothing is stored, so the question is still unanswered afterwards.
    m.menu->Decline();
    EXPECT_EQ(m.h.shell().quits, 1);
    EXPECT_EQ(m.h.settings().getInt("Privacy"), 0);

    m.menu->AcceptPrivacy();
    EXPECT_EQ(m.h.settings().getInt("Privacy"), 1);
    EXPECT_FALSE(m.privacy->activeSelf());
    m.menu->ShowExitdialouge();
    EXPECT_TRUE(m.exit->activeSelf());
    m.menu->ConfirmExit();
    // The counter adds up over the test: one quit from Decline and one from ConfirmExit.
    EXPECT_EQ(m.h.shell().quits, 2);
}

TEST(MainMenuScriptTest, DailyPrizesByDay) {
    struct Case {
        int day;
        int cash;  // cash after the claim, from 100
        bool doubleStaysOn;
    };
    // Each case starts from 100, so day 3 ends at 100 + 5000 = 5100. Days 2 and 7 pay in unlocks,
    // which leaves the cash at 100 and gives Double nothing to repeat.
    for (auto c : {Case{1, 1100, true}, Case{2, 100, false}, Case{3, 5100, true}, Case{4, 10100, true},
                   Case{5, 15100, true}, Case{6, 20100, true}, Case{7, 100, false}}) {
        Menu m;
        m.h.settings().setInt("Cash", 100);
        // Makes the wanted day the one that waits: for day 4, three days are recorded as claimed
        // and the last claim was yesterday.
        m.h.settings().setInt(DailyReward::kDaysClaimedKey, c.day - 1);
        m.h.settings().setInt(DailyReward::kLastDayKey, kToday - 1);
        m.open();
        m.daily->claim();  // the menu hears the claim through its subscription
        EXPECT_EQ(m.cashNow(), c.cash) << "day " << c.day;
        EXPECT_EQ(m.doubleBtn->interactable, c.doubleStaysOn) << "day " << c.day;
        // Days without a cash prize are left out, as the labels are checked only where the balance
        // changed.
        if (c.cash != 100) {
            EXPECT_EQ(m.cash->text, std::to_string(c.cash));
            EXPECT_EQ(m.dailyCash->text, std::to_string(c.cash));
        }
    }
}

TEST(MainMenuScriptTest, DayTwoOpensVehicleOneAndDaySevenOpensEverything) {
    Menu m2;
    m2.open();
    // Calls the handler directly, so the prize is tested without the day counting in DailyReward.
    m2.menu->OnClaimPrizeDailyReward(2);
    EXPECT_EQ(m2.h.settings().getInt("Vehicle1Status"), 1);
    EXPECT_EQ(m2.h.settings().getInt("Vehicle0Status"), 0);

    Menu m7;
    m7.open();
    m7.menu->OnClaimPrizeDailyReward(7);
    // Vehicles 0 to 15 are unlocked, both ends included; the check on 16 below shows where the
    // range stops.
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(m7.h.settings().getInt("Vehicle" + std::to_string(i) + "Status"), 1) << i;
    EXPECT_EQ(m7.h.settings().getInt("Vehicle16Status"), 0);
    for (const char* k : {"AllLevels", "AllVehicles", "RemoveAds"}) EXPECT_EQ(m7.h.settings().getInt(k), 1) << k;

    m7.menu->OnClaimPrizeDailyReward(8);  // no such day: nothing
    EXPECT_EQ(m7.cashNow(), 0);
}

TEST(MainMenuScriptTest, DoubleVideoPaysTheDayThreePrizeOnceMore) {
    Menu m;
    m.h.settings().setInt(DailyReward::kDaysClaimedKey, 2);
    m.open();
    // The ads controller must exist before the menu asks for a video.
    adController(m.h);
    m.daily->claim();
    EXPECT_EQ(m.cashNow(), 5000);
    m.menu->ShowRewardedVideoforDoubleReward();
    EXPECT_EQ(*Data_ZT::AdType, 18);
    // Stands in for the finished video by reaching the method through its names as text. Renaming
    // the class or the method without changing these strings would break the reward.
    rewardByName(m.h.world(), "MainMenuScript", "DoubleRewardAdded");
    EXPECT_EQ(m.cashNow(), 10000);
    EXPECT_EQ(m.dailyCash->text, "10000");
    // One claim can be doubled once: 5000 becomes 10000, and the button goes off.
    EXPECT_FALSE(m.doubleBtn->interactable);
    // A stale repeat of the same reward kind pays no third time.
    rewardByName(m.h.world(), "MainMenuScript", "DoubleRewardAdded");
    EXPECT_EQ(m.cashNow(), 10000);
}

TEST(MainMenuScriptTest, DoubleIsOfferedOnlyAfterACashClaimAndTodaysCardIsMarked) {
    Menu m;
    m.h.settings().setInt(DailyReward::kDaysClaimedKey, 2);  // day 3 waits
    m.open();
    EXPECT_FALSE(m.doubleBtn->interactable);  // nothing to double yet
    // Two claims are stored, so day 3 waits and only the third mark, today[2], may be on.
    for (int d = 1; d <= DailyReward::kDays; ++d) EXPECT_EQ(m.today[d - 1]->activeSelf(), d == 3) << "day " << d;
    m.daily->claim();
    EXPECT_TRUE(m.doubleBtn->interactable);
    for (auto* mark : m.today) EXPECT_FALSE(mark->activeSelf());

    Menu taken;  // today's prize already claimed: no card waits
    // The last claim carries today's number, so no prize is due until the day changes.
    taken.h.settings().setInt(DailyReward::kLastDayKey, kToday);
    taken.open();
    for (auto* mark : taken.today) EXPECT_FALSE(mark->activeSelf());
}

TEST(MainMenuScriptTest, VideoRewardsArePaidAfterTheMenuClosed) {
    Menu m;
    m.h.settings().setInt(DailyReward::kDaysClaimedKey, 2);
    m.open();
    adController(m.h);
    m.daily->claim();  // day 3: 5000
    m.menu->ShowRewardedVideoforDoubleReward();
    // The menu is destroyed between the request and the reward, as when a player leaves while a
    // video runs. The payment must therefore not depend on a living menu object.
    m.h.world().destroyImmediate(m.menu->object());
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(m.cashNow(), 10000);
    // AdType selects what a watched video pays, so setting it by hand tries the other kinds: 2
    // adds 1000 cash and 17 unlocks vehicle 4.
    Data_ZT::AdType = 2;
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(m.cashNow(), 11000);
    Data_ZT::AdType = 17;
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(m.h.settings().getInt("Vehicle4Status"), 1);
}

TEST(MainMenuScriptTest, DoubleWithoutAClaimAddsNothing) {
    Menu m;
    m.h.settings().setInt("Cash", 300);
    m.open();
    // No prize was claimed in this session, so there is no amount to repeat and the 300 stays as
    // it is.
    m.menu->DoubleRewardAdded();
    EXPECT_EQ(m.cashNow(), 300);
}

TEST(MainMenuScriptTest, VideoOffersAndTheirRewards) {
    Menu m;
    m.open();
    adController(m.h);
    m.menu->ShowRewardedVideo();
    EXPECT_EQ(*Data_ZT::AdType, 2);
    rewardByName(m.h.world(), "MainMenuScript", "AddCashOnRewardedVideo");
    // Two separate methods pay 1000 each, which makes 2000 in the settings and on the label.
    rewardByName(m.h.world(), "MainMenuScript", "Add1000CashOnRewardedVideo");
    EXPECT_EQ(m.cashNow(), 2000);
    EXPECT_EQ(m.cash->text, "2000");

    m.menu->ShowRewardedVideoFreeVehicle();
    EXPECT_EQ(*Data_ZT::AdType, 17);
    rewardByName(m.h.world(), "MainMenuScript", "SuccessRewardFreeVehicle");
    EXPECT_EQ(m.h.settings().getInt("freeVehicle"), 1);
    EXPECT_EQ(m.h.settings().getInt("Vehicle4Status"), 1);
    // The two keys differ only in the case of the first letter and are separate settings. The
    // reward writes "freeVehicle" and leaves this one unset.
    EXPECT_EQ(m.h.settings().getInt("FreeVehicle"), 0);
}

TEST(MainMenuScriptTest, TheMenuStopsListeningWhenDisabled) {
    Menu m;
    m.open();
    // Disabling the menu must remove its subscription. The claim afterwards then reaches no
    // listener, pays nothing, and the event's listener count is 0.
    m.menu->setEnabled(false);
    m.daily->claim();
    EXPECT_EQ(m.cashNow(), 0);
    EXPECT_EQ(m.daily->claimed.count(), 0);
}

TEST(MainMenuScriptTest, StorePagesAndPrivacyOpenEncodedHttpsAddresses) {
    Menu m;
    m.open();
    m.menu->LikeClicked();
    m.menu->MoreAppsClicked();
    m.menu->privacyLink();
    ASSERT_EQ(m.h.shell().opened.size(), 3u);
    EXPECT_EQ(m.h.shell().opened[0], "https://store.example/store/apps/details?id=com.groundbreak.game");
    // Spaces become %20 and the ampersand %26. Left as it is, the ampersand would end the id
    // parameter and cut the name short.
    EXPECT_EQ(m.h.shell().opened[1], "https://store.example/store/apps/developer?id=Groundbreak%20Games%20%26%20Co");
    EXPECT_EQ(m.h.shell().opened[2], "https://groundbreak.example/privacy");
}

TEST(MainMenuScriptTest, NoConfiguredStoreOpensNothing) {
    Menu m;
    // Cleared before open(). Without a store address the button does nothing, rather than opening
    // a page with an incomplete address.
    m.h.world().services().app->storeUrl.clear();
    m.open();
    m.menu->LikeClicked();
    EXPECT_TRUE(m.h.shell().opened.empty());
}

TEST(MainMenuScriptTest, ConfigRefusesPagesThatAreNotHttps) {
    const auto file = std::filesystem::temp_directory_path() / "gb-menu-app.json";
    // Three ways to be refused: plain http, another scheme, and an https address with a space in
    // it.
    for (const char* bad : {"http://store.example", "file:///etc/passwd", "https://a b"}) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before load() reads it. Each pass overwrites the file from the one before.
        std::ofstream(file) << R"({"format": 1, "identifier": "a", "companyName": "b", "storeUrl": ")" << bad << "\"}";
        auto info = AppInfo::load(file);
        ASSERT_FALSE(info.ok()) << bad;
        EXPECT_NE(info.error().find("\"storeUrl\" must be an https:// address"), std::string::npos) << info.error();
    }
    std::filesystem::remove(file);
}

TEST(MainMenuScriptTest, PlayShowsLoadingAndMovesOnTwoSecondsLater) {
    Menu m;
    m.open();
    m.menu->PlayClicked();
    EXPECT_TRUE(m.loading->activeSelf());
    // 1.9 seconds is still too early and 1.9 + 0.2 = 2.1 is late enough, so the pair brackets the
    // two-second wait without depending on the exact frame.
    m.h.runFor(1.9);
    EXPECT_FALSE(Scenes::isLoaded("LevelSelection"));
    m.h.runFor(0.2);
    EXPECT_TRUE(Scenes::isLoaded("LevelSelection"));
}
