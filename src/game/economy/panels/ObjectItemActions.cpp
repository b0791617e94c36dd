// What an industry's button does.

#include "engine/motion/Tween.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/ObjectCap.h"
#include "game/economy/panels/ObjectItem.h"
#include "game/economy/panels/UI_Main.h"
#include "game/economy/panels/UI_Object.h"
#include "game/guide/GuideManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"
#include "game/ui/effects/UI_2DEffect.h"

namespace {

// The frame at which the effect covers the row's picture, so that this can change unseen.
constexpr int coveredFrame = 33;

bool RaiseLevel(int id, int levels)
{
    const bool tookBonus = GameManager::Instance().UpgradeObjectLevel(id, levels);
    PlayerData::Get().RecordUnlockState();
    return tookBonus;
}

} // namespace

UI_Object& ObjectItem::List() const
{
    return *GetNode().GetInParents<UI_Object>();
}

void ObjectItem::PlaySound() const
{
    SoundMgr::Instance().PlaySound(sounds.at(Random::Range(0, int(sounds.size()))));
}

void ObjectItem::Upgrade()
{
    PlaySound();
    btnUpgrade->SetInteractable(false);
    const auto deliver = [this] {
        if (PlayerData::Get().getIndustryLevel(industry->id) == 0)
            BeginUnlock();
        else
            ShowLevelGained(RaiseLevel(industry->id, levelUp));
    };
    GameManager::Instance().CostPower(levelUpPower, deliver, "产业升级");
}

void ObjectItem::ShowLevelGained(bool tookBonus)
{
    if (tookBonus)
        List().ShowUpgradeEffect(btnUpgrade->GetNode());
    Node& level = LevelText->GetNode();
    Tween::KillAllOf(level);
    TweenSequence::Create().Append(Tween::Scale(level, scaleMax, maxTime)).Append(Tween::Scale(level, 1, resetTime));
    TextEffectExtensions::DoBigger(UIMgr::Find<UI_Main>()->PowerPer);
}

void ObjectItem::BeginUnlock()
{
    SoundMgr::Instance().PlaySound("LevelUp");
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    main->inUnlockItemAnima = true;

    // The industry opens with the payment, and is saved with it, so that a kill during the effect keeps both. It earns
    // from the moment the effect covers its row, and only then do the row and the header show it. That owes the save
    // nothing, so the grant holds no save back, and the game, which outlives this row, ends the opening.
    const int id = industry->id;
    GameManager& game = GameManager::Instance();
    game.openingIndustry = id;
    const bool tookBonus = RaiseLevel(id, 1);
    const PendingGrant unlock(nullptr);
    unlock.Then(&game, [id] {
        GameManager& opening = GameManager::Instance();
        if (opening.openingIndustry == id)
            opening.openingIndustry = 0;
        opening.ReCalculatePower();
    });
    unlock.Then(this, [this, main, tookBonus] {
        initView();
        main->RefreshPowerPer();
        ShowLevelGained(tookBonus);
    });
    const PendingGrant end(nullptr);
    end.BlockInput().Then(main.Get(), [main] {
        main->inUnlockItemAnima = false;
        GuideManager::Instance().ShowGuide();
    });

    UI_2DEffect& effect = List().GetUIEnvotionEffect();
    effect.ClearFrameEvents();
    effect.PayAtFrame(coveredFrame, unlock);
    effect.PayAtFrame(effect.TotalFrameCount - 1, end);
    List().ShowUIEffect(EffectPoint->Position());
}

void ObjectItem::GetThrough()
{
    PlaySound();
    GameManager::Instance().UpgradeObjectLevel(industry->id, 0);
    initView();
    List().ShowUpgradeEffect(btnUpgrade->GetNode());
}

void ObjectItem::GetRevolution()
{
    SoundMgr::Instance().PlaySound("LevelUp");
    inRevolutionAnimation = true;

    const PendingGrant evolve([id = industry->id] {
        SoundMgr::Instance().StopSound();
        PlayerData::Get().RefreshIndustryRevolution(id);
        GameManager::Instance().ReCalculatePower();
    });
    evolve.BlockInput().Then(this, [this] {
        inRevolutionAnimation = false;
        initView();
    });

    UI_2DEffect& effect = List().GetUIEnvotionEffect();
    effect.ClearFrameEvents();
    effect.RegisterFrameEvent(coveredFrame, this, [this](int) {
        GifFileName = FileOf(PlayerData::Get().epoch);
        PlayGif(GifFileName, true);
    });
    effect.PayAtFrame(effect.TotalFrameCount - 1, evolve);
    List().ShowUIEffect(EffectPoint->Position());
}
