/*
 * Shows one carrot and, on the map, drives its growth. Each Update settles on ripe, waiting or
 * counting down, the last measured from the saved foodGrowupBeginTime. When no time is left,
 * Growup records the ripe carrot, restarts the clock and has WarManager choose the next one.
 */
#include "game/warmap/panels/UI_Food.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/data/SavedTime.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/warmap/WarManager.h"

#include <algorithm>

REGISTER_COMPONENT(UI_Food);

void UI_Food::Fields(FieldList& fields)
{
    FIELDS(sprite, cutdown_txt, InFarm, IsGrowup, BeginCutdown);
}

void UI_Food::ShowPicture(bool ripe)
{
    sprite->SetSprite(ripe ? "Sprites/War/food2" : "Sprites/War/food1");
}

void UI_Food::Growup()
{
    ShowPicture(true);
    IsGrowup = true;
    if (InFarm)
        return;
    // The carrot that has grown is the one on this area, whatever the index says.
    WarData& record = WarData::Get();
    const Node* area = GetNode().Parent();
    // The parent node's name is the area's key. With no parent, or a name that is not in the list,
    // the carrot looks ripe but nothing is recorded.
    const auto field = area ? std::ranges::find(record.foodTransList, area->name) : record.foodTransList.end();
    if (field == record.foodTransList.end())
        return;
    record.foodIndex = int(field - record.foodTransList.begin());
    record.foodStateDict[*field] = true;
    record.foodGrowupBeginTime = SavedTime::Now();
    GameManager::Save();
    WarManager& war = WarManager::Instance();
    // When all are ripe there is no next carrot to grow; the next harvest then starts the clock
    // again.
    if (!war.FoodAllGrowup())
        war.GetNextFoodIndex();
    war.SetFoodShow();
}

void UI_Food::InitSprite()
{
    ShowPicture(false);
    IsGrowup = false;
}

void UI_Food::HideFrame()
{
    cutdown_txt->SetText("");
    if (Node* frame = cutdown_txt->GetNode().Parent())
        frame->SetActive(false);
}

void UI_Food::Update()
{
    if (const Ref<Node> redPoint = GetNode().Find("RedPoint_img"))
        redPoint->SetActive(IsGrowup && InFarm);
    // Tested before BeginCutdown, so that a ripe carrot whose countdown flag is still set does not
    // run Growup again.
    if (IsGrowup) {
        HideFrame();
        ShowPicture(true);
        return;
    }
    if (!BeginCutdown) {
        HideFrame();
        return;
    }
    const WarManager& war = WarManager::Instance();
    const double rest = war.GetFoodGrowupRestTime(float(war.GetTotalGrowupTime()), WarData::Get().foodGrowupBeginTime);
    if (rest <= 0) {
        Growup();
        return;
    }
    ShowPicture(false);
    if (Node* frame = cutdown_txt->GetNode().Parent())
        frame->SetActive(true);
    cutdown_txt->SetText(Utils::DurationString(rest));
    IsGrowup = false;
}
