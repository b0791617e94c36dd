/*
 * Drives the avatar on the war map: its picture, the level over its head and the tutorial's single
 * steps. MoveToSelectArea stops scrolling and selection, turns the avatar and starts a tween; when
 * that completes, ArriveByStep acts on what the area holds and allows both again. The two halves
 * share WarManager's CanSelect and the saved current area, which MoveToSelectArea reads and leaves
 * unchanged.
 */
#include "game/warmap/panels/UI_Player.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/SoundMgr.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/military/MilitaryManager.h"
#include "game/ui/effects/GIFPlay.h"
#include "game/warmap/panels/UI_Food.h"
#include "game/warmap/panels/UI_War.h"

REGISTER_COMPONENT(UI_Player);
REGISTER_COMPONENT(UI_Enemy);

namespace {

constexpr std::string_view idle = "GIF/War/player_idle", walking = "GIF/War/player_walk";

} // namespace

void UI_Player::Fields(FieldList& fields)
{
    FIELDS(player, curLv_txt);
}

void UI_Player::OnCreate()
{
    if (GameManager::Instance().LowQualityMark) {
        player->loadType = GifLoadType::ORIGINAL;
        player->SetGifFileName(std::string(idle), true);
    }
    player->SetEnabled(true);
}

void UI_Player::OnEnable()
{
    curLv_txt->SetText(Format("LV.{0}", GetAvgLv()));
}

// Up to epoch 1 only types 1 and 2 count, later types 1 to 4. Integer division drops the fraction:
// levels 3, 4, 4 and 4 sum to 15 and give 3.
int UI_Player::GetAvgLv()
{
    const MilitaryManager& military = MilitaryManager::Instance();
    if (PlayerData::Get().epoch <= 1)
        return (military.GetSoldierLevelByType(1) + military.GetSoldierLevelByType(2)) / 2;
    int sum = 0;
    for (int type = 1; type <= 4; ++type)
        sum += military.GetSoldierLevelByType(type);
    return sum / 4;
}

void UI_Player::SetPlayerGIF(MoveDir dir)
{
    // An invalid direction keeps the present picture and facing.
    if (dir == MoveDir::Invalid)
        return;
    const float facing = dir == MoveDir::Left ? -1.f : 1.f;
    GetNode().SetScale({facing, 1, 1});
    // The frame is mirrored a second time, which cancels the avatar's own mirroring (-1 times -1
    // is 1), so its level text stays readable when facing left.
    if (const Ref<Node> frame = GetNode().Find("Frame"))
        frame->SetScale({facing, 1, 1});
    player->SetGifFileName(std::string(walking));
}

void UI_Player::SetPlayerGIFToIdle()
{
    player->SetGifFileName(std::string(idle));
}

void UI_Player::MoveToSelectArea(int row, int column)
{
    WarManager& war = WarManager::Instance();
    const Ref<Node> area = war.AreaAt(row, column);
    // Checked before anything is locked, because only the arrival unlocks it again.
    if (!area)
        return;
    if (const Ref<UI_War> panel = war.Panel())
        panel->SetScrolling(false);
    war.CanSelect = false;
    SetPlayerGIF(war.GetMoveDir_UnCommon(WarData::Get().curArea, area->name));
    // In the map's own space, which the view moves while it follows the avatar.
    Tween::MoveLocal(&GetNode(), area->LocalPosition(), war.GetWarConfig().move_time)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, row, column] { ArriveByStep(row, column); });
}

void UI_Player::ArriveByStep(int row, int column)
{
    WarManager& war = WarManager::Instance();
    if (const Ref<UI_War> panel = war.Panel())
        panel->SetScrolling(true);
    SoundMgr::Instance().PlaySound("walk");
    SetPlayerGIFToIdle();
    const auto settle = [&war, row, column] {
        war.SetPlayerCurArea(row, column);
        war.OccupyArea(row, column);
    };
    switch (war.GetObjectType(row, column)) {
    case ObjectType::Null: settle(); break;
    case ObjectType::Food:
        war.GetFood(row, column);
        war.SetPlayerCurArea(row, column);
        // Unlike the other pickups, food does not always settle the area: it is occupied only if a
        // food is found there that is not grown up.
        if (const Ref<UI_Food> food = war.GetCurAreaFood(row, column); food && !food->IsGrowup)
            war.OccupyArea(row, column);
        break;
    case ObjectType::FoodTime:
        war.GetFoodTime(row, column);
        settle();
        break;
    case ObjectType::FoodDouble:
        war.GetFoodDouble(row, column);
        settle();
        break;
    case ObjectType::Miracle:
        war.GetMiracle(row, column);
        settle();
        break;
    // The tutorial never steps onto a mine; were it to, the mine opens as it does at the end of a walk.
    case ObjectType::DiamondMine:
        war.GetDiamondMine(row, column);
        settle();
        break;
    case ObjectType::IronMine:
        war.GetIronMine(row, column);
        settle();
        break;
    // A battle starts without moving the current area here or occupying the camp's area.
    case ObjectType::Enemy: war.BeginBattle(fmt::format("{}-{}", row, column)); break;
    }
    war.CanSelect = true;
}

void UI_Enemy::Fields(FieldList& fields)
{
    FIELDS(EnemyGroup);
}
