#pragma once

#include "engine/scene/Templates.h"
#include "game/ui/UIBase.h"

class MedicineItem;
struct MedicineInfo;

// The shop where diamonds buy hours of income at once, or a lasting multiplier.
class UI_Medicine : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;
    void RefreshUI() override;

    void GoBuy(const MedicineItem& item);
    // Confirms the purchase of a multiplier.
    void OpenMedicinePop(const MedicineInfo& info);

    TemplatePath itemMedicine;
    Ref<Node> Layout, Pop;
    Ref<Button> Back, btnConfirm;
    Ref<Text> tvMedicineEffect, tvDiamond;
    // These belong to the confirmation.
    Ref<Image> Icon;
    Ref<Text> Effect, tvTotalEffect;

private:
    void OnCreate() override;
    void SetupMedicine();
    void Deliver(const MedicineItem& item);
};
