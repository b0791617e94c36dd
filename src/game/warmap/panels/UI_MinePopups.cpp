#include "game/warmap/panels/UI_MinePopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UI_DiamondMinePopups);
REGISTER_COMPONENT(UI_IronMinePopups);
REGISTER_COMPONENT(UI_MiraclePopups);
REGISTER_COMPONENT(UI_PassLevelPopups);

void UI_DiamondMinePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(doubleClaim_btn, claim_btn, txt);
}

void UI_DiamondMinePopups::Init(int curRow, int curColumn, int count)
{
    CurRow = curRow;
    CurColumn = curColumn;
    DiamondCount = count;
}

void UI_IronMinePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(claim_btn, txt);
}

void UI_IronMinePopups::Init(int curRow, int curColumn, int count)
{
    CurRow = curRow;
    CurColumn = curColumn;
    IronCount = count;
}

void UI_MiraclePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(confirm_btn, miracle_img, txt);
}

void UI_MiraclePopups::Init(int row, int column, int miracleId)
{
    curRow = row;
    curColumn = column;
    miracleIndex = miracleId;
}

void UI_PassLevelPopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(confirm_btn);
}
