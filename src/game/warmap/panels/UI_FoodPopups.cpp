#include "game/warmap/panels/UI_FoodPopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/warmap/panels/UI_Food.h"

REGISTER_COMPONENT(UI_FoodPopups);
REGISTER_COMPONENT(UI_LuckyPopups);
REGISTER_COMPONENT(UI_FoodPourPopups);

void UI_FoodPopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(confirm_btn, sign_txt, gainCoin_txt);
}

void UI_FoodPopups::Refresh(const std::string& transStr, bool inFarm, int curIndex)
{
    FoodTransStr = transStr;
    InFarm = inFarm;
    curIndex_Farm = curIndex;
}

double UI_FoodPopups::GetProb() const
{
    return 0;
}

void UI_LuckyPopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(sign_txt, headicon_img);
}

void UI_LuckyPopups::Refresh(int, int, const std::string&) {}

void UI_FoodPourPopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(pour_btn, title_txt, sign_txt, needDiamond_txt);
}

void UI_FoodPourPopups::Refresh(bool cutdown, Ref<UI_Food> carrot, const std::string& key, bool inFarm)
{
    inCutdown = cutdown;
    food = carrot;
    foodTrans = key;
    InFarm = inFarm;
}

int UI_FoodPourPopups::GetNeedDiamond() const
{
    return needDimaond;
}

double UI_FoodPourPopups::GetFreeProb() const
{
    return 0;
}
