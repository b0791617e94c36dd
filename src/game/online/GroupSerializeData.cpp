/*
 * Takes a snapshot of an army as names, places and stats, writes and reads it as JSON, and judges
 * whether a snapshot that was read can be fought. Reading and judging are separate steps: FromJson
 * accepts what parses, and IsFormation then tests the size of the army and its soldiers one by
 * one. A caller that takes text from elsewhere needs both, in that order.
 */
#include "game/online/GroupSerializeData.h"

#include "game/core/Utils.h"
#include "game/data/PlayerData.h"
#include "game/units/BaseSoldier.h"

#include <cmath>

namespace {

// Both are well beyond what an honest game reaches.
constexpr size_t largestArmy = 500;
constexpr float farthestPlace = 1000;

// It stays so in a unit's single precision.
bool IsPositive(double stat)
{
    // The lower bound is the smallest normal float, not zero: 1e-40 is refused, and so is 1e39 at
    // the other end. NaN fails both comparisons.
    return stat >= std::numeric_limits<float>::min() && stat <= std::numeric_limits<float>::max();
}

bool IsPlace(std::string_view text)
{
    try {
        const Vec3 place = Utils::StringToVector3(text);
        // The limit holds on each axis in both directions and includes its end: -1000 passes,
        // 1000.5 does not. NaN compares false and is refused as well.
        return glm::all(glm::lessThanEqual(glm::abs(place), Vec3(farthestPlace)));
    } catch (const DataError&) {
        return false;
    }
}

bool IsSound(const SoldierSerializeData& soldier)
{
    // The range test relies on the order of SoldierType's enumerators: a kind added between A1 and
    // D42 is accepted here without further change.
    const SoldierType kind = Utils::SoldierId2SoldierType(soldier.soliderID);
    return kind >= SoldierType::A1 && kind <= SoldierType::D42 && IsPlace(soldier.soliderPos) &&
           IsPositive(soldier.soliderAtk) && IsPositive(soldier.soliderHp) && IsPositive(soldier.soldierAtkSpd);
}

} // namespace

std::string SoldierSerializeData::ToString() const
{
    return fmt::format("Solider Data => ID = {},Pos = {},Atk = {},Hp = {},AtkSpd = {},Level = {}", soliderID,
                       soliderPos, soliderAtk, soliderHp, soldierAtkSpd, soldierLevel);
}

GroupSerializeData GroupSerializeData::SerializeData(std::string sceneName,
                                                     const std::vector<Ref<BaseSoldier>>& soldiers)
{
    GroupSerializeData snapshot;
    snapshot.hostScene = std::move(sceneName);
    snapshot.epoch = PlayerData::Get().epoch;
    for (const Ref<BaseSoldier>& soldier : soldiers) {
        // Every soldier handed in must have its properties set, since they are read without a
        // check.
        const SoldierProperty& stats = *soldier->soldierProperty;
        snapshot.soldierDatas.push_back({NameOf(soldier->soldierType), Utils::Vector3ToString(soldier->Position()),
                                         stats.Attack, stats.Health, soldier->soldierLevel, stats.AtkSpdModRate});
        // The totals grow from the same values as the list, so they agree with it;
        // SoldiersAverageLv divides one by the other.
        snapshot.totalLevel += soldier->soldierLevel;
        snapshot.totalHp += stats.Health;
        snapshot.totalAtk += stats.Attack;
    }
    return snapshot;
}

std::optional<GroupSerializeData> GroupSerializeData::FromJson(std::string_view json)
{
    try {
        // The snapshot is filled locally and returned after the whole text is read, so a failure
        // halfway leaves nothing half-filled with the caller.
        GroupSerializeData snapshot;
        ::FromJson(snapshot, json);
        return snapshot;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string GroupSerializeData::ToJson() const
{
    return ::ToJson(*this);
}

bool GroupSerializeData::IsFormation() const
{
    // The size is tested first, so an oversized army is turned down before any of its soldiers is
    // parsed.
    return !soldierDatas.empty() && soldierDatas.size() <= largestArmy && std::ranges::all_of(soldierDatas, IsSound);
}
