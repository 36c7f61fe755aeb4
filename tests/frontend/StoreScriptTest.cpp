/*
 * Checks the store's video offers: each has its own stored count of watched videos and pays cash
 * when the count reaches its goal. Store builds the screen with two offers, and watch() plays one
 * video through from request to reward. The reward goes through the reflected handler name, the
 * route the dispatcher uses. Cash and counts that should be there at opening must be stored before
 * open().
 */
#include "frontend/StoreScript.h"

#include <gtest/gtest.h>

#include "MenuTestKit.h"
#include "monetise/Data_ZT.h"
#include "platform/core/Fault.h"
#include "platform/core/Log.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;
using namespace menutest;

namespace {
// Two offers: 3 videos for 5000, 5 videos for 12000.
struct Store {
    Harness h;
    StoreScript* store = nullptr;
    std::vector<Text*> counts, rewards;
    Text *coins = nullptr, *money = nullptr;

    void open() {
        for (int i = 0; i < 2; ++i) {
            counts.push_back(&text(h, "Count" + std::to_string(i)));
            rewards.push_back(&text(h, "Reward" + std::to_string(i)));
        }
        coins = &text(h, "Coins");
        money = &text(h, "Money");
        store = &h.spawn<StoreScript>("Store", [&](StoreScript& s) {
            s.numberOfvideo = {3, 5};
            s.reward = {5000, 12000};
            for (int i = 0; i < 2; ++i) {
                s.watchvideoCount.push_back(Ref<Text>(*counts[i]));
                s.rewardText.push_back(Ref<Text>(*rewards[i]));
            }
            s.CoinsText = Ref<Text>(*coins);
            s.moneytext = Ref<Text>(*money);
        });
        // Requests for a video go to the static controller, so it has to be installed before a
        // test calls ShowRewardedAd.
        adController(h);
        h.frames(1);
    }
    // The request comes first because WatchStatus takes no argument: it credits the offer that was
    // last asked for.
    void watch(int offer) {
        store->ShowRewardedAd(offer);
        rewardByName(h.world(), "StoreScript", "WatchStatus");
    }
};
}  // namespace

TEST(StoreScriptTest, OpeningShowsCashAndTheFirstOffer) {
    Store s;
    s.h.settings().setInt("Cash", 750);
    s.h.settings().setInt("GetWatchVideo0", 2);
    s.open();
    EXPECT_EQ(s.coins->text, "750");
    EXPECT_EQ(s.money->text, "750");
    EXPECT_EQ(s.counts[0]->text, "2 / 3");
    EXPECT_EQ(s.rewards[0]->text, "5000");
    EXPECT_EQ(s.counts[1]->text, "");  // only the first offer is filled on opening
    EXPECT_EQ(StoreScript::instance.get().get(), s.store);
}

TEST(StoreScriptTest, TheThirdVideoPaysOnceAndTheCountStartsAgain) {
    Store s;
    s.open();
    s.watch(0);
    EXPECT_EQ(*Data_ZT::AdType, 6);
    EXPECT_TRUE(Log::contains("Show Rewarded AD : 0"));
    // The second of three videos moves the count to 2 and pays nothing yet.
    s.watch(0);
    EXPECT_EQ(s.h.settings().getInt("Cash"), 0);
    EXPECT_EQ(s.counts[0]->text, "2 / 3");
    // The third reaches the goal: 5000 is paid, the count returns to 0, and both cash texts
    // follow.
    s.watch(0);
    EXPECT_EQ(s.h.settings().getInt("Cash"), 5000);
    EXPECT_EQ(s.h.settings().getInt("GetWatchVideo0"), 0);
    EXPECT_EQ(s.counts[0]->text, "0 / 3");
    EXPECT_EQ(s.coins->text, "5000");
    EXPECT_EQ(s.money->text, "5000");
    // A fourth video opens a new round at 1 and leaves the cash alone.
    s.watch(0);
    EXPECT_EQ(s.h.settings().getInt("Cash"), 5000);
    EXPECT_EQ(s.counts[0]->text, "1 / 3");
}

TEST(StoreScriptTest, OffersCountApartAndAStaleCountAboveTheGoalStillPays) {
    Store s;
    s.h.settings().setInt("GetWatchVideo1", 7);  // left over from a larger goal
    s.open();
    s.watch(0);
    EXPECT_EQ(s.h.settings().getInt("GetWatchVideo0"), 1);
    // The stored 7 becomes 8, past the goal of 5. Payment must therefore test for reaching or
    // passing the goal, since a test for equality would never pay here.
    s.watch(1);
    EXPECT_EQ(s.h.settings().getInt("Cash"), 12000);
    EXPECT_EQ(s.counts[1]->text, "0 / 5");
    EXPECT_EQ(s.h.settings().getInt("GetWatchVideo0"), 1);
}

TEST(StoreScriptTest, AnUnknownOfferCountsNothing) {
    Store s;
    s.open();
    EXPECT_THROW(s.store->ShowRewardedAd(4), Fault);  // the list lookup aborts before a video is asked for
    StoreScript::WatchStatus();                       // a stray reward: nothing was asked for
    // Neither the rejected offer nor the first one may have gained a count, so the stray reward
    // did not fall back to offer 0.
    EXPECT_FALSE(s.h.settings().has("GetWatchVideo4"));
    EXPECT_FALSE(s.h.settings().has("GetWatchVideo0"));
}

TEST(StoreScriptTest, AVideoThatEndsAfterTheStoreClosedStillCountsAndPays) {
    Store s;
    s.h.settings().setInt("GetWatchVideo0", 2);
    s.open();
    s.store->ShowRewardedAd(0);
    // The object is removed at once, so the reward below arrives with no store screen left.
    s.h.world().destroyImmediate(s.store->object());
    // Kind 6 is the one the store requests, and it leads the dispatcher to the store's handler.
    // The stored 2 becomes 3, which pays 5000 and clears the count.
    Data_ZT::AdType = 6;
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(s.h.settings().getInt("Cash"), 5000);
    EXPECT_EQ(s.h.settings().getInt("GetWatchVideo0"), 0);
}
