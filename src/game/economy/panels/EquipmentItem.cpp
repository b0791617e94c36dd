/*
 * Draws one row for a miracle, for a milestone of one industry or for one shared by all. Each way
 * of setting it up goes through Show, which fills the texts and clears what an earlier use left,
 * and then adds its own marks and button. Rows come from a pool, so one got from Take still has to
 * be set up.
 */
#include "game/economy/panels/EquipmentItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EasyObjectPool.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/ObjectCap.h"

REGISTER_COMPONENT(EquipmentItem);

EquipmentItem& EquipmentItem::Take(Node& list)
{
    return *EasyObjectPool::Instance().GetObjectFromPool("EquipmentItem", &list)->Get<EquipmentItem>();
}

void EquipmentItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(imgIcon, tvLevelDesc, tvLevelEffect, tvUnlockProgress, tvTale, GoThrough, RedPoint, ActiveMark);
    FIELDS(plainHeight, taleHeight);
}

void EquipmentItem::SetUpEquip(const Equipment& miracle)
{
    const EquipmentManager& miracles = EquipmentManager::Instance();
    const bool isFound = miracles.hasGainEquip(miracle.id), isActivated = miracles.hasActivateEquip(miracle.id);
    // A miracle neither found nor active keeps its name and icon hidden and shows its condition
    // and progress instead.
    if (!isFound && !isActivated) {
        Show(Equipment::unknownIcon, miracle.DescribeCondition(), miracle.DescribeEffect());
        tvUnlockProgress->SetText(miracle.DescribeProgress());
        return;
    }

    Show(miracle.GetIconPath(), Word(miracle.Name), miracle.DescribeEffect(),
         miracle.desc.empty() ? std::string() : Word(miracle.desc));
    // These marks have to follow Show, which switches them off.
    IsUnlock = isActivated;
    ActiveMark->SetActive(isActivated);
    if (isFound) {
        RedPoint->SetActive(true);
        ShowButton("激活", true);
        // The click comes after this call has returned, so the handler holds its own copy of the
        // miracle.
        GoThrough->onClick.Add(this, [this, miracle] { ShowEquipGet(miracle); });
    }
}

void EquipmentItem::ShowEquipGet(const Equipment& miracle)
{
    SoundMgr::Instance().PlaySound("slot_cheer");
    // Activation goes first, because SetUpEquip asks EquipmentManager for the state it draws.
    EquipmentManager::Instance().ActivateEquipment(miracle.id);
    SetUpEquip(miracle);
}

void EquipmentItem::SetUp(const AllLevelUp& milestone)
{
    Show(ObjectCap::GetIconPath(0), Word("全体产业达到x级", milestone.level),
         ObjectCap::DescribeFactor(milestone.targetIndustry, milestone.addNum));
}

void EquipmentItem::SetUp(int id, const ObjectLevelAdd& milestone)
{
    // Only the first industry's milestones can be for another.
    const int target = id == 1 ? milestone.proAddType : id;
    Show(ObjectCap::GetIconPath(id), Word("x产业达到y级", ObjectCap::GetIndustryName(id), milestone.proLevel),
         ObjectCap::DescribeFactor(target, milestone.proAddNum));
    // The button only names the kind of milestone here and cannot be pressed.
    if (milestone.WaitsForPress())
        ShowButton(DescriptionOf(milestone.proAddLable), false);
}

void EquipmentItem::Show(std::string_view icon, std::string_view title, std::string_view effect, std::string_view tale)
{
    imgIcon->SetSprite(icon);
    tvLevelDesc->SetText(title);
    tvLevelEffect->SetText(effect);
    tvTale->SetText(tale);
    GetNode().SetSize({GetNode().Size().x, tale.empty() ? plainHeight : taleHeight});

    IsUnlock = false;
    tvUnlockProgress->SetText("");
    // Without this, a row used again would keep its old handler, and one press would act for the
    // former miracle as well.
    GoThrough->onClick.Clear();
    GoThrough->SetActive(false);
    RedPoint->SetActive(false);
    ActiveMark->SetActive(false);
}

// Show hides the button, so this has to be called after it. The word is a key and is translated
// here.
void EquipmentItem::ShowButton(std::string_view word, bool usable)
{
    GoThrough->SetActive(true);
    GoThrough->SetInteractable(usable);
    GoThrough->GetNode().GetInChildren<Text>()->SetText(Word(word));
}
