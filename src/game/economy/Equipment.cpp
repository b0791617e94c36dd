/*
 * Composes the player's texts about a miracle from its table entry and the live counter in
 * EquipmentManager.
 */
#include "game/economy/Equipment.h"

#include "game/core/LocalizationHelper.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/ObjectCap.h"

std::string Equipment::DescribeProgress() const
{
    const std::optional<int> progress = EquipmentManager::GetProgress(unLockType);
    if (!progress)
        return {};
    // A condition of "0" has no target worth showing, so the count stands alone.
    return unlockCondition == "0" ? std::to_string(*progress) : fmt::format("{}/{}", *progress, unlockCondition);
}

std::string Equipment::DescribeCondition() const
{
    // The progress fills the gap in the condition: "研究{0}次" with "9/10" becomes "研究9/10次".
    return Word("Text.Labelled", Word("获得条件"), Word(DescriptionOf(unLockType), DescribeProgress()));
}

std::string Equipment::DescribeEffect() const
{
    return Word("效果：x收益Xy", ObjectCap::GetIndustryName(EffectType), effectNum);
}

std::string Equipment::DescribeEffectOnceActive() const
{
    return Word("Miracle.OnceActive", ObjectCap::GetIndustryName(EffectType), effectNum);
}
