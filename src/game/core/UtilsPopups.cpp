// The short popups, which lie over every panel and go by themselves.

#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/TimerManager.h"
#include "game/core/TimerManager_New.h"
#include "game/core/Utils.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

namespace {

constexpr std::string_view giantNameColour = "#CE4204";

struct ShownPopups {
    std::vector<Ref<Node>> popupsList;
};

// Puts the prefab at `path` under the UI root, writes the words into its Text and starts the timer
// that destroys it after destroyTime. The prefab needs an Image on its root, because haveMask
// decides there whether the popup stops the pointer, and a Text in its children.
Node& MakePopup(std::string_view path, std::string_view words, float destroyTime, bool haveMask)
{
    Node& popup = *Templates::Instantiate(path, &UIMgr::Instance().UIRoot());
    popup.GetInChildren<Text>()->SetText(words);
    popup.Get<Image>()->blocksPointer = haveMask;
    TimerManager::Instance().ApplyTimer(&popup, destroyTime, [&popup] { popup.Destroy(); });
    return popup;
}

} // namespace

void Utils::ShowPopups(const std::string& str, float destroyTime, bool haveMask)
{
    ShowPopups(str, 0, destroyTime, haveMask);
}

void Utils::ShowPopups(const std::string& str, float offset, float destroyTime, bool haveMask)
{
    Node& popup = MakePopup("Prefabs/UI/UI_Popups", str, destroyTime, haveMask);
    // Only the plate moves, so that the mask still covers the screen.
    Node& plate = popup.Child(0);
    plate.SetAnchoredPosition(plate.AnchoredPosition() + Vec2(0, offset));

    auto& shown = Service<ShownPopups>().popupsList;
    // Popups that their timers have destroyed leave dead references behind. They are swept out at
    // each new popup, so that the list does not grow with every message.
    std::erase_if(shown, [](const Ref<Node>& earlier) { return !earlier.IsAlive(); });
    shown.emplace_back(popup);
}

// Takes the popups listed by ShowPopups away before their time, the newest first. A reference that
// tests false is dropped without a call.
void Utils::ClearAllPopups()
{
    for (auto& shown = Service<ShownPopups>().popupsList; !shown.empty(); shown.pop_back())
        if (shown.back())
            shown.back()->Destroy();
}

void Utils::ShowLuckyPopups(const std::string& str, const std::string& giantId, float destroyTime, bool haveMask,
                            Action closeCB)
{
    // Begun before the giant is looked up, so that closeCB is also timed when an unknown id falls
    // back to the plain popup below.
    if (closeCB)
        TimerManager_New::Instance().BeginTimer(&UIMgr::Instance(), destroyTime, std::move(closeCB));

    const GiantConfig* giant = CardManager::Instance().giantDict.Find(giantId);
    if (!giant)
        return ShowPopups(str, destroyTime, haveMask);

    const std::string words =
        Word("在x的协助下", giantNameColour, giant->GetGiantName()) + "," + Word("Lucky.Deed", str);
    // The zoom goes to child 0, so that the root, whose image blocks the pointer, keeps its size.
    // This card is not entered in popupsList, so ClearAllPopups leaves it to its timer.
    Node& card = MakePopup("Prefabs/UI/UI_LuckyPopups", words, destroyTime, haveMask).Child(0);
    card.Find("Headicon_img")->Get<RawImage>()->SetSprite(CardUtils::GetSprite(giantId));
    EffectExtension::ZoomEffect_ZoomIn(card, 0.2f);
}
