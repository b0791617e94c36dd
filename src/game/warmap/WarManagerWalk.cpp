#include "engine/motion/Tween.h"
#include "engine/ui/ScrollView.h"
#include "game/core/SoundMgr.h"
#include "game/data/WarData.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Player.h"
#include "game/warmap/panels/UI_War.h"

namespace {

// Undoes the walk's hold on the map when it is cut short, as by closing the tab: the avatar goes back to the area
// that it last reached, and taps count again.
class WalkGuard {
public:
    explicit WalkGuard(WarManager& war) : war(war) {}
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
    ~WalkGuard()
    {
        if (done)
            return;
        step.Kill();
        war.FinishMove();
        if (const auto area = AreaKey::Parse(WarData::Get().curArea); area && war.Player)
            if (const Ref<Node> ground = war.AreaAt(area->row, area->column)) {
                war.Player->GetNode().SetPosition(ground->Position());
                war.Player->SetPlayerGIFToIdle();
            }
    }

    bool done = false;
    Tween step;

private:
    WarManager& war;
};

} // namespace

Routine WarManager::MoveToSelectArea(Ref<Node> targetTrans)
{
    WalkGuard guard(*this);
    if (const Ref<UI_War> panel = Panel()) {
        panel->mask_img->SetAsLastSibling();
        panel->mask_img->SetActive(true);
        panel->SetScrolling(false);
    }
    CanSelect = false;
    SetPathQueue(*targetTrans);

    while (!pathQueue.empty()) {
        const Ref<Node> step = pathQueue.front();
        pathQueue.pop_front();
        const AreaKey area = AreaKey::Parse(step->name).value_or(AreaKey{});
        Player->SetPlayerGIF(GetMoveDir_UnCommon(WarData::Get().curArea, step->name));
        SoundMgr::Instance().PlaySound("walk");
        const bool battle = GetObjectType(area.row, area.column) == ObjectType::Enemy;
        // In the map's own space, which the view moves while it follows the avatar: a step aimed at where the area
        // showed on the screen when it began would end beside it.
        guard.step = Tween::MoveLocal(&Player->GetNode(), step->LocalPosition(), warConfig.move_time)
                         .SetEase(Ease::Linear)
                         .OnComplete(this, [this, area] { Arrive(area.row, area.column, false); });
        co_await Seconds(warConfig.move_time);
        // The step ends before the next begins, whichever of the two the frame runs first.
        guard.step.Complete();
        if (battle) {
            // The battle has closed the map.
            guard.done = true;
            co_return;
        }
    }
    const AreaKey here = AreaKey::Parse(WarData::Get().curArea).value_or(AreaKey{});
    Arrive(here.row, here.column, true);
    guard.done = true;
    // The view has gone along with the avatar; at rest it shows the areas that the avatar can walk to next.
    if (const Ref<UI_War> panel = Panel())
        panel->KeepInView(true);
}

void WarManager::Arrive(int row, int column, bool atLastStep)
{
    const std::string key = fmt::format("{}-{}", row, column);
    const ObjectType object = GetObjectType(row, column);
    if (object == ObjectType::Enemy) {
        BeginBattle(key);
        if (atLastStep)
            Player->SetPlayerGIFToIdle();
        FinishMove();
        return;
    }
    const auto open = [&] {
        switch (object) {
        case ObjectType::Food: GetFood(row, column); break;
        case ObjectType::FoodTime: GetFoodTime(row, column); break;
        case ObjectType::FoodDouble: GetFoodDouble(row, column); break;
        case ObjectType::DiamondMine: GetDiamondMine(row, column); break;
        case ObjectType::IronMine: GetIronMine(row, column); break;
        case ObjectType::Miracle: GetMiracle(row, column); break;
        case ObjectType::Enemy:
        case ObjectType::Null: break;
        }
    };
    if (atLastStep) {
        if (object != ObjectType::Null) {
            open();
            SetPlayerCurArea(row, column);
            OccupyArea(row, column);
        }
        Player->SetPlayerGIFToIdle();
        FinishMove();
        return;
    }
    SetPlayerCurArea(row, column);
    if (object == ObjectType::Food || object == ObjectType::Null) {
        // Passed on the way.
        OccupyArea(row, column);
        return;
    }
    // A village, a mine or a miracle stops the walk; the end of the walk then settles the area.
    open();
    FinishMove();
}

void WarManager::SetPathQueue(const Node& targetTrans)
{
    pathQueue.clear();
    const auto start = AreaKey::Parse(WarData::Get().curArea), target = AreaKey::Parse(targetTrans.name);
    if (!map || !start || !target)
        return;
    for (const AreaKey step : AreaGrid(*map, warConfig).FindPath(*start, *target))
        if (const Ref<Node> area = AreaAt(step.row, step.column))
            pathQueue.push_back(area);
}

bool WarManager::HasWayTo(int row, int column) const
{
    const auto start = AreaKey::Parse(WarData::Get().curArea);
    return map && start && !AreaGrid(*map, warConfig).FindPath(*start, {row, column}).empty();
}

void WarManager::FinishMove()
{
    if (const Ref<UI_War> panel = Panel()) {
        panel->mask_img->SetActive(false);
        panel->SetScrolling(true);
    }
    CanSelect = true;
    pathQueue.clear();
}

MoveDir WarManager::GetMoveDir_UnCommon(const std::string& curArea, const std::string& targetArea) const
{
    const auto from = AreaKey::Parse(curArea), to = AreaKey::Parse(targetArea);
    if (!from || !to)
        return MoveDir::Invalid;
    const float fromX = AreaPositionOf(from->row, from->column).x, toX = AreaPositionOf(to->row, to->column).x;
    return toX > fromX ? MoveDir::Right : toX < fromX ? MoveDir::Left : MoveDir::Invalid;
}

std::string WarManager::GetPlayerCurArea() const
{
    return WarData::Get().curArea;
}
