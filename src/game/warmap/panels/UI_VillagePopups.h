#pragma once

#include "game/warmap/panels/WarPopup.h"

class Text;

// A village that pays minutes of income.
class UI_FoodTimePopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Init(int row, int column, int seconds);
    // Takes the village off the map, and pays its income once the coins have flown.
    void OnClaimButtonDown();

    Ref<Button> claim_btn;
    // What it gives, and what that comes to at the present income.
    Ref<Text> txt, amount_txt;
    int curRow = 0, curColumn = 0, second = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

// A village that doubles all income for good.
class UI_FoodDoublePopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Init(int row, int column);
    // Takes the village off the map, and doubles the income once the coin has flown.
    void OnConfirmButtonDown();

    Ref<Button> confirm_btn;
    // What it gives, and what that comes to at the present income.
    Ref<Text> txt, amount_txt;
    int curRow = 0, curColumn = 0;

protected:
    void OnCreate() override;
};
