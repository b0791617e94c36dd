/*
 * Takes miracles through two steps, found and then activated, and notifies the player of each. A
 * moved counter enters through CheckUnlockByType, which compares it with the table and passes the
 * matches to UnlockEquipment. GameManager carries out both changes, while the tests here read the
 * two lists in PlayerData. Conditions are thus judged against live records, and no progress is
 * stored in this class.
 */
#include "game/economy/EquipmentManager.h"

#include "game/core/LocalizationHelper.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/TipManager.h"
#include "game/ui/UIMgr.h"

namespace {

void Announce(std::string_view event, const Equipment& miracle, const std::string& message)
{
    TipManager::Instance().ShowNotification(Word("Text.Labelled", Word(event), Word(miracle.Name)), message,
                                            Sprite::Load(miracle.GetIconPath()));
}

} // namespace

void EquipmentManager::CheckUnlockByType(UnLockType type)
{
    const std::optional<int> progress = GetProgress(type);
    if (!progress)
        return;
    // The whole table is compared each time, and UnlockEquipment drops those already found. A
    // condition that is not a number counts as 0, so it is met at once.
    for (const auto& [id, miracle] : ConfigManager::Instance().Equipments)
        if (miracle.unLockType == type && *progress >= ParseNumber<int>(miracle.unlockCondition).value_or(0))
            UnlockEquipment(id);
}

void EquipmentManager::UnlockEquipment(int id)
{
    const Equipment* miracle = ConfigManager::Instance().Equipments.Find(id);
    // Both lists are searched, so neither a waiting nor an active miracle is announced as a new
    // find.
    if (!miracle || hasGainEquip(id) || hasActivateEquip(id))
        return;
    GameManager::Instance().getEquipment(id);
    ShowEquipmentAdd(*miracle);
    // The main panel may not be open, in which case there is nothing to refresh.
    if (const Ref<UI_Main> main = UIMgr::Find<UI_Main>())
        main->RefreshTotalProgress();
}

void EquipmentManager::ActivateEquipment(int id)
{
    // Activation needs a prior find; for any other id the call does nothing.
    if (!hasGainEquip(id))
        return;
    GameManager::Instance().gainEquipment(id);
    const Equipment& miracle = getEquipmentInfo(id);
    Announce("激活了奇迹", miracle, ObjectCap::DescribeFactor(miracle.EffectType, miracle.effectNum));
}

void EquipmentManager::ShowEquipmentAdd(const Equipment& miracle)
{
    // The message stays empty, since the effect is told on activation.
    Announce("发现了奇迹", miracle, {});
}

const Equipment& EquipmentManager::getEquipmentInfo(int id) const
{
    return ConfigManager::Instance().Equipments.at(id);
}

bool EquipmentManager::hasGainEquip(int id) const
{
    return std::ranges::count(PlayerData::Get().unlockEquipDic, id) > 0;
}

bool EquipmentManager::hasActivateEquip(int id) const
{
    return std::ranges::count(PlayerData::Get().equipmentDic, id) > 0;
}

std::optional<int> EquipmentManager::GetProgress(UnLockType type)
{
    const PlayerData& player = PlayerData::Get();
    // These kinds are numbered in the order of the industries: object3Level is 13, so 13 - 11 + 1
    // gives industry 3.
    if (type >= UnLockType::object1Level && type <= UnLockType::object10Level)
        return player.getIndustryLevel(int(type) - int(UnLockType::object1Level) + 1);
    switch (type) {
    // The current level is not won yet: at level 4 the progress is 3, and a new player has 0.
    case UnLockType::stageLevel: return WarData::Get().curWarLevel - 1;
    case UnLockType::intensifyTimes: return int(player.intensifyDic.size());
    case UnLockType::levelUpTimes: return player.levelUpTimes;
    case UnLockType::playVideoTimes: return player.rewardAdCount;
    case UnLockType::technologyTimes: return player.unlockTechnology;
    case UnLockType::powerNum: return player.armsUpgradeCount;
    // Without a counter, CheckUnlockByType finds nothing; such a miracle comes through
    // UnlockEquipment directly.
    default: return std::nullopt;
    }
}
