/*
 * Draws an industry's row as locked, ready to unlock or running. SetupCap binds the row and
 * subscribes it to power changes, so initView chooses the look anew from the player's data at each
 * change. Each look sets the button's handler together with its texts, and a purchase look also
 * keeps the count and price in levelUp and levelUpPower, which Upgrade spends. SetupCap has to
 * come first, since the looks read the industry it sets.
 */
#include "game/economy/panels/ObjectItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/ui/effects/GIFPlay.h"

REGISTER_COMPONENT(ObjectItem);

void ObjectItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(IndustryName, NameUnlockText, unlockSign_txt, LevelText, PowerPer, PowerNeed, UpgradeText, TipText);
    FIELDS(progress, btnUpgrade, Gif, StaticFrame, LockCover, EffectPoint);
    FIELDS(lockTextColor, unlockTextColor, buyFace, freeFace, sounds, scaleMax, maxTime, resetTime);
}

void ObjectItem::SetupCap(int index)
{
    // The row keeps a pointer into the configured list, so that list must neither move nor be
    // rebuilt while rows are bound. The index is used here only; afterwards the row goes by the
    // industry's id.
    industry = &ConfigManager::Instance().ObjectCaps.at(index);
    initView();
    GameManager::Instance().OnPowerChangeCb.Subscribe(this, [this](const std::string&) { initView(); });
}

void ObjectItem::initView()
{
    // An industry that is opening keeps the look it had until the effect covers it.
    if (GameManager::Instance().openingIndustry == industry->id)
        return;
    const PlayerData& player = PlayerData::Get();
    // One level is the default; ShowRunning replaces it when several can be bought.
    levelUp = 1;
    if (!player.GetUnlockState(industry->id))
        ShowLocked();
    else if (player.getIndustryLevel(industry->id) == 0)
        ShowUnlockable();
    else
        ShowRunning();
}

void ObjectItem::ReStore()
{
    // Only the look changes here, not the player's data, so the next initView shows the real state
    // again.
    ShowLocked();
}

void ObjectItem::ShowLocked()
{
    ShowRunningParts(false);
    levelUpPower = industry->getUpgradePower();
    OfferPurchase(Format("<size=28>{0}</size>", PlayerData::Get().GetUnlockCondition(industry->id)), false, false);
}

void ObjectItem::ShowUnlockable()
{
    ShowRunningParts(false);
    levelUpPower = industry->getUpgradePower();
    OfferPurchase(Word("解锁"), true, GameManager::Instance().curPower >= levelUpPower);
}

void ObjectItem::ShowRunning()
{
    GameManager& game = GameManager::Instance();
    const int level = PlayerData::Get().getIndustryLevel(industry->id);
    ShowRunningParts(true);
    RefreshAnimation();
    ShowProgress(level);
    LevelText->SetText(Word("x级", level));
    PowerPer->SetText(Word("x/秒", Utils::GetNumberString(game.powerObjectSec[industry->id])));

    const AddLable label = industry->getUpgradeLable();
    // A waiting milestone or evolution takes the button over, so no further level is offered until
    // it has been taken.
    if (label == AddLable::levelUp || label == AddLable::getThough)
        return OfferFreeStep(Word(DescriptionOf(label)), &ObjectItem::GetThrough);
    if (label == AddLable::evolution)
        return OfferFreeStep(Word(DescriptionOf(label)), &ObjectItem::GetRevolution);
    levelUp = industry->GetMaxLevelUp(levelUpPower);
    OfferPurchase(Word("升x级", levelUp), true, game.curPower >= levelUpPower);
}

void ObjectItem::ShowRunningParts(bool running)
{
    // In low quality a still frame stands in for the animation; a row that is not running shows
    // neither, as LockCover takes their place.
    const bool isStill = GameManager::Instance().LowQualityMark;
    Gif->SetActive(running && !isStill);
    StaticFrame->SetActive(running && isStill);
    NameUnlockText->SetActive(running);
    PowerPer->SetActive(running);
    progress->SetActive(running);

    LockCover->SetActive(!running);
    IndustryName->SetActive(!running);
    unlockSign_txt->SetActive(!running);
    (running ? NameUnlockText : IndustryName)->SetText(industry->getIndustryName());
    if (!running)
        LockCover->SetSprite(Sprite::Find("StaticFrame/" + FileOf(PlayerData::Get().epoch)));
}

// From the last milestone taken to the next; after the last one, between the last two.
void ObjectItem::ShowProgress(int level)
{
    const int taken = PlayerData::Get().getIndustryUnlock(industry->id);
    int from = 0, to = 0;
    for (const auto& [milestoneLevel, milestone] : ConfigManager::Instance().industryLevelAdd.at(industry->id)) {
        // With milestones at 10, 25 and 50 and 10 taken, the first step gives 0 to 10 and the
        // second 10 to 25, where it stops, as 25 is above 10. With 50 taken it never stops early
        // and ends on 25 to 50.
        from = std::exchange(to, milestoneLevel);
        if (to > taken)
            break;
    }
    progress->SetMinimum(float(from));
    progress->SetMaximum(float(to));
    // A level past the end of the range shows a full bar.
    progress->SetValue(float(std::min(level, to)));
}

void ObjectItem::OfferPurchase(const std::string& label, bool showsPrice, bool isAffordable)
{
    SetButton(false, isAffordable, &ObjectItem::Upgrade);
    UpgradeText->SetText(label);
    PowerNeed->SetText(Utils::GetNumberString(levelUpPower));
    // The price sits in a parent node with its surroundings, so the parent is what is hidden.
    PowerNeed->GetNode().Parent()->SetActive(showsPrice);
    for (const Ref<Text>& text : {UpgradeText, PowerNeed})
        text->SetColor(isAffordable ? unlockTextColor : lockTextColor);
}

void ObjectItem::OfferFreeStep(const std::string& label, Handler step)
{
    SetButton(true, true, step);
    TipText->SetText(label);
    PowerNeed->GetNode().Parent()->SetActive(false);
}

void ObjectItem::SetButton(bool isFree, bool interactable, Handler action)
{
    // The face is swapped only when the kind of offer changes. The flag starts as false, so a
    // first purchase offer keeps the face the button came with.
    if (std::exchange(offersFreeStep, isFree) != isFree) {
        // A button that is not interactable would put its old face back later.
        btnUpgrade->SetInteractable(true);
        btnUpgrade->GetNode().Get<Image>()->SetSprite(isFree ? freeFace : buyFace);
    }
    btnUpgrade->SetInteractable(interactable);
    // This runs at each power change, so the handler is replaced; adding one each time would make
    // a press act repeatedly.
    btnUpgrade->onClick.Set(this, action);
    TipText->SetActive(isFree);
    UpgradeText->SetActive(!isFree);
}
