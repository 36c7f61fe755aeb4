#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {

template <class T>
class Schema;
class Button;

// A seven-day prize calendar. One day becomes claimable per calendar day:
// claiming day d (1..7) raises `claimed(d)`; the next day opens on a later
// calendar day; after day 7 the calendar starts again at day 1. Missed days
// do not reset the run.
//
// State lives in two int keys of its own: "DailyRewardDaysClaimed" (days of
// the current run already claimed, 0..6) and "DailyRewardLastDay" (calendar
// day number of the last claim, days since 1970-01-01 local time; 0 = never).
// A clock set back before the last claim rewrites the last day to today, so
// the calendar opens again tomorrow instead of staying shut for good.
//
// "Today" is the local calendar day of the wall clock, unless todayOverride
// is non-zero (tests and play scripts set it; never wall time there).
class DailyReward : public Behaviour {
public:
    static void describe(Schema<DailyReward>& s);

    static constexpr const char* kDaysClaimedKey = "DailyRewardDaysClaimed";
    static constexpr const char* kLastDayKey = "DailyRewardLastDay";
    static constexpr int kDays = 7;

    // Calendar day number to use as today; 0 reads the wall clock.
    static inline ProcessStatic<int> todayOverride{0};
    static int today();

    // The claim event, with the day number (1..7).
    Event<int> claimed;

    // Shown at the first frame when a day is claimable (optional).
    Ref<SceneObject> panel;
    // Interactable exactly while a day is claimable (optional).
    Ref<Button> claimButton;
    // One mark per day, shown for the days of the current run already claimed (optional).
    List<Ref<SceneObject>> dayMarks;

    // The day that claim() would pay now, or 0 when today's day was taken.
    int dayAvailable() const;
    // The next day of the run (1..7), claimable or not.
    int nextDay() const;
    // Pays the available day: stores the state, then raises `claimed`. Nothing when none is available.
    void claim();
    // Hides `panel`.
    void close();
    // Re-reads the state into the panel, button and marks.
    void refresh();

    std::string typeName() const override { return "DailyReward"; }

protected:
    void onStart() override;
};

}  // namespace plat
