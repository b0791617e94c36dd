/*
 * Fetches and lists the ranking of the boss panel's activity. Each showing empties the list and
 * sends a request; the answer then fills it with pooled rows, which Item_ActivityRank sets up one
 * by one. As rows are used again for other ranks, Setup writes both the shown and the hidden state
 * of its parts.
 */
#include "game/online/panels/UI_ActivityRank.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EasyObjectPool.h"
#include "game/core/Utils.h"
#include "game/online/Arena.h"
#include "game/online/panels/UI_Boss.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(Item_ActivityRank);
REGISTER_COMPONENT(UI_ActivityRank);

namespace {

constexpr int rankingLength = 100, medals = 3;

} // namespace

void Item_ActivityRank::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(TopRank, tvRank, imgAvatar, tvName, tvPower, TopSprites);
}

void Item_ActivityRank::Setup(const AcRankInfo& rankInfo)
{
    const bool medal = rankInfo.rank <= medals;
    TopRank->GetNode().SetActive(medal);
    // Rank 2 takes the second sprite, at index 1. The test guards against ranks below 1 and
    // against a template with fewer sprites than medals; the medal then keeps the picture it had.
    if (medal && rankInfo.rank >= 1 && rankInfo.rank <= std::ssize(TopSprites))
        TopRank->SetSprite(TopSprites[rankInfo.rank - 1]);
    tvRank->GetNode().SetActive(!medal);
    tvRank->SetText(std::to_string(rankInfo.rank));
    Arena::ShowName(*tvName, rankInfo.name);
    tvPower->SetText(Utils::GetNumberString2(BigNumber(rankInfo.score)));
}

void UI_ActivityRank::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(Content, btnClose);
}

void UI_ActivityRank::OnCreate()
{
    btnClose->onClick.Add(this, [this] { Close(false); });
}

void UI_ActivityRank::OnView()
{
    UIBase::OnView();
    LoadRank();
}

void UI_ActivityRank::ClearContent()
{
    Arena::ReturnRows(*Content);
}

void UI_ActivityRank::LoadRank()
{
    // Emptying the list before the request keeps an earlier ranking from standing there while the
    // answer is awaited.
    ClearContent();
    // The activity's id comes from the boss panel; if that isn't found, the request carries an
    // empty id.
    const Ref<UI_Boss> boss = UIMgr::Find<UI_Boss>();
    DoPost<std::vector<AcRankInfo>>(
        "activity/loadActivityRank", {{"activityId", boss ? boss->getActivityId() : ""}, {"count", rankingLength}},
        [this](const ResponseBody<std::vector<AcRankInfo>>& answer) {
            if (answer.IsSuccess())
                InitRank(*answer.data);
        },
        true, false);
}

void UI_ActivityRank::InitRank(const std::vector<AcRankInfo>& bodyData)
{
    // A late answer of an earlier showing has nothing left to add to.
    ClearContent();
    // Rows are added in the order of the answer, without sorting by rank here.
    for (const AcRankInfo& row : bodyData)
        EasyObjectPool::Instance()
            .GetObjectFromPool("Item_ActivityRank", Content.Get())
            ->Get<Item_ActivityRank>()
            ->Setup(row);
}
