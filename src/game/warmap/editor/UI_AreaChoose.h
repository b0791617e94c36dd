#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/warmap/editor/UI_MapArea.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class InputField;
class Text;

// The cell editor: the pictures of the map's folder to choose from, and what may be put on the cell or taken off.
class UI_AreaChoose : public Component {
public:
    void Fields(FieldList& fields) override;

    // Edits this cell: lists the pictures, marking the cell's, and binds the buttons again.
    void Refresh(UI_MapArea& area, int row, int column);
    // Empties the picture list.
    void ResetAll();
    // Fills the picture list from the map's folder.
    void RefershArea();
    void OnAreaButtonDown(const std::string& name);
    void OnCloseButtonDown();
    // Whether the cell holds any object.
    bool HaveItem() const;
    void Add(SelectType type);
    void Remove(SelectType type);

    // The cell being edited.
    Ref<UI_MapArea> CurArea;

    Ref<Node> content, chooseItem;
    Ref<Button> addEnemy_btn, removeEnemy_btn, addFood_btn, removeFood_btn, addFoodDouble_btn, removeFoodDouble_btn;
    Ref<Button> addFoodTime_btn, removeFoodTime_btn, addDiamond_btn, removeDiamond_btn, addIron_btn, removeIron_btn;
    Ref<Button> addMiracle_btn, removeMiracle_btn, close_btn;
    Ref<Text> areaTrans_txt;
    Ref<InputField> enemyGroup_if, enemyLv_if, enemyBattleScene_if, foodTime_if, diamond_if, iron_if, miracle_if;
    // The cell's row and column.
    std::string captionFormat;
    Sprite placeholder;

protected:
    void OnCreate() override;
    void Update() override;

private:
    struct Kind {
        SelectType type;
        Ref<Button> add, remove;
    };
    std::vector<Kind> Kinds() const;
    // Whether the inputs that adding the kind needs are filled in.
    bool IsFilledIn(SelectType type) const;
    // The values that the kind is added with, or none after telling why the inputs are refused.
    std::optional<std::vector<std::string>> ValuesToAdd(SelectType type) const;
    // Shows the choice mark on the list's item of this picture only.
    void MarkPicture(const std::string& name);
};
