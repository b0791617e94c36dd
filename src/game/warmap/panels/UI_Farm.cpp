/*
 * Shows the level's carrots in one panel as copies of those on the map. Refresh throws the old
 * copies away, makes one for each saved key whose carrot is found, and sets it on the slot that
 * farmData holds for its tag. Update then carries the growth flags from each map carrot to its
 * copy. A click opens the harvest or the watering popup, and both call Refresh again when they
 * have changed a carrot of the farm.
 */
#include "game/warmap/panels/UI_Farm.h"

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Food.h"
#include "game/warmap/panels/UI_FoodPopups.h"

#include <algorithm>

REGISTER_COMPONENT(UI_Farm);

void UI_Farm::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(growTrans, close_btn);
}

void UI_Farm::OnCreate()
{
    close_btn->onClick.Add(this, &UI_Farm::OnCloseButtonDown);
}

void UI_Farm::OnEnable()
{
    GetNode().SetAsLastSibling();
}

void UI_Farm::OnView()
{
    UIBase::OnView();
    Refresh(-1);
}

void UI_Farm::Refresh(int curIndex)
{
    DestroyAll();
    const WarManager& war = WarManager::Instance();
    WarData& record = WarData::Get();
    // A copy of the states: a slot given below saves the record.
    const std::vector<std::string> keys = [&] {
        std::vector<std::string> all;
        for (const auto& [key, grown] : record.foodStateDict)
            all.push_back(key);
        return all;
    }();
    for (const std::string& key : keys) {
        const auto area = AreaKey::Parse(key);
        const Ref<UI_Food> carrot = area ? war.GetCurAreaFood(area->row, area->column) : nullptr;
        if (!carrot) {
            Log::Warning("农场找不到胡萝卜：{}", key);
            continue;
        }
        // SpawnFood adds the copy to tempFoodList, so both lists grow together and the same index
        // means the same carrot in Update. A key without a carrot is skipped before either list
        // grows.
        refFoodList.push_back(carrot);
        const Ref<UI_Food> copy = SpawnFood(*carrot);

        const std::string& tag = carrot->GetNode().tag;
        int slot = record.farmData.ValueOr(tag, -1);
        // A slot kept from an earlier opening is not new: its harvest may give it back.
        int clickSlot = -1;
        // A tag with no slot gives -1, and a kept slot may lie past the end: with 6 slots, a kept
        // 6 is replaced as well.
        if (slot < 0 || slot >= std::ssize(growTrans)) {
            slot = GetRanTransIndex(curIndex);
            // Written before the next carrot is handled, so that GetRanTransIndex finds this slot
            // taken.
            record.farmData[tag] = slot;
            GameManager::Save();
            clickSlot = slot;
        }
        // On the slot itself, so that it stands there however the panel is laid out.
        copy->GetNode().SetParent(growTrans[size_t(slot)].Get());
        copy->GetNode().SetLocalPosition({0, 0, 0});
        Button& button = copy->GetNode().GetOrAdd<Button>();
        button.onClick.Clear();
        // The key is copied into the handler, since the list of keys ends with Refresh. The carrot
        // itself is looked up again at the click.
        button.onClick.Add(this, [this, key, clickSlot] { OnFoodClicked(key, clickSlot); });
    }
}

void UI_Farm::OnFoodClicked(const std::string& key, int slot)
{
    WarManager& war = WarManager::Instance();
    const auto area = AreaKey::Parse(key);
    const Ref<UI_Food> carrot = area ? war.GetCurAreaFood(area->row, area->column) : nullptr;
    if (!carrot)
        return;
    // The map's carrot decides, not the copy. One that is not ripe passes on BeginCutdown, which
    // sets whether the watering price falls with time.
    if (carrot->IsGrowup) {
        war.foodPopups->Get<UI_FoodPopups>()->Refresh(key, true, slot);
        war.foodPopups->SetActive(true);
    } else {
        war.foodPourPopups->Get<UI_FoodPourPopups>()->Refresh(carrot->BeginCutdown, carrot, key, true);
        war.foodPourPopups->SetActive(true);
    }
}

Ref<UI_Food> UI_Farm::SpawnFood(const UI_Food& food)
{
    // Made anew rather than cloned: the map's carrot has given its countdown to the map's layer of labels.
    Node& copy = *Templates::Instantiate("Prefabs/UI/UI_Food", &GetNode());
    copy.tag = food.GetNode().tag;
    const Ref<UI_Food> carrot = copy.Get<UI_Food>();
    // A copy can see the countdown end in its own Update and call Growup. This flag makes Growup
    // stop there before it writes to the record.
    carrot->InFarm = true;
    carrot->BeginCutdown = food.BeginCutdown;
    carrot->IsGrowup = food.IsGrowup;
    if (const Ref<Image> picture = copy.Get<Image>())
        picture->blocksPointer = true;
    tempFoodList.push_back(carrot);
    return carrot;
}

// With 4 slots, 0 and 2 held and `curIndex` 1, only slot 3 can be drawn. When no slot is free the
// result is 0.
int UI_Farm::GetRanTransIndex(int curIndex) const
{
    const WarData& record = WarData::Get();
    std::vector<int> free;
    for (int slot = 0; slot < std::ssize(growTrans); ++slot)
        if (slot != curIndex &&
            std::ranges::none_of(record.farmData, [&](const auto& held) { return held.second == slot; }))
            free.push_back(slot);
    return free.empty() ? 0 : free[size_t(Random::Range(0, int(free.size())))];
}

// Only the copies are destroyed. refFoodList points at the map's own carrots and is just emptied.
void UI_Farm::DestroyAll()
{
    for (auto copy = tempFoodList.rbegin(); copy != tempFoodList.rend(); ++copy)
        if (*copy)
            (*copy)->GetNode().DestroyNow();
    tempFoodList.clear();
    refFoodList.clear();
}

void UI_Farm::Update()
{
    for (size_t i = 0; i < tempFoodList.size() && i < refFoodList.size(); ++i)
        if (tempFoodList[i] && refFoodList[i]) {
            tempFoodList[i]->BeginCutdown = refFoodList[i]->BeginCutdown;
            tempFoodList[i]->IsGrowup = refFoodList[i]->IsGrowup;
        }
}

void UI_Farm::OnCloseButtonDown()
{
    UIMgr::Instance().CloseUI("UI_Farm", false);
}
