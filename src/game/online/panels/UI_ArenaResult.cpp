#include "game/online/panels/UI_ArenaResult.h"
#include "game/core/Utils.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/cards/CardEffectManager.h"
#include "game/core/Counter.h"
#include "game/core/PendingGrant.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/online/Arena.h"
#include "game/ui/panels/UI_RewardPanel.h"
#include "protocol/ArenaRecords.h"

REGISTER_COMPONENT(UI_ArenaResult);

namespace {

constexpr int pointIcons = 10;

} // namespace

void UI_ArenaResult::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(WinPanel, LosePanel, back_btn_win, back_btn_lose, tvOldScore, tvScore, tvPoint, tvRewardPoint, win_ps);
}

void UI_ArenaResult::OnCreate()
{
    back_btn_win->onClick.Add(this, &UI_ArenaResult::CollectReward);
    back_btn_lose->onClick.Add(this, [this] { CloseSelf(false); });
}

void UI_ArenaResult::OnView()
{
    UIBase::OnView();
    back_btn_win->SetInteractable(false);
}

void UI_ArenaResult::OnDisView()
{
    UIBase::OnDisView();
    hasCallHttp = false;
    WinPanel->SetActive(false);
    LosePanel->SetActive(false);
}

void UI_ArenaResult::CloseSelf(bool destroy)
{
    if (Scenes::ActiveName().find("Scene") != std::string::npos)
        BattleManager::Instance().ExitBattleScene(false, true);
    Close(destroy);
}

void UI_ArenaResult::SubmitArenaWin()
{
    if (std::exchange(hasCallHttp, true))
        return;
    const ArenaData& arena = ArenaData::Get();
    const bool forced = arena.force;
    const JsonMap body{{"arenaId", arena.arenaId},
                       {"enemyId", arena.curEnemyId},
                       {"id", arena.arenaUserId},
                       {"result", true},
                       {"force", forced}};
    DoPost<ArenaEndBody>("arena/battleHistory/battleEnd", body,
                         [this, forced](const ResponseBody<ArenaEndBody>& answer) {
                             const ArenaEndBody* end = Arena::Answered(answer);
                             if (!end)
                                 return CloseSelf(false);
                             back_btn_win->SetInteractable(true);
                             if (forced) {
                                 ArenaData& arena = ArenaData::Get();
                                 if (arena.MoreTicketUseCount < CardEffectManager::Instance().getArenaMoreTicket())
                                     ++arena.MoreTicketUseCount;
                                 else if (arena.TicketGetCount > 0)
                                     --arena.TicketGetCount;
                             }
                             point = end->arenaPoint;
                             tvRewardPoint->SetText(Utils::Times(std::to_string(point)));
                             showResult(true, end->score);
                             Counter::OnRankChange("竞技场排名", end->arenaRank, end->arenaPoint);
                         });
}

void UI_ArenaResult::showResult(bool isWin, int score)
{
    WinPanel->SetActive(isWin);
    LosePanel->SetActive(!isWin);
    tvPoint->SetText(std::to_string(GameManager::Instance().arenaPointTotal));
    tvScore->SetActive(false);
    ArenaData& arena = ArenaData::Get();
    const int newScore = arena.oldScore + score;
    if (isWin) {
        tvOldScore->SetText(std::to_string(arena.oldScore));
        tvScore->SetText(std::to_string(newScore));
        for (const Ref<Particles>& part : win_ps->GetAllInChildren<Particles>())
            part->Play();
        StartRoutine(ShowScoreLater());
    }
    arena.RemoveEnemy();
    Arena::ReportActivity(std::to_string(isWin ? newScore : score), "进行中");
}

Routine UI_ArenaResult::ShowScoreLater()
{
    co_await RealSeconds(0.5f);
    tvScore->SetActive(true);
}

void UI_ArenaResult::CollectReward()
{
    back_btn_win->SetInteractable(false);
    UI_RewardPanel::IgnoreAllClick(true);
    const auto arrived = [self = Ref<UI_ArenaResult>(this)] {
        UI_RewardPanel::IgnoreAllClick(false);
        if (!self.IsAlive())
            return;
        GameManager& game = GameManager::Instance();
        game.arenaPointTotal += self->point;
        self->tvPoint->SetText(std::to_string(game.arenaPointTotal));
        self->StartRoutine(self->CloseLater());
    };
    UI_RewardPanel::ShowRewardEffects(RewardObject::Point, tvRewardPoint->GetNode(), tvPoint->GetNode(), pointIcons,
                                      arrived);
}

Routine UI_ArenaResult::CloseLater()
{
    co_await RealSeconds(1);
    CloseSelf(false);
}
