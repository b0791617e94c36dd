/*
 * Fills the shop with an item for each configured medicine and carries a purchase through. GoBuy
 * asks for the diamonds and passes Deliver along as the step that follows payment. Deliver then
 * grants a multiplier, confirmed in the popup, or hours of income, shown flying to the main
 * screen's counter. The items are made once, on creation, and refreshed at each view and after
 * each delivery.
 */
#include "game/economy/panels/UI_Medicine.h"
#include "game/core/Utils.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/MedicineItem.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_RewardPanel.h"

REGISTER_COMPONENT(UI_Medicine);

namespace {

std::string MultiplierText()
{
    return Utils::Times(Utils::FactorString(PlayerData::Get().industryMedicineAdd));
}

} // namespace

void UI_Medicine::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(itemMedicine, Layout, Pop, Back, btnConfirm, tvMedicineEffect, tvDiamond, Icon, Effect, tvTotalEffect);
}

void UI_Medicine::OnCreate()
{
    Back->onClick.Add(this, [this] { Close(false); });
    btnConfirm->onClick.Add(this, [this] { Pop->SetActive(false); });
    SetupMedicine();
}

void UI_Medicine::SetupMedicine()
{
    for (const MedicineInfo& info : Config::Get().MedicineInfos)
        itemMedicine.Instantiate<MedicineItem>(Layout.Get()).SetUpMedicine(info);
}

void UI_Medicine::OnView()
{
    UIBase::OnView();
    // The shop may have been left with the confirmation still open.
    Pop->SetActive(false);
    RefreshUI();
}

void UI_Medicine::RefreshUI()
{
    tvMedicineEffect->SetText(MultiplierText());
    tvDiamond->SetText(std::to_string(PlayerData::Get().diamond));
    for (const Ref<MedicineItem>& item : Layout->GetAllInChildren<MedicineItem>())
        item->Refresh();
}

// An item without info buys nothing, and Deliver relies on that check. The callback refers to the
// item itself, which must therefore still exist when it runs.
void UI_Medicine::GoBuy(const MedicineItem& item)
{
    if (item.Info())
        GameManager::Instance().CostDiamand(
            item.Info()->price, [&] { Deliver(item); }, "normal");
}

void UI_Medicine::Deliver(const MedicineItem& item)
{
    const MedicineInfo& info = *item.Info();
    UI_Main& main = *UIMgr::Find<UI_Main>();
    Counter::onEvent("sacrifice", {{"sacrifice_type", info.id}});
    if (info.type == MedicineType::IncreaseInRevenue) {
        GameManager::Instance().AddIndustryMedicine(info.value);
        OpenMedicinePop(info);
    } else {
        // The hours are copied into the grant, so it needs neither the item nor this panel later.
        const PendingGrant income([hours = info.value] { GameManager::Instance().AddHourPower(hours); });
        UI_RewardPanel::ShowRewardEffects(RewardObject::Power, item.Icon->GetNode(), main.powerNum->GetNode(),
                                          info.value, income);
    }
    RefreshUI();
    main.OnPowerChange();
}

// Must follow AddIndustryMedicine, because the total shown is read from the player's data.
void UI_Medicine::OpenMedicinePop(const MedicineInfo& info)
{
    Pop->SetActive(true);
    Icon->SetSprite(info.icon);
    Effect->SetText(Word(DescriptionOf(info.type), info.value));
    tvTotalEffect->SetText(MultiplierText());
}
