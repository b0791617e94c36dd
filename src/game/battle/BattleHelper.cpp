/*
 * Answers questions that battles and army screens ask, holding no state of its own. It reads what
 * it needs from the managers: bonuses from the cards, soldiers and the camera from the battle,
 * materials and enemy groups from the data. Lookups that find nothing answer with a fallback such
 * as Near, the id that was passed in, null or INVALID_POINT, so callers have to expect those.
 */
#include "game/battle/BattleHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Templates.h"
#include "game/battle/BattleEnemyConfig.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/cards/CardManager.h"
#include "game/core/AssetsManager.h"
#include "game/data/ConfigManager.h"
#include "game/military/MilitaryManager.h"
#include "game/units/BaseSoldier.h"

namespace {

constexpr std::string_view olderEnemyGroupPath = "Config/EnemyGroup/";

} // namespace

bool BattleHelper::isSoldiersInRange(float range, const BaseSoldier& a, const BaseSoldier& b)
{
    const Vec3 from = a.Position(), to = b.Position();
    // Each body's reach towards the other comes off the distance: centres 5 apart with reaches of
    // 1 and 0.5 leave 3.5, and a range of exactly 3.5 still counts.
    return range >= glm::distance(from, to) - (a.GetBodyDistance(to) + b.GetBodyDistance(from));
}

float BattleHelper::GetGaintEffectRate(std::string_view effectId, SoldierGroupType group, float start)
{
    if (const auto* bonuses = CardManager::Instance().addition.Find(effectId))
        for (const AdditionData& bonus : *bonuses)
            if (bonus.Targets(int(group)))
                start += float(bonus.coe1);
    return start;
}

SoldierGroupType BattleHelper::GetSoldierType(int militaryType)
{
    // The number is cast first and then checked against the enumeration's members, so a stray
    // number never gets out.
    return FindMember(SoldierGroupType(militaryType)) ? SoldierGroupType(militaryType) : SoldierGroupType::Near;
}

SoldierGroupType BattleHelper::SoldierType2GroupType(std::string_view id)
{
    // The letter only has to lie between A and N; the character after it is the military type, so
    // "B2" asks for type 2. Anything shorter or with another first letter is Near.
    return id.size() > 1 && id[0] >= 'A' && id[0] <= 'N' ? GetSoldierType(id[1] - '0') : SoldierGroupType::Near;
}

std::string BattleHelper::SyncEpochSoldierType(int /*savedEpoch*/, const std::string& id)
{
    const int type = int(SoldierType2GroupType(id));
    const auto fielded =
        MilitaryManager::Instance().GetSoldierIdByTypeAndEpoch(type, MilitaryManager::GetTypeEpoch(type));
    // The id stays if it is among the fielded kinds or if none are fielded; otherwise the first
    // fielded kind takes its place.
    return fielded.empty() || std::ranges::count(fielded, id) > 0 ? id : fielded.front();
}

std::string BattleHelper::FromatBattleSceneStr(std::string_view base, BattleSceneType terrain)
{
    std::string place = fmt::format("{}_{}", base, NameOf(terrain));
    // The cast is needed because tolower is undefined for negative characters. The prefix is added
    // afterwards and so keeps its capital.
    for (char& letter : place)
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return "Scene_" + place;
}

// A group that has not yet been moved to the newer form is asked in the older one.
bool BattleHelper::GetEnemyIsBoss(const std::string& enemyGroup)
{
    // An answer in the newer form is final, even when it is false.
    if (const auto config = AssetsManager::FindBattleEnemy(enemyGroup))
        return config->isBoss;
    const auto older = Resources::ReadData(fmt::format("{}{}", olderEnemyGroupPath, enemyGroup));
    if (!older)
        return false;
    EnemyGroupConfig_AssetItem group;
    ReadContent(group, *older);
    return group.isBoss;
}

float BattleHelper::GetDrawRatio()
{
    constexpr float fullSizeHeight = 10;
    // Up to a height of 10 the ratio is 1, and at 20 it is 0.5. The lower bound also keeps the
    // divisor away from zero.
    const float ratio =
        fullSizeHeight / std::max(BattleManager::Instance().BattleMainCamera()->GetNode().Position().y, fullSizeHeight);
    Log::Info("ratio = {}", ratio);
    return ratio;
}

Ref<BaseSoldier> BattleHelper::FindSoldierByType(BattleCamp camp, SoldierType kind)
{
    for (const Ref<BaseSoldier>& soldier : BattleManager::Instance().GroupOf(camp).soldiers)
        if (soldier->soldierType == kind)
            return soldier;
    return nullptr;
}

void BattleHelper::SetBodyPVPMaterial(BaseSoldier& soldier, bool self)
{
    const BattleConfig_AssetItem& config = ConfigManager::Instance().battleConfig;
    const std::string& sample = soldier.soldierGroupType == SoldierGroupType::Machine
                                    ? (self ? config.PVP_SelfMachineMat : config.PVP_OtherMachineMat)
                                    : (self ? config.PVP_SelfSoldierMat : config.PVP_OtherSoldierMat);
    // The material is borrowed from the renderer of the template with that name. Without such a
    // template the soldier keeps what it wears.
    if (const Node* wearer = Templates::Prototype(sample))
        soldier.SetMaterial(wearer->Get<ModelRenderer>()->material);
}

Vec3 BattleHelper::FindPCAveragePoint(BattleCamp asker, SoldierGroupType group, bool isDead)
{
    const BattleManager& battle = BattleManager::Instance();
    // The check for an empty list also protects the division below, which divides by that list's
    // size.
    if (battle.pcTotalSoldiers.empty() || !battle.ContainHostilitySoldierGroup(asker, group, isDead))
        return INVALID_POINT;
    Vec3 sum{0};
    for (const Ref<BaseSoldier>& soldier : battle.GetHostilitySoldiers(asker))
        if (soldier->soldierGroupType == group && soldier->isDead() == isDead)
            sum += soldier->Position();
    return sum / float(battle.pcTotalSoldiers.size());
}

Vec3 BattleHelper::NearPCAveragePnint(BattleCamp asker, SoldierGroupType group, bool isDead)
{
    const Vec3 average = FindPCAveragePoint(asker, group, false);
    if (average == INVALID_POINT)
        return INVALID_POINT;
    // INVALID_POINT lies so far off that a match on the field is nearer and replaces it. If nobody
    // matches, it is the answer itself.
    Vec3 nearest = INVALID_POINT;
    for (const Ref<BaseSoldier>& soldier : BattleManager::Instance().GetHostilitySoldiers(asker))
        if (soldier->soldierGroupType == group && soldier->isDead() == isDead &&
            glm::distance(soldier->Position(), average) < glm::distance(nearest, average))
            nearest = soldier->Position();
    return nearest;
}
