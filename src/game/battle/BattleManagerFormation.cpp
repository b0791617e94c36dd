#include "engine/base/Log.h"
#include "game/battle/BattleHelper.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployGround.h"
#include "game/battle/SoldierGroup.h"
#include "game/core/AssetsManager.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/ArenaData.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveDataMgr.h"
#include "game/economy/GameManager.h"
#include "game/military/FormationManager.h"
#include "game/military/MilitaryManager.h"
#include "game/military/panels/UI_BattleFormation_New.h"
#include "game/ui/UIMgr.h"
#include "game/units/BaseSoldier.h"

namespace {

constexpr float popupOffset = 150, popupSeconds = 1;

// A formation saved over other ground, or seen through another screen, may reach beyond the ground on which soldiers
// may be drawn now, by the river or near the enemy, and may stand closer than its kinds are drawn. A soldier stands
// only on that ground, and as far from every soldier placed as a line draws its kind apart. Who stands so already
// stays; each of the others goes to the nearest place with room. One that finds none is not placed: it is left for the
// player to draw, and the counts show it. The saved formation itself stays whole for a larger ground.
void KeepOnGround(const DeployGround& ground, GroupSerializeData& snapshot)
{
    std::vector<Standing> placed;
    std::vector<bool> stays(snapshot.soldierDatas.size(), false);
    for (size_t i = 0; i < stays.size(); ++i) {
        const SoldierSerializeData& soldier = snapshot.soldierDatas[i];
        const Standing standing{Utils::StringToVector3(soldier.soliderPos), PlaceSpacing(soldier.soliderID)};
        stays[i] = ground.Contains(standing.place) && HasRoom(standing.place, standing.spacing, placed);
        if (stays[i])
            placed.push_back(standing);
    }
    std::vector<SoldierSerializeData> restored;
    for (size_t i = 0; i < stays.size(); ++i) {
        SoldierSerializeData& soldier = snapshot.soldierDatas[i];
        if (!stays[i]) {
            const float spacing = PlaceSpacing(soldier.soliderID);
            const std::optional<Vec3> room =
                ground.NearestRoom(Utils::StringToVector3(soldier.soliderPos), placed, spacing);
            if (!room)
                continue;
            placed.push_back({*room, spacing});
            soldier.soliderPos = Utils::Vector3ToString(*room);
        }
        restored.push_back(std::move(soldier));
    }
    snapshot.soldierDatas = std::move(restored);
}

std::optional<GroupSerializeData> SnapshotOfFirst(const std::vector<Ref<SoldierGroup>>& groups)
{
    if (groups.empty() || !groups.front())
        return std::nullopt;
    return groups.front()->SerializeData();
}

} // namespace

std::optional<GroupSerializeData> BattleManager::GetCurPC_GSData() const
{
    return SnapshotOfFirst(pcSoldierGroups);
}

std::optional<GroupSerializeData> BattleManager::GetCurAI_GSData() const
{
    return SnapshotOfFirst(aiSoldGroups);
}

void BattleManager::UpdatePlayerBattleGroupData(const SoldierGroup& group)
{
    _lastPlayerBattleGroup = group.SerializeData();
    if (CurBattleMode == BattleMode::PVP) {
        UploadBattle(_lastPlayerBattleGroup);
    } else {
        ArenaData::Get().cacheGroupData = _lastPlayerBattleGroup.ToJson();
        GameManager::Save();
    }
}

void BattleManager::UpdateLastFromationData()
{
    if (CurBattleMode != BattleMode::PVE)
        return;
    _lastFromationData = {PlayerData::Get().epoch, FormationManager::Instance().CurPopulation,
                          _lastPlayerBattleGroup.ToJson()};
    LastFormationSave& record = LastFormationSave::Get();
    record.formationData = _lastFromationData;
    Guarded("saving the formation", [&] { SaveDataMgr::Instance().SavePlayerData(record); });
}

void BattleManager::LoadLastFormationData()
{
    std::optional<GroupSerializeData> snapshot;
    if (_lastFromationData.saveEcoph >= 0 && _lastFromationData.poplation > 0)
        snapshot = GroupSerializeData::FromJson(_lastFromationData.groupSerializeData);
    if (!snapshot || !snapshot->IsFormation()) {
        Utils::ShowPopups(Word("没有上次阵容数据"), popupOffset, popupSeconds, false);
        return;
    }
    CollectPCSoldierAsset();
    const Ref<UI_BattleFormation_New> panel = UIMgr::Find<UI_BattleFormation_New>();
    panel->OfferKinds(SyncLastGroupData(_lastFromationData.saveEcoph, *snapshot));
    if (const std::optional<DeployGround> ground = panel->Ground())
        KeepOnGround(*ground, *snapshot);
    GenerateSoldiersByGroupData(BattleCamp::PC, *snapshot);
    panel->RefreshPopulation();
}

void BattleManager::CleanLastFormationData()
{
    CollectPCSoldierAsset();
    UIMgr::Find<UI_BattleFormation_New>()->RefreshPopulation();
}

std::vector<std::string> BattleManager::SyncLastGroupData(int savedEpoch, GroupSerializeData& snapshot)
{
    const MilitaryManager& military = MilitaryManager::Instance();
    std::vector<std::string> ids;
    for (SoldierSerializeData& soldier : snapshot.soldierDatas) {
        const std::string id = soldier.soliderID = BattleHelper::SyncEpochSoldierType(savedEpoch, soldier.soliderID);
        soldier.soldierLevel = MilitaryManager::GetSoliderCurLevelById(id);
        soldier.soliderAtk = double(military.GetSoldierCurAttack(id));
        soldier.soliderHp = double(military.GetSoliderCurHp(id));
        if (std::ranges::count(ids, id) == 0)
            ids.push_back(id);
    }
    return ids;
}

void BattleManager::CollectPCSoldierAsset()
{
    for (const Ref<BaseSoldier>& soldier : std::exchange(GroupOf(BattleCamp::PC).soldiers, {})) {
        FormationManager::Instance().ReducePopulation_New(NameOf(soldier->soldierType), 1);
        AssetsManager::Instance().RecyleSoldier(*soldier);
    }
}

BattleManager::SoldierList BattleManager::ReplaceSoldiers(const SoldierList& soldiers, const std::string& /*oldId*/,
                                                          const std::string& newId)
{
    if (soldiers.empty())
        return {};
    Log::Info("切换士兵 => {}", newId);
    // The two kinds of a type weigh the same.
    FormationManager::Instance().ReducePopulation_New(newId, int(soldiers.size()));
    SoldierList replacements;
    for (const Ref<BaseSoldier>& soldier : soldiers) {
        const Vec3 place = soldier->Position();
        std::erase(GroupOf(BattleCamp::PC).soldiers, soldier);
        AssetsManager::Instance().RecyleSoldier(*soldier);
        if (const Ref<BaseSoldier> replacement = GenerateSoldier_PC(newId, place))
            replacements.push_back(replacement);
    }
    return replacements;
}
