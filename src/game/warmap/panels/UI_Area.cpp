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
    if (!cloud.IsActive())
        return;
    const Ref<Image> picture = cloud.Get<Image>();
    if (!picture) {
        cloud.SetActive(false);
        return;
    }
    Tween::Fade(picture, 0, duration).OnComplete(this, [&cloud] { cloud.SetActive(false); });
}

void UI_ClickArea::OnCreate()
{
    GetNode().GetOrAdd<PointerEvents>().onClick.Add(this, [this](const PointerEvent&) { OnPointerClick(); });
}

void UI_ClickArea::OnPointerClick()
{
    const Ref<Node> area = GetNode().Parent();
    const std::optional<AreaKey> key = area ? AreaKey::Parse(area->name) : std::nullopt;
    WarManager& war = WarManager::Instance();
    if (!key || !war.CanSelect || !war.Player)
        return;
    if (war.IsSelectCurArea(area.Get(), war.Player->CurArea.Get()) || !war.UnlockMask(key->row, key->column))
        return;
    if (war.IsTerrain(*area)) {
        Utils::ShowPopups(LocalizationHelper::GetWord("区域无法到达"), 1, false);
        return;
    }
    StartRoutine(war.MoveToSelectArea(area));
}
