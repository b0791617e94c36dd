/*
 * Runs the player's economy: it pays income each second, books gains and costs, and gathers
 * requests to save. Balances of power live in this object as big numbers and are copied into
 * PlayerData just before a write, whereas diamonds are changed in the record directly. Changes end
 * in Save, which within a frame merely raises a flag; OnFrameEnd then writes the records together.
 * A write may be held back for a while when rewards are still owed, so that they and their claims
 * are stored at once.
 */
#include "game/economy/GameManager.h"

#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "game/core/Counter.h"
#include "game/core/PendingGrant.h"
#include "game/data/Balance.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/data/SaveDataMgr.h"
#include "game/data/SavedTime.h"
#include "game/economy/panels/UI_Object.h"
#include "game/progression/DailyManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(GameManager);

void GameManager::Save()
{
    GameManager& game = Instance();
    // Before the records are loaded there is nothing to write.
    if (!game.LastFormationData)
        return;
    // Many requests in one frame become a single write at its end. Outside a frame the write
    // happens immediately.
    game.saveAsked = true;
    if (!Application::InFrame())
        game.WriteAskedSave();
}

void GameManager::SaveWithoutWaiting()
{
    if (!Instance().LastFormationData)
        return;
    // The flag is set before Save, which may write at once. It skips the wait for owed rewards,
    // not the wait for the end of the frame.
    Instance().saveUrgent = true;
    Save();
}

void GameManager::OnFrameEnd()
{
    WriteAskedSave();
}

void GameManager::WriteAskedSave()
{
    // Longer than any reward's flight, and than the reel of a revolution.
    constexpr double longestWait = 10;
    // A request made during a write stays raised and is served at a later frame's end.
    if (!saveAsked || saving)
        return;
    if (PendingGrant::AnyOwed()) {
        const double now = Time::RealNow();
        // The wait counts from the first write held back, so the requests that income makes each
        // second cannot extend it. Held back at 100, a write goes ahead at 110.
        if (!savingWaitsSince)
            savingWaitsSince = now;
        if (!saveUrgent && now - *savingWaitsSince < longestWait)
            return;
        // They are earned: made now, they go into this save along with their claims.
        PendingGrant::PayOwed();
    }
    savingWaitsSince.reset();
    // Cleared after the payout, whose own requests this write covers, and before the write, so
    // that a request raised during it is kept.
    saveAsked = saveUrgent = false;
    saving = true;
    Guarded("saving", [&] {
        // Until the data is loaded, the live numbers must not replace the stored ones.
        if (isloadedData)
            StoreLiveValues();
        WriteRecords();
    });
    saving = false;
}

void GameManager::StoreLiveValues()
{
    PlayerData->_power = curPower.ToString();
    PlayerData->_totalPower = totalPower.ToString();
    // The three values are replaced together or not at all, so a lower live bonus leaves the
    // stored set intact.
    if (RevolutionBonus >= BigNumber::Parse(PlayerData->RevolutionBonus)) {
        PlayerData->RevolutionBonus = RevolutionBonus.ToString();
        PlayerData->cacheRevolutionBonus = cacheRevolutionBonus.ToString();
        PlayerData->cacheThresholdPerSec = lastPowerPerSec.ToString();
    }
    PlayerData->WriteIndustryCost();
}

void GameManager::WriteRecords()
{
    // A record has to be listed here to be part of the save. Each is dereferenced, so all of them
    // must be loaded by then.
    const SaveJsonData* records[] = {&*PlayerData,   &*WarData,  &*MilitaryData, &*MainMissionData, &*DailyMissionData,
                                     &*GuideData,    &*PlotData, &*CardData,     &*ClueData,        &*ArenaData,
                                     &*ActivityData, &*MealData, &*SigninData};
    SaveDataMgr::Instance().SaveSet(records);
}

void GameManager::StartPower()
{
    ReCalculateIntensifyPowerAdd();
    ReCalculatePowerAdd();
    ReCalculateEquipmentPowerAdd();
    ReCalculatePower();
    // Stopping the earlier routine keeps a second call from paying the income twice.
    calculateThread.Stop();
    calculateThread = StartRoutine(PayIncome());
    UIMgr::Instance().OpenUI<UI_Object>(false);
    ShowOfflinePanel();
}

Routine GameManager::PayIncome()
{
    while (true) {
        // The wait comes first, so the first income arrives a second after the start.
        co_await Seconds(1);
        PlayerData->inGameTime += 1;
        Guarded("income", [this] {
            // Nothing else need happen when a window of double income runs out, so its factor leaves here.
            if (doubleBenefitEffect > 1 && GetDoubleBenefitRestTime() <= 0)
                ReCalculatePower();
            // Paid after the check above, so this second no longer earns the expired factor.
            GetPower(powerPerSec);
        });
        Guarded("daily refresh", [] { DailyManager::Instance().Refresh(); });
        // While an offer waits, the stored visit moves on by a second per round, which keeps the
        // absence the same length: from 10:00 to 12:00 is two hours, and so is 10:00:30 to
        // 12:00:30. Stamping the present would shrink it to nothing.
        if (canChangeOffline)
            PlayerData->offlineTime = SavedTime::Now();
        else if (offlineOfferWaits)
            if (const auto lastVisit = DateTime::FromCodeText(PlayerData->offlineTime))
                PlayerData->offlineTime = lastVisit->AddSeconds(1).ToCodeText();
    }
}

void GameManager::GetPower(BigNumber power, const Action& callback, std::string_view)
{
    curPower += power;
    // CostPower lowers curPower alone, so this total keeps counting what has been spent.
    totalPower += power;
    if (callback)
        callback();
    OnPowerChangeCb(curPower.ToString());
    AdvanceRevolution(power);
    Save();
}

bool GameManager::CostPower(BigNumber cost, const Action& callback, std::string_view)
{
    if (curPower < cost)
        return false;
    curPower -= cost;
    // The callback runs once the price is paid and before the income is worked out and saved, so
    // what it buys is included in both.
    if (callback)
        callback();
    ReCalculatePower();
    OnPowerChangeCb(curPower.ToString());
    Save();
    return true;
}

void GameManager::AddHourPower(int hours)
{
    // At 5 per second, two hours give 5 * 2 * 3600 = 36000.
    GetPower(powerPerSec * float(hours) * 3600);
}

void GameManager::AddSecondPower(int seconds, std::string_view reason)
{
    GetPower(powerPerSec * float(seconds), {}, reason);
}

void GameManager::GetDiamand(int amount, std::string_view reason)
{
    // A refused gain changes nothing, and is neither saved nor counted.
    if (!BalanceAllows(PlayerData->diamond, amount, true, "diamonds", reason))
        return;
    PlayerData->diamond += amount;
    Save();
    Counter::OnDiamondChange(amount, true, reason);
}

bool GameManager::CostDiamand(int amount, const Action& callback, std::string_view reason)
{
    // On refusal the callback does not run, so callers can rely on the result alone.
    if (PlayerData->diamond < amount || !BalanceAllows(PlayerData->diamond, amount, false, "diamonds", reason))
        return false;
    PlayerData->diamond -= amount;
    if (callback)
        callback();
    ReCalculatePower();
    Save();
    Counter::OnDiamondChange(amount, false, reason);
    return true;
}

void GameManager::AddIndustryMedicine(int value)
{
    int& factor = PlayerData->industryMedicineAdd;
    // A factor of 0 or 1 means no bonus and is replaced; later ones add up. From 1, a value of 5
    // gives 5, and a further 3 gives 8.
    factor = factor <= 1 ? value : factor + value;
    ReCalculatePower();
}

void GameManager::DoCheat(CheatType type)
{
    const BigNumber hour = powerPerSec * 60 * 60;
    // This kind grants power alone and skips the currencies below.
    if (type == CheatType::OneYear)
        return GetPower(hour * 24 * 30 * 12 * 1e9);

    constexpr int grant = 10000;
    GetPower(type == CheatType::SixHourPower ? hour * 6 : hour);
    GetDiamand(grant, "normal");
    PlayerData->GainBudget(grant, "normal");
    ArenaData->GainPoint(grant, "normal");
    CardData->GainPoint(grant, "作弊获得");
}

DailyMissonType GameManager::GetDailyMissionTypeById(int id)
{
    if (id < 1 || id > Config::industryCount)
        return DailyMissonType::InVaild;
    // The enumeration must list the industries' missions consecutively in the order of their ids:
    // id 1 gives UpgradePopulation, and id 3 the value two after it.
    return DailyMissonType(int(DailyMissonType::UpgradePopulation) + id - 1);
}
