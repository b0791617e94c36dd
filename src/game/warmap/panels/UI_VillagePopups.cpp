/*
 * Runs the two village popups, one paying a span of income and one doubling income. Init stores
 * the village's area and fills in the texts, so it must come before the button is pressed. The
 * button then takes the marker and the saved record away, saves, updates the village count and
 * starts a flight, whose callback grants the reward.
 */
#include "game/warmap/panels/UI_VillagePopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_War.h"
#include "game/warmap/panels/WarReward.h"

#include <limits>

REGISTER_COMPONENT(UI_FoodTimePopups);
REGISTER_COMPONENT(UI_FoodDoublePopups);

namespace {

// Analytics files the village's button with the adverts, though it plays none.
constexpr std::string_view incomePosition = "抽奖_战争关卡收益";
constexpr int incomePositionType = 1;

// Does nothing while there is no war panel to update.
void CountVillage()
{
    if (const Ref<UI_War> panel = WarManager::Instance().Panel())
        panel->UpdateVillageInfoText();
}

// Doubling stops at the largest factor rather than wrapping round to a negative one.
int Doubled(int factor)
{
    // The test comes before the multiplication, since signed overflow is undefined: 1073741823
    // doubles to 2147483646, while 1073741824 already gives 2147483647.
    constexpr int largest = std::numeric_limits<int>::max();
    return factor > largest / 2 ? largest : factor * 2;
}

} // namespace

void UI_FoodTimePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(claim_btn, txt, amount_txt);
}

void UI_FoodTimePopups::OnCreate()
{
    WarPopup::OnCreate();
    claim_btn->onClick.Add(this, &UI_FoodTimePopups::OnClaimButtonDown);
}

void UI_FoodTimePopups::OnEnable()
{
    WarPopup::OnEnable();
    Counter::AdButtonShow(incomePosition, incomePositionType);
}

void UI_FoodTimePopups::Init(int row, int column, int seconds)
{
    curRow = row;
    curColumn = column;
    second = seconds;
    // Whole minutes only: 90 seconds read as 1 minute, though the amount below counts all 90.
    txt->SetText(Word("可获得x分钟收益", second / 60));
    amount_txt->SetText(
        Word("一共可获得x金币", Utils::GetNumberString(GameManager::Instance().powerPerSec * float(second))));
}

void UI_FoodTimePopups::OnClaimButtonDown()
{
    Counter::AdButtonClick(incomePosition, incomePositionType);
    WarManager& war = WarManager::Instance();
    const Vec3 from = WarReward::TakeMarker(*this, war.foodTimeList, war.GetCurAreaFoodTime(curRow, curColumn));
    WarData::Get().foodTimeDict.erase(fmt::format("{}-{}", curRow, curColumn));
    GameManager::Save();
    CountVillage();
    // The callback holds its own copy of the seconds, so it needs nothing from the popup when the
    // coins land.
    WarReward::Fly(from, WarReward::Destination::Develop, "Prefabs/UI/UI_Coin", 10, false,
                   [seconds = second] { GameManager::Instance().AddSecondPower(seconds, "Normal"); });
}

void UI_FoodDoublePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(confirm_btn, txt, amount_txt);
}

void UI_FoodDoublePopups::OnCreate()
{
    WarPopup::OnCreate();
    confirm_btn->onClick.Add(this, &UI_FoodDoublePopups::OnConfirmButtonDown);
}

void UI_FoodDoublePopups::Init(int row, int column)
{
    curRow = row;
    curColumn = column;
    txt->SetText(Word("全体收益翻倍"));
    // Only a preview at the income of this moment; the real change goes through the multiplier
    // when the coin lands.
    const BigNumber income = GameManager::Instance().powerPerSec;
    amount_txt->SetText(Word("War.IncomeTo", Utils::GetNumberString(income), Utils::GetNumberString(income * 2.f)));
}

void UI_FoodDoublePopups::OnConfirmButtonDown()
{
    WarManager& war = WarManager::Instance();
    const Vec3 from = WarReward::TakeMarker(*this, war.foodDoubleList, war.GetCurAreaFoodDouble(curRow, curColumn));
    // Removes every entry equal to this area's key, and nothing if there is none.
    std::erase(WarData::Get().foodDoubleTransList, fmt::format("{}-{}", curRow, curColumn));
    GameManager::Save();
    CountVillage();
    WarReward::Fly(from, WarReward::Destination::Develop, "Prefabs/UI/UI_DoubleCoin", 1, true, [] {
        PlayerData& player = PlayerData::Get();
        player.powerPerMult = Doubled(player.powerPerMult);
        GameManager::Save();
        // The multiplier has to be raised first, as the income is recalculated from it, and the
        // main screen is refreshed last so that it shows the new figure.
        GameManager::Instance().ReCalculatePower();
        if (const Ref<UI_Main> main = UIMgr::Find<UI_Main>())
            main->RefreshPowerPer();
    });
}
