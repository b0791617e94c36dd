#pragma once

#include "game/ui/UIBase.h"

// Lies over the field until the fight begins.
class UI_BattleFormation_New : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    void OnBeginBattleButtonDown();
    void RefreshPopulation() {}
    // Turns the items to the kinds of a restored formation.
    void OfferKinds(const std::vector<std::string>& /*ids*/) {}

private:
    void OnCreate() override;

    Ref<Button> beginBattle_btn, quit_btn;
};
