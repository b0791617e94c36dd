/*
 * Shows one medicine of the shop with its icon, price and texts. SetUpMedicine stores the medicine
 * and hooks the button up, and a press plays a scale effect before this row is handed to the
 * UI_Medicine above it.
 */
#include "game/economy/panels/MedicineItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/PlayerData.h"
#include "game/economy/panels/UI_Medicine.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(MedicineItem);

void MedicineItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(Icon, Name, Description, BtnBuy);
}

void MedicineItem::SetUpMedicine(const MedicineInfo& info)
{
    _info = info;
    Icon->SetSprite(info.icon);
    BtnBuy->GetNode().GetInChildren<Text>()->SetText(std::to_string(info.price));
    BtnBuy->onClick.Subscribe(this, &MedicineItem::GoBuy);
    Refresh();
}

void MedicineItem::Refresh()
{
    // Before SetUpMedicine there is no medicine to show, so an early call changes nothing.
    if (!_info)
        return;
    Name->SetText(Word(_info->name));
    Description->SetText(Word(DescriptionOf(_info->type), _info->value));
    BtnBuy->SetInteractable(PlayerData::Get().diamond >= _info->price);
}

void MedicineItem::GoBuy()
{
    CustomExtension::ShowScaleEffect(BtnBuy, [this] { GetNode().GetInParents<UI_Medicine>()->GoBuy(*this); });
}
