/*
 * Rebuilds the row of card slots each time the page is enabled or Refresh is called, as after a
 * giant is chosen. Each slot is a clone placed from the slot config, shifted by RowShift on tall
 * canvases and filled by its own UI_CardSlot.
 */
#include "game/cards/panels/UI_GiantAddition.h"

#include "game/cards/panels/UI_CardSlot.h"
#include "game/data/ConfigManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_GiantAddition);

namespace {

// On a tall screen the top and the bottom row move apart.
float RowShift(int slot)
{
    // A canvas up to 5% taller than the design changes nothing. At a height of 2668 the ratio is
    // 2, so slots 1 to 3 get +120, slots from 8 on get -120, and 4 to 7 stay.
    constexpr float designHeight = 1334, tallRatio = 1.05f, shift = 60;
    constexpr int lastOfTopRow = 3, firstOfBottomRow = 8;
    const float ratio = UIMgr::Instance().canvasHeight() / designHeight;
    if (ratio <= tallRatio)
        return 0;
    return slot <= lastOfTopRow ? shift * ratio : slot >= firstOfBottomRow ? -shift * ratio : 0;
}

} // namespace

void UI_GiantAddition::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(cardSlot_go, chooseAdditionGiantPage);
}

void UI_GiantAddition::Refresh()
{
    // The exchange empties tempList at once, so it holds only the new clones afterwards.
    for (const Ref<Node>& slot : std::exchange(tempList, {}))
        slot->Destroy();

    for (int number = 1; number <= Config::industryCount; ++number) {
        Node& slot = cardSlot_go->Clone(&GetNode());
        slot.name = fmt::format("CardSlot{}", number);
        // Slots are numbered from 1, the config's entries from 0.
        const Vec2 place = ConfigManager::Instance().cardConfig.slotConfig.at(number - 1).slotPos;
        slot.SetAnchoredPosition(place + Vec2(0, RowShift(number)));
        slot.Get<UI_CardSlot>()->Refresh(number);
        slot.SetActive(true);
        tempList.emplace_back(&slot);
    }
}
