/*
 * Runs the carrot's popups for harvest, luck and watering. Refresh gives a popup its carrot before
 * the buttons are of use. Watering hands over to the harvest popup when the carrot is ripe or the
 * player can pay; the harvest asks for an advert, rolls for luck as it starts and takes the carrot
 * once it is rewarded. The state of the carrots lies in WarData, and InFarm, passed from popup to
 * popup, decides whether a harvest occupies an area or frees a slot on the farm.
 */
#include "game/warmap/panels/UI_FoodPopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/core/Utils.h"
#include "game/data/PlayerData.h"
#include "game/data/SavedTime.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/progression/DailyMissionManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_RewardPanel.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Farm.h"
#include "game/warmap/panels/UI_Food.h"

#include <cmath>

REGISTER_COMPONENT(UI_FoodPopups);
REGISTER_COMPONENT(UI_LuckyPopups);
REGISTER_COMPONENT(UI_FoodPourPopups);

namespace {

// The press of the confirm button is filed apart from the video.
constexpr AdPlacement advert{AdPlacements::food.position, AdPlacements::food.zumiPosition, AdPlacements::food.type,
                             AdPlacements::food.type, "抽奖_胡萝卜确认按钮"};
constexpr int flyingIcons = 10;
constexpr int fullPrice = 30;
// The giant whose name thanks a lucky harvest.
constexpr std::string_view luckyGiant = "37";

// The chance that the giants of this effect give, with the bonus to every chance once any of them does.
double ChanceOf(EffectType type)
{
    // Without a giant of this effect the chance is 0, so the general bonus alone never makes one.
    if (CardManager::Instance().Additions(type).empty())
        return 0;
    return CardManager::Instance().Total(type) + CardUtils::GetAdditionProbCoe();
}

void OccupyAvatarArea()
{
    WarManager& war = WarManager::Instance();
    if (const auto area = AreaKey::Parse(war.GetPlayerCurArea()))
        war.OccupyArea(area->row, area->column);
}

bool IsGrown(const std::string& key)
{
    // A key that the record does not know counts as not grown.
    return WarData::Get().foodStateDict.ValueOr(key, false);
}

} // namespace

void UI_FoodPopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(confirm_btn, sign_txt, gainCoin_txt);
}

void UI_FoodPopups::OnCreate()
{
    WarPopup::OnCreate();
    confirm_btn->onClick.Add(this, &UI_FoodPopups::OnConfirmButtonDown);
    if (close_btn)
        close_btn->onClick.Add(this, &UI_FoodPopups::OnClosed);
}

void UI_FoodPopups::OnEnable()
{
    WarPopup::OnEnable();
    Counter::AdButtonShow("抽奖_胡萝卜弹窗", 1);
}

void UI_FoodPopups::Refresh(const std::string& transStr, bool inFarm, int curIndex)
{
    curIndex_Farm = curIndex;
    InFarm = inFarm;
    FoodTransStr = transStr.empty() ? WarManager::Instance().GetPlayerCurArea() : transStr;

    // In seconds. An award of 3600 shows a plain 60 minutes, while 4200 shows 60 with (+10), from
    // (4200 - 3600) / 60. At an income of 5 per second, 4200 promises 21000 coins.
    const int award = WarManager::Instance().GetFoodAwardTime();
    constexpr int baseMinutes = 60;
    // A giant's extra minutes follow in red.
    sign_txt->SetText(award == baseMinutes * 60
                          ? Word("可获得x分钟收益", baseMinutes)
                          : Word("可获得x分钟收益", Format("{0}<color={1}>(+{2})</color>", baseMinutes, "#FF0000",
                                                           (award - baseMinutes * 60) / 60)));
    gainCoin_txt->SetText(
        Word("一共可获得x金币", Utils::GetNumberString(GameManager::Instance().powerPerSec * double(award))));
}

double UI_FoodPopups::GetProb() const
{
    return ChanceOf(EffectType::LuckyCarrotHarvest);
}

void UI_FoodPopups::OnConfirmButtonDown()
{
    // Shared with the callback, which is made before the roll and reads the result only when the
    // advert has been rewarded.
    const std::shared_ptr<bool> lucky = std::make_shared<bool>(false);
    const auto watched = [this, lucky](bool rewarded) {
        if (rewarded)
            Harvest(*lucky);
    };
    // A request that is turned down leaves here, with no roll, no popup and no count.
    if (!ADHelper::Request(advert, confirm_btn, WhileAlive(this, watched)))
        return;
    // The roll is made as the video starts, so that its popup waits behind it.
    *lucky = CardUtils::ProbEvent(GetProb());
    if (*lucky) {
        WarManager& war = WarManager::Instance();
        // Harvest adds the same two amounts when it pays. With an award of 3600 and an extra 1800,
        // the popup tells of 30 more minutes and 90 in all.
        const int award = war.GetFoodAwardTime(), extra = war.GetFoodAwardTime_Prob();
        war.luckyPopups->Get<UI_LuckyPopups>()->Refresh(extra, award + extra,
                                                        CardUtils::GetEffectGiantId(EffectType::LuckyCarrotHarvest));
        war.luckyPopups->SetActive(true);
        war.luckyPopups->SetAsLastSibling();
    }
    Counter::OnButtonEvent("胡萝卜收益加倍", 1, *lucky ? 1 : 0);
}

void UI_FoodPopups::Harvest(bool lucky)
{
    WarManager& war = WarManager::Instance();
    WarData& record = WarData::Get();
    record.lastHavestTime = SavedTime::Now();
    GameManager::Save();

    GetNode().SetActive(false);
    // The grant at the end gives this lock back, after the income has been added.
    war.LockForReward();
    const auto area = AreaKey::Parse(FoodTransStr);
    // A carrot met on the map gives its area to the player as well; one harvested from the farm
    // leaves the areas as they are.
    if (area && !InFarm)
        war.OccupyArea(area->row, area->column);
    // With every carrot ripe no countdown is running, so this harvest starts one. It is asked
    // before the harvested carrot is set back to not grown below; otherwise the clock of a carrot
    // already growing is left alone.
    if (war.FoodAllGrowup()) {
        record.foodGrowupBeginTime = SavedTime::Now();
        war.GetNextFoodIndex(FoodTransStr);
    }
    record.foodStateDict[FoodTransStr] = false;
    war.SetFoodShow();
    if (InFarm) {
        // The carrot's slot is freed before the farm is laid out again, so Refresh has to draw a
        // new one. A slot 2 passed in curIndex_Farm is left out of that draw, while -1 leaves none
        // out.
        if (const Ref<UI_Food> carrot = area ? war.GetCurAreaFood(area->row, area->column) : nullptr)
            record.farmData.erase(carrot->GetNode().tag);
        if (const Ref<UI_Farm> farm = UIMgr::Find<UI_Farm>())
            farm->Refresh(curIndex_Farm);
    }
    // The save at the top came before the carrot's state and slot were changed.
    GameManager::Save();

    // Paid once the icons arrive, or at the latest when their flight is cut short or the game quits.
    const int seconds = war.GetFoodAwardTime() + (lucky ? war.GetFoodAwardTime_Prob() : 0);
    // The seconds are worked out now and copied, so the grant needs nothing from this popup, which
    // is hidden by then.
    const PendingGrant income([seconds] {
        GameManager::Instance().AddSecondPower(seconds, "Normal");
        DailyMissionManager::Instance().SaveDailyMissionData(DailyMissonType::HarvestCarrot, 1);
        // The grant may run while the game quits, when the manager may no longer exist.
        if (WarManager::Exists())
            WarManager::Instance().UnlockAfterReward(false);
    });
    UI_RewardPanel::ShowRewardEffects(RewardObject::Power, confirm_btn->GetNode(),
                                      UIMgr::Find<UI_Main>()->Bar_Develop->GetNode(), flyingIcons, income);
}

// Turning down a harvest on the map still occupies the area where the avatar stands; from the
// farm, closing changes nothing.
void UI_FoodPopups::OnClosed()
{
    if (!InFarm)
        OccupyAvatarArea();
}

void UI_LuckyPopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(sign_txt, headicon_img);
}

void UI_LuckyPopups::OnCreate()
{
    WarPopup::OnCreate();
    if (close_btn)
        close_btn->onClick.Add(this, [] { OccupyAvatarArea(); });
}

// Whole minutes are shown: 600 and 4200 seconds give 10 and 70, and seconds left over are dropped.
void UI_LuckyPopups::Refresh(int additionAwardTime, int totalAwardTime, const std::string& giantId)
{
    headicon_img->SetSprite(CardUtils::GetSprite(giantId));
    const GiantConfig* giant = CardManager::Instance().giantDict.Find(luckyGiant);
    sign_txt->SetText(
        Word("在x的协助下", "#CE4204", giant ? giant->GetGiantName() : std::string()) + "," +
        Word("胡萝卜收获额外获得x分钟收益一共获得y分钟收益", additionAwardTime / 60, totalAwardTime / 60));
}

void UI_FoodPourPopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(pour_btn, title_txt, sign_txt, needDiamond_txt);
}

void UI_FoodPourPopups::OnCreate()
{
    WarPopup::OnCreate();
    pour_btn->onClick.Add(this, &UI_FoodPourPopups::OnPourButtonDown);
}

void UI_FoodPourPopups::Refresh(bool cutdown, Ref<UI_Food> carrot, const std::string& key, bool inFarm)
{
    inCutdown = cutdown;
    food = carrot;
    foodTrans = key;
    InFarm = inFarm;
    // Fixed when the popup is set up: the button charges this amount even though the time shown
    // goes on falling. A waiting carrot has none of its growth behind it and costs the full price.
    needDimaond = inCutdown ? GetNeedDiamond() : fullPrice;
    // A carrot that waits its turn is not growing yet, and says when it will start.
    title_txt->SetText(Word(inCutdown ? "成长中" : "War.Food.Waiting"));
    needDiamond_txt->SetText(std::to_string(needDimaond));
}

// The price is the share of the growth that is left, rounded up. With a growth of 600 seconds, 200
// left cost 30 * 200 / 600 = 10 and 201 left cost 11. A growth time of 0 or less costs nothing,
// which also avoids the division.
int UI_FoodPourPopups::GetNeedDiamond() const
{
    const WarManager& war = WarManager::Instance();
    const int growth = war.GetTotalGrowupTime();
    if (growth <= 0)
        return 0;
    const double rest = war.GetFoodGrowupRestTime(float(growth), WarData::Get().foodGrowupBeginTime);
    // The cast to float comes before the rounding up, so a tiny excess in the double, such as
    // 10.0000000001, does not cost one more diamond.
    return int(std::ceil(float(fullPrice * rest / growth)));
}

double UI_FoodPourPopups::GetFreeProb() const
{
    return ChanceOf(EffectType::FreeWatering);
}

// Both times are read afresh each frame: for a waiting carrot the time until its growth starts,
// found by its key, and for a growing one the time until it is ripe.
void UI_FoodPourPopups::Update()
{
    const WarManager& war = WarManager::Instance();
    if (!inCutdown) {
        sign_txt->SetText(Word("War.Food.StartsIn", Utils::DurationString(war.GetFoodWaitTime(foodTrans))));
        return;
    }
    const double rest = war.GetFoodGrowupRestTime(float(war.GetTotalGrowupTime()), WarData::Get().foodGrowupBeginTime);
    sign_txt->SetText(Word("x后可收获", Utils::DurationString(rest)));
}

// The order matters: first the way out for a ripe carrot, then the check of the diamonds, and only
// then the roll, the charge and the growth. Nothing is spent or changed on the two early returns.
void UI_FoodPourPopups::OnPourButtonDown()
{
    WarManager& war = WarManager::Instance();
    Ref<UI_Food> carrot = food;
    // Without a carrot from Refresh, the one on the key's area is used. It may still be null, so
    // the later steps test it.
    if (!carrot)
        if (const auto area = AreaKey::Parse(foodTrans))
            carrot = war.GetCurAreaFood(area->row, area->column);
    const auto showHarvest = [&] {
        GetNode().SetActive(false);
        war.foodPopups->SetActive(true);
        war.foodPopups->Get<UI_FoodPopups>()->Refresh(foodTrans, InFarm, -1);
    };
    // It ripened while the popup was open: there is nothing left to pay for.
    if (IsGrown(foodTrans) || (carrot && carrot->IsGrowup)) {
        showHarvest();
        return;
    }
    // The full price must be at hand even when the roll below would make the watering free.
    if (PlayerData::Get().diamond < needDimaond) {
        Utils::ShowPopups(Word("钻石不足"), 2, false);
        return;
    }
    showHarvest();

    const bool free = CardUtils::ProbEvent(GetFreeProb());
    if (free)
        Utils::ShowLuckyPopups(Word("此次浇灌免钻石消耗"), CardUtils::GetEffectGiantId(EffectType::FreeWatering), 2,
                               false);
    else
        PlayerData::Get().ConsumeDiamond(needDimaond, "钻石消耗_浇灌");
    Counter::OnButtonEvent("胡萝卜浇灌", 1, free ? 1 : 0);

    // The carrot that counts down restarts the clock for the next; another one just ripens.
    if (carrot && carrot->BeginCutdown) {
        carrot->Growup();
    } else {
        // Growup is not used here, because it would move foodIndex and foodGrowupBeginTime and so
        // restart the countdown of the carrot that is growing now.
        if (carrot)
            carrot->IsGrowup = true;
        WarData::Get().foodStateDict[foodTrans] = true;
        GameManager::Save();
    }
    // Watering frees no slot, so the copies are made again where they stood and none has to be
    // left out.
    if (InFarm)
        if (const Ref<UI_Farm> farm = UIMgr::Find<UI_Farm>())
            farm->Refresh(-1);
}
