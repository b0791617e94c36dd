/*
 * Shows one research with its price, and plays its departure once it is bought. SetupIntensify
 * fills the row from its own copy of the research, and OnPowerChange keeps the button in step with
 * the power at hand. Upgrade asks GameManager to buy; on success the row scales, slides to goneX
 * and destroys itself.
 */
#include "game/economy/panels/IntensifyItem.h"

#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Intensify.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(IntensifyItem);

void IntensifyItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(btnIntensify, IntensifyDesc, PowerNeed, tvKind, AnimObject, imgIcon, goneX);
}

void IntensifyItem::SetupIntensify(const Intensify& row)
{
    research = row;
    PowerNeed->SetText(Utils::GetNumberString(research.getIntensifyCost()));
    imgIcon->SetSprite(research.GetIconPath());
    // A research of type None leaves both texts as they were.
    if (research.intensifyType != IntensifyType::None) {
        IntensifyDesc->SetText(research.Describe());
        tvKind->SetText(Word(fmt::format("Research.Kind.{}", NameOf(research.intensifyType))));
    }
    btnIntensify->onClick.Set(this, [this] { Upgrade(true); });
    OnPowerChange(GameManager::Instance().curPower);
}

void IntensifyItem::OnPowerChange(const BigNumber& power)
{
    const bool isBought = research.IsBought();
    canUpgrade = !isBought && power >= research.getIntensifyCost();
    // A bought row keeps its look while it leaves.
    if (!isBought)
        btnIntensify->SetInteractable(canUpgrade);
}

bool IntensifyItem::Upgrade(bool singleUpgrade)
{
    GameManager& game = GameManager::Instance();
    OnPowerChange(game.curPower);
    return game.BuyIntensify(research.id, [&] {
        // The upper bound is exclusive, so this plays LvUp1, LvUp2 or LvUp3.
        SoundMgr::Instance().PlaySound(fmt::format("LvUp{}", Random::Range(1, 4)));
        // The row stays on screen until the slide ends, so its handler goes now and a second press
        // cannot buy again.
        btnIntensify->onClick.Clear();
        UIMgr::Find<UI_Main>()->RefreshTotalProgress();
        CustomExtension::ShowScaleEffect(btnIntensify, [this, singleUpgrade] { SlideAway(singleUpgrade); });
    });
}

void IntensifyItem::SlideAway(bool singleUpgrade)
{
    Tween::MoveLocalX(AnimObject, goneX, 0.3f).OnComplete(this, [this, singleUpgrade] {
        // The search climbs from this node, so it comes before the node is destroyed.
        const Ref<UI_Intensify> panel = GetNode().GetInParents<UI_Intensify>();
        GetNode().Destroy();
        // A one-click research that began meanwhile needs its rows, and rebuilds the list itself.
        if (singleUpgrade && panel && !panel->inAnim)
            panel->InitIntensify();
    });
}
