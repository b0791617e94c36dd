/*
 * Reports an arena win to the server, shows the new score and counts the points won into the
 * total. SubmitArenaWin stores a claim in ArenaData before sending it, and SettleWin removes it
 * once an answer counts, so a report that was never heard remains for AskAgain. The answer opens
 * the win panel through showResult; CollectReward then plays the effect, adds the points to
 * GameManager's total and closes the panel, leaving the battle scene too when one is active.
 */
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
#include "game/core/ServerClaim.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/online/Arena.h"
#include "game/ui/panels/UI_RewardPanel.h"
#include "protocol/ArenaRecords.h"

REGISTER_COMPONENT(UI_ArenaResult);

namespace {

constexpr int pointIcons = 10;

// The answer settles the claim of its key once: a second answer to the same key, as when a report not yet heard was
// sent again, finds it gone. A forced win uses up its local ticket here, since the server has counted the win.
bool SettleWin(const std::string& key, const ResponseBody<ArenaEndBody>& answer)
{
    ArenaData& arena = ArenaData::Get();
    const std::optional<BattleClaim> claim = ServerClaim::Take(arena.battleClaims, key);
    if (!claim)
        return false;
    // A refusal settles the claim without costing a ticket. The allowance from the cards is used
    // first: with a limit of 2, the win that finds 1 used makes it 2, and the next one lowers
    // TicketGetCount instead.
    if (answer.IsSuccess() && claim->force) {
        if (arena.MoreTicketUseCount < CardEffectManager::Instance().getArenaMoreTicket())
            ++arena.MoreTicketUseCount;
        else if (arena.TicketGetCount > 0)
            --arena.TicketGetCount;
    }
    // Saved for a refusal too, since the claim has left the list either way.
    GameManager::SaveWithoutWaiting();
    return true;
}

// `shown` hears the answer that settled the claim, or nothing when none was heard; an answer to a claim settled
// already shows nothing. A win asked again at the start has nothing to show it, and no veil.
void AskWin(const BattleClaim& claim, std::function<void(const ResponseBody<ArenaEndBody>*)> shown)
{
    const JsonMap body{{"arenaId", claim.arenaId}, {"enemyId", claim.enemyId}, {"id", ArenaData::Get().arenaUserId},
                       {"result", true},           {"force", claim.force},     {"key", claim.key}};
    // Read before `shown` moves into the answer's callback.
    const bool veiled = shown != nullptr;
    ServerClaim::Send<ArenaEndBody>(
        "arena/battleHistory/battleEnd", body,
        [key = claim.key, shown = std::move(shown)](const ResponseBody<ArenaEndBody>& answer) {
            // The claim stays in `battleClaims`, to be sent again under the same key.
            if (!ServerClaim::Settles(answer)) {
                if (shown)
                    shown(nullptr);
                return;
            }
            if (SettleWin(key, answer) && shown)
                shown(&answer);
        },
        veiled);
}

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
    // Stays off until the answer has set `point`, which CollectReward pays out.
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
    // A win counted without a fight is shown outside a battle, so leaving one depends on the
    // active scene's name.
    if (Scenes::ActiveName().find("Scene") != std::string::npos)
        BattleManager::Instance().ExitBattleScene(false, true);
    Close(destroy);
}

void UI_ArenaResult::SubmitArenaWin()
{
    // One report per showing: a second call would otherwise add another claim under a new key.
    if (std::exchange(hasCallHttp, true))
        return;
    ArenaData& arena = ArenaData::Get();
    const BattleClaim& claim = arena.battleClaims.emplace_back(BattleClaim{
        .key = ServerClaim::NewKey(), .arenaId = arena.arenaId, .enemyId = arena.curEnemyId, .force = arena.force});
    AskWin(claim, [self = Ref<UI_ArenaResult>(this)](const ResponseBody<ArenaEndBody>* answer) {
        if (!self.IsAlive())
            return;
        // An answer never heard and a refusal end alike: the panel closes without a result.
        const ArenaEndBody* end = answer ? Arena::Answered(*answer) : nullptr;
        if (!end)
            return self->CloseSelf(false);
        self->back_btn_win->SetInteractable(true);
        self->point = end->arenaPoint;
        self->tvRewardPoint->SetText(Utils::Times(std::to_string(self->point)));
        self->showResult(true, end->score);
        Counter::OnRankChange("竞技场排名", end->arenaRank, end->arenaPoint);
    });
}

void UI_ArenaResult::AskAgain()
{
    // Walks a copy, because SettleWin takes claims out of `battleClaims` as the answers come.
    for (const BattleClaim& claim : std::vector(ArenaData::Get().battleClaims))
        AskWin(claim, nullptr);
}

void UI_ArenaResult::showResult(bool isWin, int score)
{
    WinPanel->SetActive(isWin);
    LosePanel->SetActive(!isWin);
    tvPoint->SetText(std::to_string(GameManager::Instance().arenaPointTotal));
    tvScore->SetActive(false);
    ArenaData& arena = ArenaData::Get();
    // For a win, `score` is the change and not the total: 1200 before and 15 won show as 1215.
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
    // The old score stands alone for half a second before the new one joins it.
    co_await RealSeconds(0.5f);
    tvScore->SetActive(true);
}

void UI_ArenaResult::CollectReward()
{
    back_btn_win->SetInteractable(false);
    UI_RewardPanel::IgnoreAllClick(true);
    const auto arrived = [self = Ref<UI_ArenaResult>(this)] {
        // Clicks come back before the check for a living panel; otherwise a panel destroyed during
        // the effect would leave them ignored.
        UI_RewardPanel::IgnoreAllClick(false);
        if (!self.IsAlive())
            return;
        GameManager& game = GameManager::Instance();
        // The total grows only now, when the effect has arrived: 150 and 10 won give 160.
        game.arenaPointTotal += self->point;
        self->tvPoint->SetText(std::to_string(game.arenaPointTotal));
        self->StartRoutine(self->CloseLater());
    };
    UI_RewardPanel::ShowRewardEffects(RewardObject::Point, tvRewardPoint->GetNode(), tvPoint->GetNode(), pointIcons,
                                      arrived);
}

Routine UI_ArenaResult::CloseLater()
{
    // Leaves the new total on screen for a second.
    co_await RealSeconds(1);
    CloseSelf(false);
}
