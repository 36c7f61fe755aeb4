/*
 * Takes DailyReward through calendar days and checks which day it offers, what a claim reports and
 * what it stores. The current day comes from the static DailyReward::todayOverride, and progress
 * sits in the harness settings as a claimed count and the last day. The override is shared by all
 * tests here, so each sets it before spawning its reward.
 */
#include "platform/packages/DailyReward.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"

using namespace plat;
using plat::testing::Harness;

namespace {
constexpr int kMonday = 20000;  // a calendar day number (days since 1970-01-01)

// Holds a world and records the days that claimed reports. The constructor sets only the date and
// open spawns the reward, so a test can write stored settings in between.
struct Calendar {
    Harness h;
    DailyReward* reward = nullptr;
    std::vector<int> days;

    explicit Calendar(int today = kMonday) { DailyReward::todayOverride = today; }
    void open() {
        reward = &h.spawn<DailyReward>("Daily");
        // The listener keeps the address of this Calendar, so the object must not move while the
        // reward can still call it.
        reward->claimed.add([this](int d) { days.push_back(d); });
        h.frames(1);
    }
    void setToday(int d) { DailyReward::todayOverride = d; }
};
}  // namespace

TEST(DailyRewardTest, OneDayPerCalendarDayInOrder) {
    Calendar c;
    c.open();
    EXPECT_EQ(c.reward->dayAvailable(), 1);
    c.reward->claim();
    c.reward->claim();  // the same day again pays nothing
    EXPECT_EQ(c.days, (std::vector<int>{1}));
    EXPECT_EQ(c.reward->dayAvailable(), 0);
    EXPECT_EQ(c.h.settings().getInt(DailyReward::kDaysClaimedKey), 1);
    EXPECT_EQ(c.h.settings().getInt(DailyReward::kLastDayKey), kMonday);

    c.setToday(kMonday + 1);
    EXPECT_EQ(c.reward->dayAvailable(), 2);
    c.reward->claim();
    // Missed days do not reset the run: four days later comes day 3.
    c.setToday(kMonday + 5);
    c.reward->claim();
    EXPECT_EQ(c.days, (std::vector<int>{1, 2, 3}));
}

TEST(DailyRewardTest, AfterDaySevenTheRunStartsAgain) {
    Calendar c;
    c.open();
    for (int i = 0; i < 8; ++i) {
        c.setToday(kMonday + i);
        c.reward->claim();
    }
    EXPECT_EQ(c.days, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));
    // The eighth claim stores 1, not 8: the count starts again with the run.
    EXPECT_EQ(c.h.settings().getInt(DailyReward::kDaysClaimedKey), 1);
}

TEST(DailyRewardTest, StoredStateCarriesOverAndBadValuesRestartTheRun) {
    struct Case {
        int claimedKey, lastDay, today, available;
    };
    // With 3 claimed, nothing is open on the day of the last claim and day 4 opens one day later.
    // Counts of 42 and -5 do not fit a seven-day run, so day 1 is offered.
    for (auto k : {Case{3, kMonday, kMonday, 0}, Case{3, kMonday, kMonday + 1, 4}, Case{6, kMonday - 2, kMonday, 7},
                   Case{42, kMonday - 1, kMonday, 1}, Case{-5, 0, kMonday, 1}}) {
        Calendar c(k.today);
        c.h.settings().setInt(DailyReward::kDaysClaimedKey, k.claimedKey);
        c.h.settings().setInt(DailyReward::kLastDayKey, k.lastDay);
        c.open();
        EXPECT_EQ(c.reward->dayAvailable(), k.available) << k.claimedKey << " " << k.lastDay;
    }
}

TEST(DailyRewardTest, AClockSetBackOpensTheCalendarTomorrowNotNever) {
    Calendar c(kMonday - 30);
    c.h.settings().setInt(DailyReward::kDaysClaimedKey, 2);
    c.h.settings().setInt(DailyReward::kLastDayKey, kMonday);
    c.open();
    EXPECT_EQ(c.reward->dayAvailable(), 0);
    // The stored day was 30 days ahead and is pulled back to today. Left alone, it would keep the
    // calendar shut until the date had passed kMonday.
    EXPECT_EQ(c.h.settings().getInt(DailyReward::kLastDayKey), kMonday - 30);
    c.setToday(kMonday - 29);
    c.reward->claim();
    EXPECT_EQ(c.days, (std::vector<int>{3}));
}

TEST(DailyRewardTest, PanelButtonAndMarksFollowTheState) {
    Harness h;
    DailyReward::todayOverride = kMonday;
    h.settings().setInt(DailyReward::kDaysClaimedKey, 2);
    h.settings().setInt(DailyReward::kLastDayKey, kMonday - 1);
    auto& panel = h.object("Panel");
    // Switched off first, so that finding it active after a frame shows that the reward opened it.
    panel.setActive(false);
    auto& btn = h.object("Claim").add<Button>();
    std::vector<SceneObject*> marks;
    auto& d = h.spawn<DailyReward>("Daily", [&](DailyReward& r) {
        r.panel = Ref<SceneObject>(panel);
        r.claimButton = Ref<Button>(btn);
        for (int i = 0; i < 7; ++i) {
            marks.push_back(&h.object("Mark" + std::to_string(i)));
            r.dayMarks.push_back(Ref<SceneObject>(*marks.back()));
        }
    });
    h.frames(1);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(btn.interactable);
    // Two days are claimed, so the mark at index 1 is on and index 2 lights up only with the claim
    // of day 3.
    EXPECT_TRUE(marks[1]->activeSelf());
    EXPECT_FALSE(marks[2]->activeSelf());

    d.claim();
    EXPECT_FALSE(btn.interactable);
    EXPECT_TRUE(marks[2]->activeSelf());
    d.close();
    EXPECT_FALSE(panel.activeSelf());
}
