/*
 * Claims what an area of the map holds, and moves on to the next level. Init gives a mine or
 * miracle popup its area and contents, and has to run before the buttons are used. A claim takes
 * the marker off the map, erases the area's key from WarData and saves. Diamonds are paid by the
 * callback handed to the flying icons, iron before its icons fly, and a miracle is unlocked
 * without any flight.
 */
#include "game/warmap/panels/UI_MinePopups.h"
#include "game/core/Utils.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ADHelper.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Config.h"
#include "game/data/MainMissionData.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_War.h"
#include "game/warmap/panels/WarReward.h"

REGISTER_COMPONENT(UI_DiamondMinePopups);
REGISTER_COMPONENT(UI_IronMinePopups);
REGISTER_COMPONENT(UI_MiraclePopups);
REGISTER_COMPONENT(UI_PassLevelPopups);

namespace {

// The giants' bonus on a mine's yield is counted per kind of mine.
constexpr int diamondMine = 1, ironMine = 2;
// From this level on, the full diamond payout takes an advert.
constexpr int advertFromLevel = 3;
constexpr std::string_view bonusColour = "#FF0000";

// Cut down to a whole number: a rate of 0.25 on 10 gives 2.5 and so 2.
int Bonus(int mineType, int amount)
{
    return int(WarManager::Instance().GetAdditionRate(mineType) * double(amount));
}

// A bonus that truncates to 0 still shows, as long as a giant gives one.
std::string AmountLine(int mineType, int amount)
{
    // The rate is tested, not the bonus: a rate of 0.1 on 5 shows (+0), while a rate of 0 shows
    // the amount alone.
    if (WarManager::Instance().GetAdditionRate(mineType) == 0)
        return Utils::Times(std::to_string(amount));
    return Format("{0}<color={1}>(+{2})</color>", Utils::Times(std::to_string(amount)), bonusColour,
                  Bonus(mineType, amount));
}

// The mines and miracles are erased from the record by this key, so its form has to match the one
// they were stored under.
std::string KeyOf(int row, int column)
{
    return fmt::format("{}-{}", row, column);
}

// A miracle from the map is only found; it works once the player activates it in the World tab's list of miracles,
// which may not be open yet.
std::string WhereToActivate()
{
    const std::string world = Word("世界"), miracles = Word("奇迹");
    const int opensAt = Config::Get().unlockWorldCondition;
    // With opensAt at 5, a player on level 4 gets the later text, which names level 4, and a
    // player on level 5 gets the other.
    if (WarData::Get().curWarLevel >= opensAt)
        return Word("War.MiracleWhere", world, miracles);
    return Word("War.MiracleWhereLater", world, miracles, opensAt - 1);
}

// Both mine claims call this after the mine has been erased from the record. Without an open panel
// there is nothing to bring up to date.
void CountMines()
{
    if (const Ref<UI_War> panel = WarManager::Instance().Panel())
        panel->UpdateResInfoText();
}

} // namespace

void UI_DiamondMinePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(doubleClaim_btn, claim_btn, txt);
}

void UI_DiamondMinePopups::OnCreate()
{
    WarPopup::OnCreate();
    doubleClaim_btn->onClick.Add(this, &UI_DiamondMinePopups::OnDoubleClaimButtonDown);
    claim_btn->onClick.Add(this, &UI_DiamondMinePopups::OnClaimButtonDown);
}

void UI_DiamondMinePopups::Init(int curRow, int curColumn, int count)
{
    CurRow = curRow;
    CurColumn = curColumn;
    DiamondCount = count;
    txt->SetText(AmountLine(diamondMine, DiamondCount));
    // Below level 3 only the button for the full amount is left, without its advert icon. From
    // level 3 on, the plain claim stands beside it and pays half.
    const bool advertised = WarData::Get().curWarLevel >= advertFromLevel;
    claim_btn->GetNode().SetActive(advertised);
    if (const Ref<Node> advertIcon = doubleClaim_btn->GetNode().Find("Ad_img"))
        advertIcon->SetActive(advertised);
}

void UI_DiamondMinePopups::OnClaimButtonDown()
{
    TakeAway(DiamondCount / 2, std::nullopt);
}

void UI_DiamondMinePopups::OnDoubleClaimButtonDown()
{
    // This is the same limit that Init uses to show the icon, so a button without the icon pays at
    // once and asks for no advert.
    if (WarData::Get().curWarLevel < advertFromLevel)
        return TakeAway(DiamondCount, std::nullopt);
    ADHelper::Request(AdPlacements::diamondMine, doubleClaim_btn, WhileAlive(this, [this](bool earned) {
                          // The payout is given in two halves so that each is booked under its own
                          // source: a mine of 10 gives 5 for the mine and 5 for the advert.
                          // Without the reward nothing is taken, and the mine stays to be claimed.
                          if (earned)
                              TakeAway(DiamondCount / 2, DiamondCount / 2);
                      }));
}

// `advert` is empty when no advert was watched, and then no entry is booked for one.
void UI_DiamondMinePopups::TakeAway(int mine, std::optional<int> advert)
{
    WarManager& war = WarManager::Instance();
    const Vec3 from = WarReward::TakeMarker(*this, war.diamondMineList, war.GetCurAreaDiamondMine(CurRow, CurColumn));
    // The mine leaves the record and the game is saved before the icons fly, so it cannot be
    // claimed again while they are on their way.
    WarData::Get().diamondMineTransDict.erase(KeyOf(CurRow, CurColumn));
    GameManager::Save();
    CountMines();
    // The callback carries copies of the amounts, so it does not depend on this popup or on a
    // later Init when it runs.
    WarReward::Fly(from, WarReward::Destination::Develop, "Prefabs/UI/UI_Diamond", 10, false,
                   [mine, advert, count = DiamondCount] {
                       PlayerData& player = PlayerData::Get();
                       player.GainDiaond(mine, "钻石获取_地图钻石矿");
                       if (advert)
                           player.GainDiaond(*advert, "钻石获取_地图钻石矿广告");
                       player.GainDiaond(Bonus(diamondMine, count) / 2, "钻石获取_地图钻石矿伟人加成");
                   });
}

void UI_IronMinePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(claim_btn, txt);
}

void UI_IronMinePopups::OnCreate()
{
    WarPopup::OnCreate();
    claim_btn->onClick.Add(this, &UI_IronMinePopups::OnClaimButtonDown);
}

void UI_IronMinePopups::Init(int curRow, int curColumn, int count)
{
    CurRow = curRow;
    CurColumn = curColumn;
    IronCount = count;
    txt->SetText(AmountLine(ironMine, IronCount));
}

void UI_IronMinePopups::OnClaimButtonDown()
{
    WarManager& war = WarManager::Instance();
    const Vec3 from = WarReward::TakeMarker(*this, war.ironMineList, war.GetCurAreaIronMine(CurRow, CurColumn));
    WarData::Get().ironMineTransDict.erase(KeyOf(CurRow, CurColumn));
    GameManager::Save();
    CountMines();
    PlayerData& player = PlayerData::Get();
    // Paid before the flight, which gets an empty callback and is only for show. The amount and
    // the giants' bonus are booked apart: 10 iron at a rate of 0.25 makes entries of 10 and 2.
    player.GainBudget(IronCount, "铁块获取_地图铁矿");
    player.GainBudget(Bonus(ironMine, IronCount), "铁块获取_地图铁矿伟人加成");
    WarReward::Fly(from, WarReward::Destination::Military, "Prefabs/UI/UI_Iron", 10, false, {});
}

void UI_MiraclePopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(confirm_btn, miracle_img, txt, effect_txt, where_txt);
}

void UI_MiraclePopups::OnCreate()
{
    WarPopup::OnCreate();
    confirm_btn->onClick.Add(this, &UI_MiraclePopups::OnConfirmButtonDown);
}

// The id is kept for the confirm button, which unlocks the miracle by it; here it only fills in
// the texts and the picture.
void UI_MiraclePopups::Init(int row, int column, int miracleId)
{
    curRow = row;
    curColumn = column;
    miracleIndex = miracleId;
    const Equipment& miracle = EquipmentManager::Instance().getEquipmentInfo(miracleIndex);
    txt->SetText(Word(miracle.Name));
    effect_txt->SetText(miracle.DescribeEffectOnceActive());
    where_txt->SetText(WhereToActivate());
    miracle_img->SetSprite(miracle.GetIconPath());
}

void UI_MiraclePopups::OnConfirmButtonDown()
{
    OnCloseButtonDown();
    WarManager& war = WarManager::Instance();
    if (const Ref<Node> marker = war.GetCurAreaMiracle(curRow, curColumn)) {
        // Taken out of the list before it is destroyed, so that miracleList keeps no marker that
        // is gone. If no marker is found, the miracle is still unlocked.
        std::erase(war.miracleList, marker);
        marker->Destroy();
    }
    WarData::Get().miracleTransDict.erase(KeyOf(curRow, curColumn));
    EquipmentManager::Instance().UnlockEquipment(miracleIndex);
    ++MainMissionData::Get().unlockMiracleCount;
    // Saved after the erasure, the unlocking and the mission count, so that the three are kept
    // together.
    GameManager::Save();
    if (const Ref<UI_War> panel = war.Panel())
        panel->UpdateMiracleInfoText();
    // The arrow is brought up only if none is showing and no enemy is left.
    if (!war.showArrow && !war.HaveEnemy())
        war.ShowResArrow();
    // Asked last, when the miracle is off the map and out of the record.
    war.IsPassLevel();
}

void UI_PassLevelPopups::Fields(FieldList& fields)
{
    WarPopup::Fields(fields);
    FIELDS(confirm_btn);
}

void UI_PassLevelPopups::OnCreate()
{
    WarPopup::OnCreate();
    confirm_btn->onClick.Add(this, &UI_PassLevelPopups::OnConfirmButtonDown);
}

void UI_PassLevelPopups::OnConfirmButtonDown()
{
    // The popup closes before the level changes under it.
    OnCloseButtonDown();
    WarManager::Instance().NextLevel();
}
