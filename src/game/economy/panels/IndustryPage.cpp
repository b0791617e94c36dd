/*
 * Fills a page with one tab per configured industry and, for the chosen one, rows for the
 * milestones it has yet to take. Creation builds the tabs, then writes their levels, which also
 * selects industry 1; pressing a tab rebuilds the rows. Tabs are matched to industries by
 * position, child i standing for id i + 1, so the configured list has to run in id order from 1.
 */
#include "game/economy/panels/IndustryPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"

REGISTER_COMPONENT(EffectItem);
REGISTER_COMPONENT(IndustryPage);

void EffectItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(TextLevel, TextEffectItem, EffectIcon);
}

void EffectItem::SetUpIndustry(int id, const ObjectLevelAdd& levelAdd)
{
    TextLevel->SetText(Word("Milestones.Goal", ObjectCap::GetIndustryName(id), levelAdd.proLevel));
    // For industry 1 the milestone's own proAddType chooses what the factor is described for; for
    // the others it is the industry itself.
    TextEffectItem->SetText(ObjectCap::DescribeFactor(id == 1 ? levelAdd.proAddType : id, levelAdd.proAddNum));
    const bool isPressed = levelAdd.proAddLable == AddLable::levelUp || levelAdd.proAddLable == AddLable::getThough;
    EffectIcon->SetActive(isPressed);
    if (isPressed)
        EffectIcon->GetInChildren<Text>()->SetText(Word(DescriptionOf(levelAdd.proAddLable)));
}

void IndustryPage::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(IndustryItem, EffectItem, IndustryGroup, EffectContent);
}

void IndustryPage::OnCreate()
{
    // The tabs have to exist first, as RefreshLevel walks the children that InitIndustry makes.
    InitIndustry();
    RefreshLevel();
}

void IndustryPage::InitIndustry()
{
    for (const ObjectCap& industry : ConfigManager::Instance().ObjectCaps) {
        Button& tab = IndustryItem.Instantiate<Button>(IndustryGroup.Get());
        tab.GetNode().Find("Icon")->Get<Image>()->SetSprite(ObjectCap::GetIconPath(industry.id));
        tab.onClick.Add(this, [this, id = industry.id] { SwitchIndustry(id); });
    }
}

void IndustryPage::RefreshLevel()
{
    for (int i = 0; i < IndustryGroup->ChildCount(); ++i)
        IndustryGroup->Child(i).GetInChildren<Text>()->SetText(
            std::to_string(PlayerData::Get().getIndustryLevel(i + 1)));
    SwitchIndustry(1);
}

void IndustryPage::SwitchIndustry(int capId)
{
    constexpr int mostLines = 10;
    for (int i = 0; i < IndustryGroup->ChildCount(); ++i)
        IndustryGroup->Child(i).Get<Button>()->SetInteractable(i + 1 != capId);

    EffectContent->SetAnchoredPosition({0, 0});
    EffectContent->DestroyChildren();
    const int taken = PlayerData::Get().getIndustryUnlock(capId);
    // A milestone at the taken level is skipped: with 50 taken, the first row is the next level
    // above 50.
    for (const auto& [level, milestone] : ConfigManager::Instance().industryLevelAdd.at(capId))
        if (level > taken && EffectContent->ChildCount() < mostLines)
            EffectItem.Instantiate<::EffectItem>(EffectContent.Get()).SetUpIndustry(capId, milestone);
}
