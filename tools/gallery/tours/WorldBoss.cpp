/*
 * Fights the world boss and jumps through its later states by dealing damage and switching states
 * directly, then sees the result panel through to the main screen.
 */
#include "driver/Battles.h"
#include "gallery/Tour.h"
#include "game/battle/BattleManager.h"
#include "game/units/kinds/Tigger.h"

TOUR(WorldBoss)
{
    EnterBossBattle(tour);
    PlaceArmy({{"A1", 8}, {"A2", 6}});
    tour.Tap("beginBattle_btn");
    tour.Wait(4);
    tour.Show("boss-battle");

    // The later steps, as a stronger army would reach them.
    Tigger& tiger = *BattleManager::Instance().curWorldBoss->GetNode().Get<Tigger>();
    // With the 12000 below, these blows add 21000 to whatever the army has dealt.
    for (const float step : {3000, 6000})
        tiger.onGetDamage(step, DamageType::Near);
    tiger.SwitchState("SummonBomb");
    tour.Wait(2.5);
    tour.Show("boss-bomb");
    tiger.SwitchState(StateName::Dash);
    tour.Wait(1);
    tour.Show("boss-dash");
    tiger.onGetDamage(12000, DamageType::Near);
    tiger.SwitchState("SummonState_2");
    tour.Wait(3.5);
    tour.Show("boss-summon");

    // The battle now runs on to its end by itself, hence the long limit.
    tour.WaitFor("btnClamp", 300);
    tour.Show("boss-result");
    tour.Tap("btnClamp");
    tour.WaitFor("btnCancel");
    tour.Wait(0.5);
    tour.Show("boss-result-refused");
    tour.Tap("btnCancel");
    AwaitMainScreen(tour);
}
