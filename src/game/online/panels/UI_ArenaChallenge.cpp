/*
 * Fills the arena's rows and pages the lists they stand in. One page cuts the player's neighbours
 * out of a ranking that UI_Arena has already loaded; the other two ask the server for battle
 * history, page by page as the list is scrolled to its end. Rows come from a pool and are set up
 * anew for each use, and they read the player's id and tickets from UI_Arena. A row's battle
 * button records the enemy in ArenaData, hides the arena panels and starts the fight.
 */
#include "game/online/panels/UI_ArenaChallenge.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/core/EasyObjectPool.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/military/MilitaryManager.h"
#include "game/online/Arena.h"
#include "game/online/panels/UI_Arena.h"
#include "game/online/panels/UI_ArenaResult.h"
#include "game/online/panels/UI_ArenaTicket.h"
#include "game/progression/ClueManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(ArenaRankItem);
REGISTER_COMPONENT(UI_ArenaChallenge);

namespace {

constexpr int rowsAbove = 5, rowsBelow = 2;
constexpr float pagePause = 1;

ArenaRankItem& TakeRow(Node& list)
{
    return *EasyObjectPool::Instance().GetObjectFromPool("RankItem", &list)->Get<ArenaRankItem>();
}

} // namespace

void ArenaRankItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(BackGround, Name, Power, Score, btnBattle, Avatar, RankTime, Rank, RankTop, Player, topSprite);
}

void ArenaRankItem::ShowFormation(std::string_view detail)
{
    // A missing or unreadable formation shows level 0 and the avatar of epoch 1.
    const std::optional<GroupSerializeData> formation = Arena::FormationOf(detail);
    Power->SetText(Format("Lv.{0}", formation ? formation->SoldiersAverageLv() : 0));
    const MilitaryManager& military = MilitaryManager::Instance();
    const auto kinds = military.GetAllSoldierIdByEpoch(formation ? formation->epoch : 1);
    if (kinds.empty())
        return;
    if (const auto* asset = military.GetSoldierAssetItemConfigById(kinds.front()))
        Avatar->SetSprite(asset->icon);
}

void ArenaRankItem::ShowRankColumn(bool shown)
{
    const Node& well = *Avatar->GetNode().Parent();
    // Without a rank the group moves by the distance from the avatar's holder to the rank: with
    // the rank at 40 and the holder at 120 it goes to -80, so the avatar lands where the rank
    // stood.
    Player->SetAnchoredPosition({shown ? 0 : Rank->AnchoredPosition().x - well.AnchoredPosition().x, 0});
}

void ArenaRankItem::ShowRank(int rank)
{
    ShowRankColumn(true);
    RankTime->SetActive(false);
    // A medal needs both a rank of 1 to 3 and a sprite for it: with two sprites, rank 2 takes
    // topSprite[1] and rank 3 shows its number.
    const bool top = rank >= 1 && rank <= std::ssize(topSprite) && rank <= 3;
    RankTop->SetActive(top);
    Rank->SetActive(!top);
    if (top) {
        RankTop->Get<Image>()->SetSprite(topSprite[rank - 1]);
        RankTop->GetInChildren<Text>()->SetText("");
    } else {
        Rank->GetInChildren<Text>()->SetText(std::to_string(rank));
    }
}

void ArenaRankItem::OfferBattle(bool shown, std::string enemyId, std::string detail)
{
    btnBattle->SetActive(shown);
    // Set and not Add, because a pooled row is set up again for another player. The handler owns
    // its id and formation, as the list they came from can be replaced.
    btnBattle->onClick.Set(this, [this, enemyId = std::move(enemyId), detail = std::move(detail)] {
        OnBattleButtonDown(enemyId, detail);
    });
    RefreshBattleState();
}

void ArenaRankItem::SetUpRank(const ::Rank& rank)
{
    ShowFormation(rank.detail);
    Arena::ShowName(*Name, rank.name);
    Score->SetText(std::to_string(rank.arenaScore));
    ShowRank(rank.arenaRank);
    const Ref<UI_Arena> arena = UI_Arena::Find();
    const bool own = arena && arena->userBody && arena->userBody->id == rank.id;
    OfferBattle(!own, rank.id, rank.detail);
}

void ArenaRankItem::SetUpChallengeRank(const ::Rank& rank)
{
    ShowFormation(rank.detail);
    if (!btnBattle)
        return;
    Arena::ShowName(*Name, rank.name);
    Score->SetText(std::to_string(rank.arenaScore));
    ShowRank(rank.arenaRank);
    OfferBattle(true, rank.id, rank.detail);
}

void ArenaRankItem::SetUpHistoryRank(const HistoryBody& body)
{
    ShowFormation(body.enemy.detail);
    Arena::ShowName(*Name, body.enemy.name);
    // A gain of 12 is green with a plus, while a loss of 8 and a plain 0 are red. Of these only
    // the loss offers a battle below.
    Score->SetText(body.score > 0 ? Format("<color=#8FE775>+{0}</color>", body.score)
                                  : Format("<color=#EB423D>{0}</color>", body.score));
    RankTime->SetActive(false);
    Rank->SetActive(false);
    RankTop->SetActive(false);
    ShowRankColumn(false);
    OfferBattle(body.score < 0, body.enemy.id, body.enemy.detail);
}

void ArenaRankItem::RefreshBattleState()
{
    if (!btnBattle)
        return;
    const Ref<UI_Arena> arena = UI_Arena::Find();
    btnBattle->SetInteractable(arena && arena->userBody && Arena::ShownTickets(*arena->userBody) > 0);
}

void ArenaRankItem::OnBattleButtonDown(const std::string& enemyId, const std::string& detail)
{
    const Ref<UI_Arena> arena = UI_Arena::Find();
    if (!arena || !arena->userBody)
        return;
    CustomExtension::ShowScaleEffect(btnBattle);
    ArenaData& data = ArenaData::Get();
    data.curEnemyId = enemyId;
    // The button follows ShownTickets, but `force` follows the server's own count: with 0 there
    // and one still shown, the battle is forced, and UI_ArenaResult settles its win with a local
    // ticket.
    data.force = arena->userBody->arenaTicket <= 0;
    GameManager::Instance().arenaPointTotal = UI_Arena::getTotalPoint();
    UI_Arena::HideForArenaBattle();
    // An enemy whose formation cannot be read cannot be fought, so the result panel reports a win
    // at once.
    if (const auto formation = Arena::FormationOf(detail))
        BattleManager::Instance().EnterPVP(*formation);
    else
        UIMgr::Open<UI_ArenaResult>()->SubmitArenaWin();
    data.AddGameCount();
    if (data.gameCount > 9)
        ClueManager::Instance().ReachCondition(ClueType::PlayTenArena);
}

void UI_ArenaChallenge::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(tvTitle, tvTicket, btnTicketAdd, btnRefresh, btnClose, Content, scroll);
}

void UI_ArenaChallenge::OnCreate()
{
    lastTimer = float(Time::Now());
    btnTicketAdd->onClick.Add(this, [] { UI_ArenaTicket::OpenForArena(); });
    btnRefresh->onClick.Add(this, [this] {
        CustomExtension::ShowScaleEffect(btnRefresh);
        // The argument is a copy of `_body`, so InitRank can move it back into the same member.
        InitRank(curPage, _body);
    });
    btnClose->onClick.Add(this, [this] { Close(false); });
}

void UI_ArenaChallenge::OnView()
{
    UIBase::OnView();
    RefreshTicket();
}

void UI_ArenaChallenge::ClearRows()
{
    Arena::ReturnRows(*Content);
}

void UI_ArenaChallenge::InitRank(ChallengePage page, std::optional<RankBody> rankBody)
{
    curPage = page;
    _body = std::move(rankBody);
    tvTitle->SetText(Word(DescriptionOf(page)));
    scroll->SetNormalizedPosition(Vertical, 1);
    // Makes any history answer still on its way stale, so that its rows cannot land in the page
    // chosen now.
    ++requestSerial;
    if (page != ChallengePage::ChallengeList) {
        btnRefresh->SetActive(true);
        current = 1;
        return page == ChallengePage::DefensiveList ? LoadDefensive(1) : LoadChallengeHistory(1);
    }
    btnRefresh->SetActive(false);
    canLoad = true;
    ClearRows();
    if (!_body)
        return;
    const std::vector<::Rank>& list = _body->rankList;
    // An entry's index is taken as its rank less one. Rank 8 gives `own` 7: indexes 2 to 6 above,
    // 8 and 9 below. Rank 103 in a list of 100 shows indexes 97 to 99 and nothing below.
    const int own = _body->player.arenaRank - 1;
    const int size = int(list.size());
    for (int index = std::max(own - rowsAbove, 0); index < std::min(own, size); ++index)
        TakeRow(*Content).SetUpChallengeRank(list[index]);
    for (int index = std::max(own + 1, 0); index <= std::min(own + rowsBelow, size - 1); ++index)
        TakeRow(*Content).SetUpChallengeRank(list[index]);
}

void UI_ArenaChallenge::LoadHistory(std::string url, int page)
{
    current = page;
    // Stays false until an answer brings its rows, so Update cannot ask for the same page twice;
    // after a failed request, scrolling loads nothing more until the list is loaded anew.
    canLoad = false;
    if (page <= 1)
        ClearRows();
    const ArenaData& arena = ArenaData::Get();
    const JsonMap body{{"id", arena.arenaUserId}, {"arenaId", arena.arenaId}, {"size", pageSize}, {"page", page}};
    const int serial = ++requestSerial;
    DoPost<PageResult<std::vector<HistoryBody>>>(
        std::move(url), body,
        [this, page, serial](const ResponseBody<PageResult<std::vector<HistoryBody>>>& answer) {
            const auto* result = Arena::Answered(answer);
            if (!result || serial != requestSerial)
                return;
            if (page <= 1)
                challengeHistory = result->data;
            else
                challengeHistory.insert(challengeHistory.end(), result->data.begin(), result->data.end());
            for (const HistoryBody& row : result->data)
                TakeRow(*Content).SetUpHistoryRank(row);
            // With 45 battles in total and pages of 20, loading goes on at 20 and at 40 rows and
            // ends at 45.
            canLoad = std::ssize(challengeHistory) < result->total;
        },
        true, false);
}

void UI_ArenaChallenge::Update()
{
    // InitRank starts at position 1, and 0 is the end of the list, where the next page is due. The
    // pause spaces out the requests of a list that stays at its end.
    if (!canLoad || scroll->NormalizedPosition().y > 0 || Time::Now() - lastTimer <= pagePause)
        return;
    lastTimer = float(Time::Now());
    if (curPage == ChallengePage::DefensiveList)
        LoadDefensive(current + 1);
    else if (curPage == ChallengePage::ChallengeHistory)
        LoadChallengeHistory(current + 1);
}

void UI_ArenaChallenge::RefreshTicket()
{
    const Ref<UI_Arena> arena = UI_Arena::Find();
    tvTicket->SetText(arena && arena->userBody ? std::to_string(Arena::ShownTickets(*arena->userBody)) : "");
}

void UI_ArenaChallenge::RefreshBattleState()
{
    for (const Ref<Node>& row : Content->Children())
        if (const Ref<ArenaRankItem> item = row->Get<ArenaRankItem>())
            item->RefreshBattleState();
}
