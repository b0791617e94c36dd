#pragma once

#include "game/economy/MedicineInfo.h"
#include "game/ui/UIBase.h"

// One medicine on the shop's shelves.
class MedicineItem : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetUpMedicine(const MedicineInfo& info);
    const std::optional<MedicineInfo>& Info() const { return _info; }
    // Writes its texts, and lets it be bought while the diamonds suffice.
    void Refresh();
    void GoBuy();

    Ref<Image> Icon;
    Ref<Text> Name, Description;
    Ref<Button> BtnBuy;

private:
    std::optional<MedicineInfo> _info;
};
