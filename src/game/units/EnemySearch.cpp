/*
 * Answers which living enemies are near a unit, from one shared roll per camp. The constructor
 * fetches the roll and retakes it when the frame or the camp's list has changed. The distance
 * queries go through FindWithin, which rules out a far army by its box before it looks at single
 * positions, while Nearest and Farthest share Extreme. Positions stay as they were when the roll
 * was taken, but whether a candidate is dead is asked at the query itself.
 */
#include "game/units/EnemySearch.h"

#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleHelper.h"
#include "game/battle/BattleManager.h"
#include "game/units/BaseSoldier.h"

#include <array>
#include <limits>

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

float SquaredLength(Vec3 vector)
{
    return glm::dot(vector, vector);
}

} // namespace

// A camp's soldiers, with their positions side by side in memory and the box that holds them all.
struct EnemySearch::Roll {
    bool IsCurrent(const std::vector<Ref<BaseSoldier>>& camp) const
    {
        // Size and last entry stand for the whole list, which spares a full comparison on each
        // question.
        return frame == Time::Frame() && soldiers.size() == camp.size() &&
               (camp.empty() || soldiers.back() == camp.back());
    }

    void Take(const std::vector<Ref<BaseSoldier>>& camp)
    {
        frame = Time::Frame();
        soldiers = camp;
        positions.clear();
        min = Vec3(infinity);
        max = -min;
        largestBody = 0;
        for (const Ref<BaseSoldier>& soldier : camp) {
            // An empty entry keeps its place, so that one index serves both lists; IsLive turns it
            // down later.
            const Vec3 position = positions.emplace_back(soldier ? soldier->Position() : Vec3(0));
            min = glm::min(min, position);
            max = glm::max(max, position);
            largestBody = std::max(largestBody, soldier ? soldier->LargestBodyDistance() : 0);
        }
    }

    bool IsLive(size_t index) const { return soldiers[index] && !soldiers[index]->isDead(); }

    uint64_t frame = 0;
    std::vector<Ref<BaseSoldier>> soldiers;
    std::vector<Vec3> positions;
    Vec3 min{0}, max{0};
    float largestBody = 0;
};

EnemySearch::EnemySearch(const BaseSoldier& asker) : asker(asker), roll(RollFacing(asker)), origin(asker.Position()) {}

const EnemySearch::Roll& EnemySearch::RollFacing(const BaseSoldier& asker)
{
    Roll& roll = Service<std::array<Roll, 2>>()[int(asker.soldierCamp)];
    const auto& enemies = BattleManager::Instance().GetHostilitySoldiers(asker.soldierCamp);
    if (!roll.IsCurrent(enemies))
        roll.Take(enemies);
    return roll;
}

template <class Accept>
Ref<BaseSoldier> EnemySearch::FindWithin(float distance, Accept accept) const
{
    const float limit = distance * distance;
    // Squaring would hide a negative distance. Clamping finds the box's point nearest to the
    // origin; for an empty camp the box is inverted and infinitely far.
    if (distance < 0 || SquaredLength(glm::clamp(origin, roll.min, roll.max) - origin) > limit)
        return nullptr;
    for (size_t i = 0; i < roll.positions.size(); ++i)
        if (SquaredLength(roll.positions[i] - origin) <= limit && roll.IsLive(i) && accept(*roll.soldiers[i]))
            return roll.soldiers[i];
    return nullptr;
}

bool EnemySearch::AnyWithin(float distance) const
{
    return bool(FindWithin(distance, [](BaseSoldier&) { return true; }));
}

Ref<BaseSoldier> EnemySearch::RandomWithin(float distance) const
{
    int count = 0;
    FindWithin(distance, [&](BaseSoldier&) {
        ++count;
        return false;
    });
    if (count == 0)
        return nullptr;
    // With 3 found and 1 to skip, the second pass refuses the first and accepts the second.
    int toSkip = Random::Range(0, count);
    return FindWithin(distance, [&](BaseSoldier&) { return toSkip-- == 0; });
}

Ref<BaseSoldier> EnemySearch::FirstInRange(float range) const
{
    // Centres may lie further apart than the range by the extent of both bodies, so the circle is
    // widened first and the exact test decides.
    return FindWithin(range + asker.LargestBodyDistance() + roll.largestBody,
                      [&](BaseSoldier& enemy) { return BattleHelper::isSoldiersInRange(range, asker, enemy); });
}

Ref<BaseSoldier> EnemySearch::Nearest() const
{
    return Extreme(1);
}

Ref<BaseSoldier> EnemySearch::Farthest() const
{
    return Extreme(-1);
}

Ref<BaseSoldier> EnemySearch::Extreme(float sign) const
{
    BaseSoldier* best = nullptr;
    float least = infinity;
    for (size_t i = 0; i < roll.positions.size(); ++i) {
        // For the farthest, squared distances of 4 and 9 score -4 and -9, so the 9 wins.
        if (const float score = sign * SquaredLength(roll.positions[i] - origin); score < least && roll.IsLive(i)) {
            least = score;
            best = roll.soldiers[i].Get();
        }
    }
    return best;
}
