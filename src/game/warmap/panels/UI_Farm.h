#pragma once

#include "game/ui/UIBase.h"

class UI_Food;

// The level's carrots side by side, each on a slot of its own, to harvest or water without walking to them. Each is
// a copy of the map's carrot that follows it. The slots are kept in WarData.farmData by the carrot's tag.
class UI_Farm : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    // Makes the copies again. A carrot that needs a new slot does not get `curIndex` (-1 for none).
    void Refresh(int curIndex);
    Ref<UI_Food> SpawnFood(const UI_Food& food);
    // A slot chosen at random among those that no carrot holds, other than `curIndex`.
    int GetRanTransIndex(int curIndex) const;
    void DestroyAll();
    void OnCloseButtonDown();

    std::vector<Ref<Node>> growTrans;
    Ref<Button> close_btn;
    // The copies shown, and the map's carrots that they copy.
    std::vector<Ref<UI_Food>> tempFoodList, refFoodList;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnFoodClicked(const std::string& key, int slot);
};
