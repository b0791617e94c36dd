#pragma once

#include "engine/render/Sprite.h"
#include "game/battle/DeployGround.h"
#include "game/ui/UIBase.h"

class BaseSoldier;
class Image;
class Toggle;
class UIDrawLine;
class UI_BattleFormation_SelectSoldierPanel;
class UI_BattleFormation_SoldierItem_New;

// Lies over the field until the fight begins: the player picks a kind, and draws lines of it on the ground.
class UI_BattleFormation_New : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    void OnBeginBattleButtonDown();
    void RefreshPopulation();
    // Turns the items to the kinds of a restored formation.
    void OfferKinds(const std::vector<std::string>& ids);
    // Where soldiers may be drawn now.
    std::optional<DeployGround> Ground() const;

private:
    // The first battle's guide turns the panel's controls on and off.
    friend class UI_Guide3;
    using Item = UI_BattleFormation_SoldierItem_New;

    struct DrawLineRecord {
        std::string soldier_id;
        std::vector<Ref<BaseSoldier>> add_soldiers;
    };

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void MakeItems();
    void Choose(Item& item);
    void onSoldierChanged(const std::string& oldId, const std::string& newId);
    void UseLastFormation(bool use);
    static bool HasLastFormation();

    void BeginLine();
    void EndLine();
    // Says why the chosen kind cannot be placed, when it cannot.
    bool RefuseIfNoRoom();
    void CheckPlaceSoldiers();
    void RevertLineSoldier();

    Ref<Node> soldierItem_go, soldierItem_frame, UseLastRow, UseLastMask;
    Ref<UI_BattleFormation_SelectSoldierPanel> selectSoldierPanel;
    Ref<Button> beginBattle_btn, quit_btn, revert_btn, UseLastHint;
    Ref<Text> population_txt;
    Ref<UIDrawLine> ui_drawline;
    Ref<Toggle> UseLast;
    // One picture for each epoch.
    Ref<Image> title_img;
    std::vector<Sprite> epoch_sprites;

    std::vector<Ref<Item>> tempSoldierItemList;
    DrawLineRecord curDrawLineRecord;
    // The undo stack.
    std::vector<DrawLineRecord> drawLineRecordCache;
    std::optional<Vec3> lastPlacePosition;
};
