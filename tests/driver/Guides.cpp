/*
 * Finds the open guide, tells what it asks for, and answers it through the driver as a finger
 * would. The questions look only at the current frame; the functions that follow a guide run
 * frames until one of those questions holds, then turn the ring, finger or hole from world space
 * into top-left pixels for the tap or drag. The preparing functions edit the live records
 * directly, so they need loaded data.
 */
#include "driver/Guides.h"

#include "engine/ui/Canvas.h"
#include "game/data/GuideData.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/HollowOutMask.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/LoopingEffects.h"

GuidePanel* OpenGuide()
{
    // The cache may hold dead or hidden panels, so IsAlive is asked before the panel is used.
    for (const auto& [name, panel] : UIMgr::Instance().UICaches())
        if (name.starts_with("Guide/") && panel.IsAlive() && panel->IsActive())
            if (auto* guide = dynamic_cast<GuidePanel*>(panel.Get()))
                return guide;
    return nullptr;
}

bool GuideAsks()
{
    const GuidePanel* guide = OpenGuide();
    return guide && (guide->circle->IsActiveInHierarchy() || guide->CanSkip());
}

std::string FollowGuide(Driver& game, double atMostSeconds)
{
    game.WaitUntil(GuideAsks, atMostSeconds);
    // The ring settles for a moment after each step.
    game.Wait(0.6);
    // Frames have run since the guide asked, so it is looked up again: it may have closed
    // meanwhile.
    const GuidePanel* guide = OpenGuide();
    if (!guide)
        throw DriverError("the guide closed while it was being followed");
    if (guide->circle->IsActiveInHierarchy())
        return game.Tap(FlipY(Canvas::WorldToScreen(guide->circle->Position())));
    return game.Tap("Hint");
}

bool GuideAsksToSlide()
{
    const GuidePanel* guide = OpenGuide();
    if (!guide || guide->circle->IsActiveInHierarchy() || !guide->finger->IsActiveInHierarchy())
        return false;
    const Ref<UI_Movement> slide = guide->finger->Get<UI_Movement>();
    return slide && slide->IsEnabled();
}

void SlideWithTheFinger(Driver& game, float shift)
{
    const GuidePanel* guide = OpenGuide();
    if (!guide || !GuideAsksToSlide())
        throw DriverError("the guide asks for no slide");
    // The finger rests below and right of the ring, which stays where it was put while hidden.
    const Vec2 canvas = guide->GetNode().Size();
    // Pixels per canvas unit: on a canvas of 1500 by 2668 units, a 750 by 1334 screen gives half a
    // pixel a unit.
    const Vec2 perUnit = Vec2(game.options.size) / canvas;
    const Vec2 ring = FlipY(Canvas::WorldToScreen(guide->circle->Position()));
    const Vec2 way = guide->finger->Get<UI_Movement>()->offset;
    // Here y grows downwards, so a shift of 50 starts the drag 50 units below the ring instead of
    // 100.
    const Vec2 start = ring + Vec2(15, 100 - shift) * perUnit;
    // The offset's y grows upwards, hence the minus.
    game.Drag({start, start + Vec2(way.x, -way.y) * perUnit});
}

void PrepareBattleGuide()
{
    GuideData& guides = GuideData::Get();
    guides.guideIndex = int(GuideType::Guide3);
    guides.conditionList = {"None", "UnlcokThree", "UnlcokFour"};
    guides.unlockCount = 4;
    for (size_t industry = 0; industry < 4; ++industry)
        PlayerData::Get().objectLevel.at(industry) = std::max(PlayerData::Get().objectLevel.at(industry), 1);
}

void DueFor(GuideType guide, int industries)
{
    GuideData& guides = GuideData::Get();
    guides.guideIndex = int(guide);
    GuideManager::Instance().CurGuideType = guide;
    guides.conditionList = {"None"};
    if (const GuideCondition condition = GuideManager::ConditionOf(guide); condition != GuideCondition::None)
        guides.conditionList.emplace_back(NameOf(condition));
    guides.unlockCount = industries;
    std::vector<int>& levels = PlayerData::Get().objectLevel;
    // Levels already above 5 are kept, and a count beyond the list's end is cut off there.
    for (int index = 0; index < industries && index < int(levels.size()); ++index)
        levels[index] = std::max(levels[index], 5);
    GameManager& economy = GameManager::Instance();
    economy.curPower = 1e12;
    economy.totalPower = 1e12;
}

void FinishGuide(Driver& game)
{
    game.Wait(1.5);
    // More presses than any guide asks for.
    for (int press = 0; OpenGuide(); ++press) {
        // Twenty presses are allowed; a guide still open after the twentieth ends the run.
        if (press == 20)
            throw DriverError("the guide goes on and on");
        // The guide may close instead of asking again, and waiting for GuideAsks alone would then
        // run into the time limit.
        game.WaitUntil([] { return !OpenGuide() || GuideAsks(); });
        if (!OpenGuide())
            break;
        FollowGuide(game);
        game.Frames(2);
    }
}

bool GuideOpensHole()
{
    const GuidePanel* guide = OpenGuide();
    return guide && guide->hollowout && guide->hollowout->GetNode().IsActiveInHierarchy() &&
           guide->hollowout->Target() && !guide->circle->IsActiveInHierarchy();
}

std::string FollowGuideOrHole(Driver& game, double atMostSeconds)
{
    game.WaitUntil([] { return GuideAsks() || GuideOpensHole(); }, atMostSeconds);
    // A ring rules out the hole, but when a readable hint and a hole are both there, the hole gets
    // the tap.
    if (!GuideOpensHole())
        return FollowGuide(game, atMostSeconds);
    game.Wait(0.6);
    const HollowOutMask& mask = *OpenGuide()->hollowout;
    // The corners are in the mask's own space, so their middle goes through ToWorld before it
    // becomes a screen point.
    const Vec2 middle = (mask.HoleMin() + mask.HoleMax()) / 2.0f;
    return game.Tap(FlipY(Canvas::WorldToScreen(mask.GetNode().ToWorld(Vec3(middle, 0)))));
}
