/*
 * Pays one reward per calendar day in a repeating run and drives its panel. Progress lives in two
 * settings: the days claimed in this run and the day number of the last claim, where 0 means none
 * yet. dayAvailable() derives the claimable day from them, claim() advances them, and refresh()
 * mirrors them in the button and marks. Skipped days do not reset the run.
 */
#include "platform/packages/DailyReward.h"

#include <ctime>

#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"

namespace plat {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int daysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2 ? 1 : 0;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Check with 1970-01-01: it becomes year 1969, so era 4, yoe 369, doy 306 and doe 135080;
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

int daysClaimed() {
    int n = Settings::getInt(DailyReward::kDaysClaimedKey);
    // A corrupt value restarts the run rather than paying an unknown day.
    return n < 0 || n >= DailyReward::kDays ? 0 : n;
}

}  // namespace

// Uses the local date, so a new day opens at local midnight; a nonzero override replaces the
// clock.
int DailyReward::today() {
    if (*todayOverride != 0) return *todayOverride;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int DailyReward::nextDay() const { return daysClaimed() + 1; }

int DailyReward::dayAvailable() const {
    int last = Settings::getInt(kLastDayKey);
    int now = today();
    if (last != 0 && now <= last) return 0;
    return nextDay();
}

void DailyReward::claim() {
    int last = Settings::getInt(kLastDayKey);
    int now = today();
    if (last != 0 && now < last) {
        log("DailyReward: the clock is before the last claim; the next day opens tomorrow");
        // No prize is paid here; storing today makes dayAvailable() return 0 until the date moves
        // past it.
        Settings::setInt(kLastDayKey, now);
        refresh();
        return;
    }
    int day = dayAvailable();
    if (day == 0) {
        log("DailyReward: today's prize was already claimed");
        return;
    }
    // Claiming the last day stores 0, so the run starts again at day 1.
    Settings::setInt(kDaysClaimedKey, day % kDays);
    Settings::setInt(kLastDayKey, now);
    refresh();
    // Called last, so whatever it triggers reads the progress already stored.
    claimed(day);
}

void DailyReward::close() { panel->setActive(false); }

void DailyReward::refresh() {
    const int claimedDays = daysClaimed();
    const bool open = dayAvailable() != 0;
    if (claimButton) claimButton->interactable = open;
    for (int i = 0; i < dayMarks.size(); ++i)
        if (dayMarks[i]) dayMarks[i]->setActive(i < claimedDays);
}

void DailyReward::onStart() {
    int last = Settings::getInt(kLastDayKey);
    // A stored day in the future would block claims until the clock caught up; pulling it back to
    // today limits the wait to the next day.
    if (last != 0 && today() < last) Settings::setInt(kLastDayKey, today());
    refresh();
    if (panel) panel->setActive(dayAvailable() != 0);
}

void DailyReward::describe(Schema<DailyReward>& s) {
    s.staticField("todayOverride", &todayOverride);
    s.field("panel", &DailyReward::panel);
    s.field("claimButton", &DailyReward::claimButton);
    s.field("dayMarks", &DailyReward::dayMarks);
    s.op("dayAvailable", &DailyReward::dayAvailable);
    s.op("nextDay", &DailyReward::nextDay);
    s.op("claim", &DailyReward::claim);
    s.op("close", &DailyReward::close);
    s.op("refresh", &DailyReward::refresh);
    s.staticOp("today", &DailyReward::today);
}
GB_COMPONENT(DailyReward);

}  // namespace plat
