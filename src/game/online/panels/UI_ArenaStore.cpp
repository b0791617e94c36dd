/*
 * Sells giants and giant points for arena points. The store clones its template once per
 * configured row, and a row pays through CostPoint: at once when the local points suffice,
 * otherwise by a claim kept in ArenaData while the server is asked for the rest. Settle takes the
 * claim out, charges both parts, delivers the goods and saves before it tells the caller. Payment
 * and delivery need no open store, so claims asked again at the start end the same way, and the
 * callbacks of the rows deal with looks alone.
 */
#include "game/online/panels/UI_ArenaStore.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/GiantCard.h"
#include "game/cards/panels/UI_CardDetail.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/MonoExtension.h"
#include "game/core/ServerClaim.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/online/panels/UI_Arena.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"
#include "protocol/ArenaRecords.h"

REGISTER_COMPONENT(ArenaStoreItem);
REGISTER_COMPONENT(UI_ArenaStore);
REGISTER_COMPONENT(UI_ArenaCardDetail);

namespace {

// A row's reward type is either exactly `pointsType` or names a giant, with or without the prefix.
constexpr std::string_view giantPrefix = "grandVovudi_", pointsType = "grandPoint";

void RefreshStore()
{
    // An answer may come when no store is there to refresh.
    if (const Ref<UI_ArenaStore> store = UIMgr::Find<UI_ArenaStore>())
        store->RefreshPoint();
}

std::string_view Spending(const ArenaStore& row)
{
    // The local and the server's part of one price are reported under the same label.
    return row.rewardType == pointsType ? "竞技点消耗_换取伟人点" : "竞技点消耗_换取伟人";
}

std::string GiantOf(const ArenaStore& row)
{
    std::string giantId(row.rewardType);
    // "grandVovudi_12" becomes "12", while a plain "12" stays as it is.
    if (giantId.starts_with(giantPrefix))
        giantId.erase(0, giantPrefix.size());
    return giantId;
}

// The answer pays the claim of its key once: a second answer to the same key, as when a purchase not yet heard was
// asked for again, finds it gone.
void Settle(const std::string& key, const ResponseBody<PointData>& answer, const std::function<void(bool)>& cbk)
{
    const std::optional<StoreClaim> taken = ServerClaim::Take(ArenaData::Get().storeClaims, key);
    if (!taken)
        return;
    const StoreClaim& claim = *taken;
    // The claim holds the row's id and not the row, so the row is looked up again; the claim may
    // come from an earlier run.
    const ArenaStore* row = ConfigManager::Instance().ArenaStores.Find(claim.row);
    if (!answer.IsSuccess() || !row) {
        if (answer.IsSuccess())
            Log::Error("the arena's store has no row {} to give", claim.row);
        // The claim has been taken out even though nothing was bought, and the save keeps it from
        // being asked again at the next start.
        GameManager::Save();
        if (cbk)
            cbk(false);
        return;
    }
    // For a price of 100 split into 30 local and 70 from the server, the 30 are taken here. If 20
    // are left by now, 20 are taken, so the balance does not fall below zero.
    ArenaData& arena = ArenaData::Get();
    // The local part was left while the server was asked.
    if (const int local = std::min(claim.local, arena.CompetitivePoints); local > 0)
        arena.CostPoint(local, nullptr, Spending(*row));
    // The server has already taken its part, so here it is reported and the cached server total
    // lowered to match.
    Counter::OnPointChange(claim.point, false, Spending(*row));
    if (const Ref<UI_Arena> panel = UI_Arena::Find(); panel && panel->rewardData)
        panel->rewardData->arenaPoint -= claim.point;
    ArenaStoreItem::Deliver(*row);
    // The server has charged for it: a kill must not lose what was bought.
    GameManager::SaveWithoutWaiting();
    // Told last, so that a store refreshed by the callback reads the totals after the payment.
    if (cbk)
        cbk(true);
}

void Ask(const StoreClaim& claim, std::function<void(bool)> cbk)
{
    // The callback copies the key, since `claim` may refer to an element of the very list from
    // which Settle removes it.
    ServerClaim::Send<PointData>(
        "arena/user/cost", {{"id", ArenaData::Get().arenaUserId}, {"point", claim.point}, {"key", claim.key}},
        [key = claim.key, cbk](const ResponseBody<PointData>& answer) {
            // An answer that settles nothing leaves the claim in the list under its key, to be
            // sent again later.
            if (!ServerClaim::Settles(answer)) {
                if (cbk)
                    cbk(false);
                return;
            }
            Settle(key, answer, cbk);
        },
        false);
}

} // namespace

void ArenaStoreItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(Avatar, Avatar_point, tvName, tvDesc, tvCost, btnBuy, giant_btn, boughtPoint, weituBg, pointBg);
}

void ArenaStoreItem::SetUp(const ArenaStore& arenaStore)
{
    _store = arenaStore;
    const Ref<UI_ArenaStore> store = UIMgr::Find<UI_ArenaStore>();
    // Needs the store's total to be fresh, which is why OnView refreshes it before it sets up the
    // rows. Without a store the button stays off.
    btnBuy->SetInteractable(store && store->totalPoint >= arenaStore.cost);
    boughtPoint->SetActive(false);
    tvCost->SetActive(true);
    tvCost->SetText(std::to_string(arenaStore.cost));
    Image& background = *GetNode().Get<Image>();
    if (arenaStore.rewardType == pointsType) {
        background.SetSprite(pointBg);
        Avatar->SetActive(false);
        Avatar_point->SetActive(true);
        tvName->SetText(Word("伟兔点xx", arenaStore.rewardNumber));
        tvDesc->SetText("");
        // Giant points are no giant: their picture opens nothing.
        giant_btn->onClick.Clear();
        btnBuy->onClick.Set(this, &ArenaStoreItem::BuyPoints);
        return;
    }
    const std::string giantId = GiantOf(arenaStore);
    // The id is captured by value, since the handler outlives this call.
    giant_btn->onClick.Set(this, [giantId] { OnGiantButtonDown(giantId); });
    background.SetSprite(weituBg);
    Avatar->SetActive(true);
    Avatar_point->SetActive(false);
    Avatar->SetSprite(CardUtils::GetSprite(giantId));
    const GiantConfig& giant = CardUtils::GetGiant(giantId);
    tvName->SetText(giant.GetGiantName());
    tvDesc->SetText(giant.GetDes());
    // A giant is sold once: the bought mark overrides the check of the price above and removes the
    // buy handler.
    if (std::ranges::count(ArenaData::Get().boughtCache, arenaStore.id) > 0) {
        btnBuy->SetInteractable(false);
        btnBuy->onClick.Clear();
        ShowBought();
        return;
    }
    btnBuy->onClick.Set(this, [this, giantId] { BuyGiant(giantId); });
}

void ArenaStoreItem::ShowBought()
{
    // Swaps the price for the bought mark and nothing more; both callers have turned the button
    // off before.
    boughtPoint->SetActive(true);
    tvCost->SetActive(false);
}

void ArenaStoreItem::BuyPoints()
{
    // Off until the payment is decided, so that a second tap does not start another purchase
    // meanwhile.
    btnBuy->SetInteractable(false);
    CustomExtension::ShowScaleEffect(btnBuy);
    // Copied out, because the item may be destroyed before the answer comes.
    const int points = _store.rewardNumber;
    CostPoint(_store, [self = Ref<ArenaStoreItem>(this), points](bool paid) {
        // Back on after success too, since points can be bought again and again.
        if (self.IsAlive())
            self->btnBuy->SetInteractable(true);
        if (!paid)
            return;
        RefreshStore();
        Utils::ShowPopups(Word("获得伟兔点xx", points), 2, false);
    });
}

void ArenaStoreItem::BuyGiant(const std::string& giantId)
{
    btnBuy->SetInteractable(false);
    CustomExtension::ShowScaleEffect(btnBuy);
    CostPoint(_store, [self = Ref<ArenaStoreItem>(this), giantId](bool paid) {
        // Unlike with points, the button comes back after a failure alone; a bought giant keeps it
        // off.
        if (!paid) {
            if (self.IsAlive())
                self->btnBuy->SetInteractable(true);
            return;
        }
        if (self.IsAlive())
            self->ShowBought();
        RefreshStore();
        // If the row is gone, the giant has still been delivered by CostPoint and just its
        // presentation is skipped.
        if (self.IsAlive())
            UIMgr::Open<UI_ArenaCardDetail>()->Refresh(giantId);
    });
}

void ArenaStoreItem::Deliver(const ArenaStore& row)
{
    // Works from the row alone, because it also runs for claims settled when no store item exists.
    if (row.rewardType == pointsType) {
        CardData::Get().GainPoint(row.rewardNumber, "伟人点获取_竞技场兑换");
        return;
    }
    // The mark goes first, so that the save of the gain holds it too.
    ArenaData::Get().GetArenaStore(row.id);
    CardManager::Instance().GainCard(GiantOf(row), false, "竞技场商店购买");
}

void ArenaStoreItem::CostPoint(const ArenaStore& row, std::function<void(bool)> cbk)
{
    ArenaData& arena = ArenaData::Get();
    const int local = arena.CompetitivePoints;
    // With 120 local points and a price of 100 the purchase ends here, without a claim or a
    // request.
    if (local >= row.cost) {
        arena.CostPoint(
            row.cost,
            [&] {
                Deliver(row);
                cbk(true);
            },
            Spending(row));
        return;
    }
    std::vector<StoreClaim>& claims = arena.storeClaims;
    // A row has at most one open claim. Sending that one again keeps its key and its first split,
    // even if the local points have changed since; a price of 100 first met with 30 local points
    // stays 70 from the server and 30 local.
    auto claim = std::ranges::find(claims, row.id, &StoreClaim::row);
    if (claim == claims.end())
        claim = claims.insert(claims.end(), StoreClaim{ServerClaim::NewKey(), row.id, row.cost - local, local});
    // The game hears the answer, not the store: what the server has charged for arrives even if the store closes.
    Ask(*claim, std::move(cbk));
}

void ArenaStoreItem::AskAgain()
{
    // Runs over a copy, so that Settle taking a claim out of the real list does not disturb the
    // loop.
    for (const StoreClaim& claim : std::vector(ArenaData::Get().storeClaims))
        Ask(claim, [](bool paid) {
            if (paid)
                RefreshStore();
        });
}

void ArenaStoreItem::OnGiantButtonDown(const std::string& giantId)
{
    UIMgr::Open<UI_CardDetail>()->Refresh(giantId);
}

void UI_ArenaStore::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(btnClose, tvPoint, Content, ItemStore);
}

void UI_ArenaStore::OnView()
{
    UIBase::OnView();
    // Comes before the rows, whose buy buttons compare their price with this total.
    RefreshPoint();
    btnClose->onClick.Set(this, [this] { Close(false); });
    // Clears the rows of the last showing but spares the template, which lives in the same
    // container and is cloned below.
    for (const Ref<Node>& row : Content->Children())
        if (row != ItemStore->GetNode())
            row->Destroy();
    for (const auto& [id, row] : ConfigManager::Instance().ArenaStores) {
        Node& copy = ItemStore->GetNode().Clone(&*Content);
        copy.SetActive(true);
        copy.Get<ArenaStoreItem>()->SetUp(row);
    }
}

void UI_ArenaStore::RefreshPoint()
{
    // Also called after a purchase, so the total is read anew instead of being reduced by the
    // price.
    totalPoint = UI_Arena::getTotalPoint();
    tvPoint->SetText(std::to_string(totalPoint));
}

void UI_ArenaCardDetail::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(card, des_txt, effectName_txt, effectDes_txt, close_btn);
}

void UI_ArenaCardDetail::OnCreate()
{
    close_btn->onClick.Add(this, &UI_ArenaCardDetail::OnCloseButtonDown);
}

void UI_ArenaCardDetail::OnView()
{
    UIBase::OnView();
    // Opened over the store, so it moves in front of its siblings.
    GetNode().SetAsLastSibling();
    EffectExtension::ZoomEffect_Bounce(GetNode().Child(0), 0.1f);
}

void UI_ArenaCardDetail::Refresh(const std::string& giantId)
{
    // The texts are filled by the same code as the ordinary card detail, so both describe a giant
    // alike.
    UI_CardDetail::Present(giantId, *card, *des_txt, *effectName_txt, *effectDes_txt);
}

void UI_ArenaCardDetail::OnCloseButtonDown()
{
    Close(false);
}
