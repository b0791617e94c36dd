/*
 * Sets an area's ground picture, fades its cloud out and turns taps into walks. A tap becomes a
 * point of the map's content, two parents above the tapped node, and WarManager says which area
 * that point belongs to, so the area that answers need not be the one that took the tap. The walk
 * starts only after the checks on selection, cloud, terrain and way have passed.
 */
#include "game/warmap/panels/UI_Area.h"

#include "engine/motion/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Player.h"

REGISTER_COMPONENT(UI_Area);
REGISTER_COMPONENT(UI_Mask);
REGISTER_COMPONENT(UI_ClickArea);

void UI_Area::Fields(FieldList& fields)
{
    FIELDS(disappearType, sign_img);
}

void UI_Area::SetAreaBg(const std::string& id)
{
    if (const Ref<Image> ground = GetNode().Get<Image>())
        ground->SetSprite(WarManager::Instance().GetAreaSprte(id));
}

void UI_Mask::Fields(FieldList& fields)
{
    FIELDS(duration);
}

void UI_Mask::UpdateMaskImageShow(bool b)
{
    Node& cloud = GetNode();
    if (b) {
        cloud.SetActive(true);
        return;
    }
    // A cloud that is already hidden has nothing to fade, so a repeated false ends here.
    if (!cloud.IsActive())
        return;
    const Ref<Image> picture = cloud.Get<Image>();
    // Without an image there is nothing to fade, so the cloud goes at once.
    if (!picture) {
        cloud.SetActive(false);
        return;
    }
    Tween::Fade(picture, 0, duration).OnComplete(this, [&cloud] { cloud.SetActive(false); });
}

void UI_ClickArea::OnCreate()
{
    GetNode().GetOrAdd<PointerEvents>().onClick.Add(this, [this](const PointerEvent& event) {
        const Ref<Node> area = GetNode().Parent();
        const Ref<Node> content = area ? area->Parent() : nullptr;
        if (content)
            OnPointerClick(Vec2(event.PositionIn(*content)));
    });
}

void UI_ClickArea::OnPointerClick(Vec2 point)
{
    WarManager& war = WarManager::Instance();
    const Ref<Node> area = war.AreaTappedAt(point);
    // An area's name is its key, such as "3-4" for row 3, column 4. A name that does not parse
    // leaves this empty, and the check below tests that before it reads the row.
    const std::optional<AreaKey> key = area ? AreaKey::Parse(area->name) : std::nullopt;
    if (!key || !war.CanSelect || !war.Player || !war.UnlockMask(key->row, key->column))
        return;
    // Every tap on an uncovered area answers: the avatar's own, which it ignored, now says where it stands, and one
    // that no way leads to says so as a hill does.
    if (war.IsSelectCurArea(area.Get(), war.Player->CurArea.Get())) {
        Utils::ShowPopups(LocalizationHelper::GetWord("War.Here"), 1, false);
        return;
    }
    if (war.IsTerrain(*area) || !war.HasWayTo(key->row, key->column)) {
        Utils::ShowPopups(LocalizationHelper::GetWord("区域无法到达"), 1, false);
        return;
    }
    StartRoutine(war.MoveToSelectArea(area));
}
