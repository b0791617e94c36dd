/*
 * Announces the outcome of a battle. Show binds the leave buttons, fades the music and starts a
 * routine that waits, plays the sound and particles, and then opens what fits the battle mode. An
 * arena win goes to a panel of its own, while other outcomes switch on one of this screen's
 * panels. Either way the outcome is reported once to the statistics.
 */
#include "game/battle/panels/BattleResult.h"

#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Particles.h"
#include "game/battle/BattleManager.h"
#include "game/core/Counter.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/WarData.h"
#include "game/online/panels/UI_ArenaResult.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(BattleResult);

namespace {

constexpr float cheerTime = 2, musicVolume = 0.5f, musicFade = 1.5f;

// Only PVP and PVE battles are counted; other modes pass through without a report. PVP has no
// level or beaten enemies to give and sends zeros.
void Report(const BattleManager& battle, bool win)
{
    const std::string playType = DescriptionOf(battle.CurBattleMode);
    if (battle.CurBattleMode == BattleMode::PVP) {
        Counter::EndBattle(playType, 0, 0, win);
    } else if (battle.CurBattleMode == BattleMode::PVE) {
        const WarData& war = WarData::Get();
        // Enemies still in the dictionary are unbeaten: 10 with 3 left gives 7. Without a count
        // the result is 0, not a negative number.
        const int beaten = war.enemyCount == 0 ? 0 : war.enemyCount - int(war.enemyTransDict.size());
        Counter::EndBattle(playType, war.curWarLevel, beaten, win);
        Counter::onMapResult(win, int(Utils::ConvertDateTimeToLong(Clock::DeviceNow()) - battle.battleStart),
                             battle.enemyGroup, battle.enemyLevel);
    }
}

} // namespace

void BattleResult::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(winPanel, losePanel, overPanel, bossPanel, tvPvpTip, tvTip, continue_btn_lose, continue_btn_over, win_ps);
}

void BattleResult::Show(bool win)
{
    // The outcome is captured by value, since the click comes long after this call has returned.
    for (const Ref<Button>& button : {continue_btn_lose, continue_btn_over})
        button->onClick.Set(this, [win] { BattleManager::Instance().ExitBattleScene(win, true); });
    SoundMgr::Instance().BGMFade(musicVolume, 0, musicFade);
    StartRoutine(Announce(win));
}

Routine BattleResult::Announce(bool win)
{
    // Waits in real time, so the battle's speed setting does not shorten the cheer.
    co_await RealSeconds(cheerTime);
    const BattleManager& battle = BattleManager::Instance();
    const BattleMode mode = battle.CurBattleMode;
    SoundMgr::Instance().PlaySound(win ? "Win" : "Lose");
    if (win && mode != BattleMode::WORLDBOSS)
        for (const Ref<Particles>& part : win_ps->GetAllInChildren<Particles>())
            part->Play();
    if (mode == BattleMode::PVP && win) {
        // The arena's own result reports the win to the server and leads out.
        Report(battle, win);
        UIMgr::Open<UI_ArenaResult>()->SubmitArenaWin();
        // Returns here so that the report at the end is not sent a second time.
        co_return;
    }
    tvPvpTip->SetActive(mode == BattleMode::PVP);
    tvTip->SetActive(mode != BattleMode::PVP);
    if (mode == BattleMode::WORLDBOSS)
        bossPanel->SetActive(true);
    else if (mode == BattleMode::PVP && win)
        overPanel->SetActive(true);
    else
        (win ? winPanel : losePanel)->SetActive(true);
    Report(battle, win);
}
