#include "game/warmap/panels/UI_VillagePopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UI_FoodTimePopups);
REGISTER_COMPONENT(UI_FoodDoublePopups);

void UI_FoodTimePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(claim_btn, txt);
}

void UI_FoodTimePopups::Init(int row, int column, int seconds)
{
    curRow = row;
    curColumn = column;
    second = seconds;
}

void UI_FoodDoublePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(confirm_btn, txt);
}

void UI_FoodDoublePopups::Init(int row, int column)
{
    curRow = row;
    curColumn = column;
}
