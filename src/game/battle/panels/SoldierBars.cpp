/*
 * Lends health bars to living soldiers from a cache. RegisterHealthBar takes a bar, or clones the
 * template when the cache is empty, and Follow updates the bars and returns those of soldiers who
 * are gone.
 */
#include "game/battle/panels/SoldierBars.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/core/Utils.h"
#include "game/units/BaseSoldier.h"

REGISTER_COMPONENT(SoldierBars);

void SoldierBars::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(healthBarTemp, pcHpBarColor, aiHpBarColor);
}

void SoldierBars::RegisterHealthBar(BaseSoldier& soldier)
{
    if (!soldier.showHealthbar)
        return;
    if (healthCache.empty()) {
        // The template's first child must carry the fill image.
        Node& copy = healthBarTemp->Clone(&GetNode());
        healthCache.push_back({&copy, copy.Child(0).Get<Image>()});
    }
    // Copied before the pop, which destroys the cached element.
    const UI_HealthBar bar = healthCache.back();
    healthCache.pop_back();
    bar.fillImage->SetColor(soldier.soldierCamp == BattleCamp::PC ? pcHpBarColor : aiHpBarColor);
    healthBarMap.emplace_back(&soldier, bar);
}

void SoldierBars::Follow(const Camera& camera)
{
    // A reference that has become null counts as dead.
    const auto isGone = [](const auto& entry) { return !entry.first || entry.first->isDead(); };
    for (const auto& entry : healthBarMap) {
        const auto& [soldier, bar] = entry;
        bar.rectTransform->SetActive(!isGone(entry));
        if (isGone(entry)) {
            // The bar goes back at once, but its entry is erased after the loop, since erasing
            // here would break the iteration.
            healthCache.push_back(bar);
            continue;
        }
        const Node& anchor = soldier->healthBarAnchor ? *soldier->healthBarAnchor : soldier->GetNode();
        bar.rectTransform->SetAnchoredPosition(Utils::Wrold2AnchorPosition(anchor.Position(), camera));
        bar.fillImage->SetFill(soldier->soldierProperty->normalizedHealth());
    }
    // Uses the same test as the loop. An entry left behind would share its bar with the next
    // soldier registered.
    std::erase_if(healthBarMap, isGone);
}
