/*
 * Gives one ticket for a watched advert, to the arena or to the world boss as `_battleMode` says.
 * Show sets up the panel, RefreshTicket works out how many adverts are left, and WatchAdvert
 * passes an earned advert to the mode's grant. An arena grant uses up the allowance kept locally
 * before it asks the server; a boss grant goes to the server every time. Requests to the server
 * are recorded as claims first, which a settling answer takes out and AskAgain sends again while
 * they remain.
 */
#include "game/online/panels/UI_ArenaTicket.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardEffectManager.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/MonoExtension.h"
#include "game/core/ServerClaim.h"
#include "game/data/ActivityData.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/online/Arena.h"
#include "game/online/panels/UI_Arena.h"
#include "game/online/panels/UI_ArenaChallenge.h"
#include "game/ui/LocalizationtText.h"
#include "game/ui/TipManager.h"
#include "game/ui/UIMgr.h"
#include "protocol/ArenaRecords.h"

REGISTER_COMPONENT(UI_ArenaTicket);

namespace {

const AdPlacement& PlacementOf(BattleMode mode)
{
    // Read both for the report in Show and for the request in WatchAdvert, so the two name the
    // same placement.
    return mode == BattleMode::WORLDBOSS ? AdPlacements::bossTicket : AdPlacements::arenaTicket;
}

// After a ticket was gained in the arena.
void RefreshArena()
{
    if (const Ref<UI_Arena> arena = UI_Arena::Find()) {
        arena->RefreshTicket();
        arena->RefreshBattleState();
    }
    // The list may exist while hidden, and is then left as it is.
    if (const Ref<UI_ArenaChallenge> list = UIMgr::Find<UI_ArenaChallenge>(); list && list->IsActive()) {
        list->RefreshTicket();
        list->RefreshBattleState();
    }
}

// The answer settles the claim of its key once, and the save keeps it settled.
bool Settle(std::vector<TicketClaim>& claims, const std::string& key)
{
    // False means that an earlier answer has already used this claim, and the callers then drop
    // the repeated one.
    if (!ServerClaim::Take(claims, key))
        return false;
    GameManager::SaveWithoutWaiting();
    return true;
}

// An advert's arena ticket, asked of the server as a claim. `shown` tells the arena panels of the answer; a claim asked
// again at the start shows nothing, since the arena reads the server's count when it opens.
void AskArenaTicket(const TicketClaim& claim, bool shown)
{
    ServerClaim::Send<NoData>(
        "arena/user/ticketAdd", {{"id", claim.userId}, {"key", claim.key}},
        [key = claim.key, shown](const ResponseBody<NoData>& answer) {
            // A repeated answer ends here, so the counts below rise once per claim. An answer that
            // settles nothing passes on, leaving the claim open while the player still hears of
            // the failure.
            if (ServerClaim::Settles(answer) && !Settle(ArenaData::Get().ticketClaims, key))
                return;
            if (!shown)
                return;
            // The answer comes untold: a player who watched the advert for nothing hears why.
            if (!answer.IsSuccess())
                return TipManager::Instance().ShowNotification(MonoExtension::Explain(answer));
            // The server has counted the ticket already; the panel's copy of the user is raised to
            // match, and without one there is nothing to correct.
            const Ref<UI_Arena> panel = UI_Arena::Find();
            if (!panel || !panel->userBody)
                return;
            // One advert changes two numbers: the adverts used, which RefreshTicket subtracts from
            // the limit, and the tickets held.
            ++panel->userBody->count;
            ++panel->userBody->arenaTicket;
            RefreshArena();
            UIMgr::Instance().CloseUI("UI_ArenaTicket", false);
        },
        shown, ServerClaim::Method::Get);
}

// An advert's world-boss ticket, asked of the server as a claim; `granted` hears whether the answer that settled it
// gave the ticket, and a failure to hear one.
void AskActivityTicket(const TicketClaim& claim, std::function<void(bool)> granted)
{
    const JsonMap body{
        {"activityId", claim.activityId}, {"force", false}, {"userId", claim.userId}, {"key", claim.key}};
    // Read before `granted` moves into the answer's callback.
    const bool shown = granted != nullptr;
    ServerClaim::Send<NoData>(
        "activity/getActivityTicket", body,
        [key = claim.key, granted = std::move(granted)](const ResponseBody<NoData>& answer) {
            // The same rule as for the arena's ticket, against the activity's own list of claims.
            if (ServerClaim::Settles(answer) && !Settle(ActivityData::Get().ticketClaims, key))
                return;
            if (granted)
                granted(answer.IsSuccess());
        },
        shown);
}

} // namespace

void UI_ArenaTicket::AskAgain()
{
    // Both loops run over copies, because an answer takes its claim out of the real list.
    for (const TicketClaim& claim : std::vector(ArenaData::Get().ticketClaims))
        AskArenaTicket(claim, false);
    for (const TicketClaim& claim : std::vector(ActivityData::Get().ticketClaims))
        AskActivityTicket(claim, nullptr);
}

void UI_ArenaTicket::OpenForArena()
{
    UIMgr::Open<UI_ArenaTicket>()->Show(BattleMode::PVP);
}

void UI_ArenaTicket::OpenForActivity(Activity activity)
{
    const Ref<UI_ArenaTicket> panel = UIMgr::Open<UI_ArenaTicket>();
    // Must be set before Show, which reads the counts to write the number of adverts left.
    panel->activity = std::move(activity);
    panel->Show(BattleMode::WORLDBOSS);
}

void UI_ArenaTicket::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(BtnAD, btnClose, adCountText, ArenaTicket, ActivityTicket);
}

void UI_ArenaTicket::OnCreate()
{
    btnClose->onClick.Add(this, [this] { Close(false); });
}

void UI_ArenaTicket::SetButtonWord(std::string_view key)
{
    BtnAD->GetNode().GetInChildren<LocalizationtText>()->SetKey(key);
}

void UI_ArenaTicket::Show(BattleMode battleMode)
{
    // Set first, since RefreshTicket below and the later tap both choose their branch by it.
    _battleMode = battleMode;
    // Comes before RefreshTicket, which replaces these words when the limit is reached but does
    // not restore them; otherwise a panel shown again could keep the words of the limit.
    SetButtonWord("获取门票");
    const bool boss = battleMode == BattleMode::WORLDBOSS;
    ArenaTicket->SetActive(!boss);
    ActivityTicket->SetActive(boss);
    const AdPlacement& placement = PlacementOf(battleMode);
    // Reported at each showing, whether or not an advert can still be watched.
    Counter::AdButtonShow(placement.zumiPosition, placement.type);
    BtnAD->onClick.Set(this, &UI_ArenaTicket::WatchAdvert);
    RefreshTicket();
}

void UI_ArenaTicket::RefreshTicket()
{
    bool usable = false;
    if (_battleMode == BattleMode::WORLDBOSS) {
        // Shows what is left of the total: 3 used of 5 reads "2/5".
        adCountText->SetText(Format("{0}/{1}", activity.freeTotal - activity.freeCount, activity.freeTotal));
        usable = activity.freeCount < activity.freeTotal;
    } else {
        const Ref<UI_Arena> arena = UI_Arena::Find();
        // Without the arena's data a default RegisterBody is used, so the sums below need no
        // further checks.
        const RegisterBody user = arena && arena->userBody ? *arena->userBody : RegisterBody();
        // The limit joins the server's count and the bonus from cards, and both kinds of use are
        // taken off it. With 3 from the server, a bonus of 2, 1 counted by the server and 2 used
        // locally, 2 of 5 are left.
        const int limit = user.totalCount + CardEffectManager::Instance().getArenaResetCD();
        const int left = limit - user.count - ArenaData::Get().ResetCDCount;
        // The number left falls below zero when the bonus shrinks after it was used: a limit of 3
        // with 3 counted and 1 used locally gives -1, shown as 0.
        adCountText->SetText(Format("{0}/{1}", std::max(left, 0), limit));
        usable = left > 0;
    }
    BtnAD->SetInteractable(usable);
    if (!usable)
        SetButtonWord("已达上限");
}

void UI_ArenaTicket::WatchAdvert()
{
    ButtonClickEffect();
    // The grant runs if the advert was earned and the panel still exists by then.
    ADHelper::Request(PlacementOf(_battleMode), BtnAD, WhileAlive(this, [this](bool earned) {
                          if (earned)
                              _battleMode == BattleMode::WORLDBOSS ? GrantActivity() : GrantArena();
                      }));
}

void UI_ArenaTicket::GrantArena()
{
    ArenaData& arena = ArenaData::Get();
    // The card bonus is spent first and needs no server: with a bonus of 2, the first two adverts
    // raise the local counts and save, and the third goes on to the server.
    if (arena.ResetCDCount < CardEffectManager::Instance().getArenaResetCD()) {
        ++arena.ResetCDCount;
        ++arena.TicketGetCount;
        GameManager::Save();
        RefreshArena();
        return Close(false);
    }
    // The server's share has its own limit, checked here apart from the bonus that RefreshTicket
    // adds to it.
    const Ref<UI_Arena> panel = UI_Arena::Find();
    if (!panel || !panel->userBody || panel->userBody->count >= panel->userBody->totalCount)
        return;
    // The veil keeps a second advert from starting while the server counts this one.
    AskArenaTicket(
        arena.ticketClaims.emplace_back(TicketClaim{.key = ServerClaim::NewKey(), .userId = arena.arenaUserId}), true);
}

void UI_ArenaTicket::SubmitTicket(std::function<void(bool)> cbk)
{
    // Closing the panel silences `cbk` but does not stop the claim from being settled, since
    // WhileAlive wraps the callback alone.
    AskActivityTicket(ActivityData::Get().ticketClaims.emplace_back(TicketClaim{
                          .key = ServerClaim::NewKey(), .userId = PlayerData::Get().userId, .activityId = activity.id}),
                      WhileAlive(this, [cbk = std::move(cbk)](bool granted) {
                          if (cbk)
                              cbk(granted);
                      }));
}

void UI_ArenaTicket::GrantActivity()
{
    // The bare `this` relies on SubmitTicket, which drops the callback once the panel is gone.
    SubmitTicket([this](bool granted) {
        if (!granted)
            return RefreshTicket();
        // Raises this panel's own copy; the world boss's panel corrects its numbers through
        // `granted`.
        ++activity.freeCount;
        RefreshTicket();
        if (activity.granted)
            activity.granted();
        Close(false);
    });
}
