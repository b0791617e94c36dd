#pragma once

#include "game/warmap/panels/WarPopup.h"

class Text;

// A village that pays minutes of income.
class UI_FoodTimePopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Init(int row, int column, int seconds);

    Ref<Button> claim_btn;
    Ref<Text> txt;
    int curRow = 0, curColumn = 0, second = 0;
};

// A village that doubles all income for good.
class UI_FoodDoublePopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Init(int row, int column);

    Ref<Button> confirm_btn;
    Ref<Text> txt;
    int curRow = 0, curColumn = 0;
};
