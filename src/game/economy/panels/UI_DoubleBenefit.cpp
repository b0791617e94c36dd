/*
 * Shows the double income offer in a giant's name, with the time left, and requests the advert
 * that pays for it. OnView picks the giant and RefreshUI only draws it, so a redraw keeps the same
 * one. Update rewrites the countdown about once a second from what GameManager reports, and a
 * rewarded advert rewrites it at once.
 */
#include "game/economy/panels/UI_DoubleBenefit.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardEffectManager.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/UI_2DEffect.h"

REGISTER_COMPONENT(UI_DoubleBenefit);

namespace {

constexpr AdPlacement advert = AdPlacements::doubleIncome;

// Sets the bonus in red behind the base instead of adding the two: base 2 with bonus 1 reads
// 2(+1). A bonus of zero or less leaves the bare base.
std::string WithBonus(int base, double bonus)
{
    return std::to_string(base) + (bonus > 0 ? Format("<color={0}>(+{1})</color>", "#FF0000", bonus) : "");
}

} // namespace

void UI_DoubleBenefit::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(Back, btnGetDouble, sign_txt, des_txt, tvDBRestTime, giant_img);
}

void UI_DoubleBenefit::OnCreate()
{
    Back->onClick.Add(this, [this] { Close(false); });
    btnGetDouble->onClick.Add(this, &UI_DoubleBenefit::WatchAdvert);
}

void UI_DoubleBenefit::OnView()
{
    UIBase::OnView();
    giantId = CardUtils::GetRanGainGiantId();
    RefreshUI();
    Counter::AdButtonShow(advert.zumiPosition, advert.type);
}

void UI_DoubleBenefit::RefreshUI()
{
    // Without a matching giant the description block is hidden and the headline names the player
    // instead.
    const GiantConfig* giant = CardManager::Instance().giantDict.Find(giantId);
    des_txt->GetNode().Parent()->SetActive(giant);
    if (giant) {
        des_txt->SetText(giant->GetDes());
        giant_img->SetSprite(CardUtils::GetSprite(giantId));
    }

    CardEffectManager& effects = CardEffectManager::Instance();
    const std::string minutes = WithBonus(Config::Get().DoubleBenefitTime / 60, effects.getDoubleBenefitTime());
    sign_txt->SetText(Word("在x的带领下，我们的文明进入了黄金时代！", giant ? giant->GetGiantName() : Word("您")) +
                      Word("x分钟内金币产出翻y倍", minutes, WithBonus(2, effects.getDoubleBenefitAddition())));
    RefreshRestTime();
}

void UI_DoubleBenefit::RefreshRestTime()
{
    // Reset here and not in Update, so that after a redraw or an advert the next rewrite is also a
    // full second away.
    time = 0;
    tvDBRestTime->SetText(Utils::DurationString(GameManager::Instance().GetDoubleBenefitRestTime()));
}

void UI_DoubleBenefit::Update()
{
    time += Time::Delta();
    if (time >= 1)
        RefreshRestTime();
}

void UI_DoubleBenefit::WatchAdvert()
{
    const auto watched = [this](bool rewarded) {
        if (!rewarded)
            return;
        // The sync has to come first: the power and the rest time are read anew after it.
        GameManager::Instance().SyncDoubleBenefitTime();
        GameManager::Instance().ReCalculatePower();
        UIMgr::Find<UI_Main>()->doubleBenefitEffect->Stop();
        RefreshRestTime();
    };
    ADHelper::Request(advert, btnGetDouble, WhileAlive(this, watched));
}
