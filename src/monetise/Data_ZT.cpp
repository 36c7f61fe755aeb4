/*
 * Pays the reward whose kind is in AdType by walking a table of class and operation names. AdType
 * must be set before RewardedAdWatched runs; the matching rows then run in table order until one
 * fails. Rows that set cash call DatabaseManager directly, the others go through OwnerCall by
 * name.
 */
#include "monetise/Data_ZT.h"

#include "monetise/OwnerCall.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "store/DatabaseManager.h"

namespace game {

const std::vector<Data_ZT::RewardHandler>& Data_ZT::defaultHandlers() {
    // Row order matters within a kind: 8 sets the cash before it updates the text. Kinds 0, 1 and
    // 4 have no row, so they pay nothing and log no error.
    static const std::vector<RewardHandler> t = {
        {2, "MainMenuScript", "AddCashOnRewardedVideo", {}},
        {3, "GamePlayScript", "Add10MintsOnVideo", {}},
        {5, "VehicleSelectionScript", "AddCashOnRewardedVideo", {}},
        {6, "StoreScript", "WatchStatus", {}},
        {7, "DatabaseManager", "SetCash", 1000},
        {8, "DatabaseManager", "SetCash", 1000},
        {8, "VehicleSelectionScript", "UpdateCashText", {}},
        {9, "MainMenuScript", "Add1000CashOnRewardedVideo", {}},
        {10, "GamePlayScript", "UnlockVehicleOnRewardedVideo", {}},
        {11, "GamePlayScript", "DoubleCashReward", {}},
        {12, "GamePlayScript", "SkipLevelOnVideo", {}},
        {13, "CharacterSelection", "AddCashOnRewardedVideo", {}},
        {14, "ChoicemodeSelection", "UnlockLevelOnVideo_Success", {}},
        {15, "ActiveSuperHeroes", "ActiveSuperHeroOnVideo", {}},
        {16, "HeroMovement", "SuccessReward", {}},
        {17, "MainMenuScript", "SuccessRewardFreeVehicle", {}},
        {18, "MainMenuScript", "DoubleRewardAdded", {}},
        {19, "ChoicemodeSelection", "UnlockSecondModeOnVideo", {}},
        {20, "ChoicemodeSelection", "UnlockThirdmodeOnVideo", {}},
    };
    return t;
}

const std::vector<Data_ZT::RewardHandler>& Data_ZT::handlers() { return *table_; }
void Data_ZT::setHandlers(std::vector<RewardHandler> table) { table_ = std::move(table); }

void Data_ZT::RewardedAdWatched() {
    plat::log("Reward Received");
    // Read once, so a handler that changes AdType cannot redirect the remaining steps.
    int kind = *AdType;
    // A copy: a handler may swap the table (tests) while it runs.
    auto table = *table_;
    for (auto& h : table) {
        if (h.kind != kind) continue;
        // The progress store is a static class in every build: call it directly.
        if (h.owner == "DatabaseManager" && h.op == "SetCash" && h.arg) {
            DatabaseManager::SetCash(*h.arg);
            continue;
        }
        plat::Json arg = h.arg ? plat::Json(*h.arg) : plat::Json();
        // A null pointer marks a step without an argument; an empty answer means success.
        std::string why = OwnerCall::call(h.owner, h.op, h.arg ? &arg : nullptr);
        if (!why.empty()) {
            plat::log("reward " + std::to_string(kind) + ": " + why + "; nothing more paid");
            // Later steps of the kind are skipped, but earlier ones stand: if the text update of
            // kind 8 fails, SetCash has already run.
            return;
        }
    }
}

void Data_ZT::onStart() { plat::keepAcrossLoads(object()); }

void Data_ZT::describe(plat::Schema<Data_ZT>& s) {
    s.staticField("AdType", &AdType);
    s.op("RewardedAdWatched", &RewardedAdWatched);
}
GB_COMPONENT(Data_ZT);

}  // namespace game
