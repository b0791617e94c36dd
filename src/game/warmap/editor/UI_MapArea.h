#pragma once

#include "engine/base/Enumeration.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class Image;
struct MapArea;

// What a cell of the map editor can hold besides its picture.
ENUMERATION(SelectType, (Area, 0), (Enemy, 1), (Food, 2), (FoodDouble, 3), (FoodTime, 4), (Diamond, 5), (Iron, 6),
            (Miracle, 7));

// The kind of a map line's object tag; none for a tag that names nothing.
std::optional<SelectType> SelectTypeOfTag(std::string_view tag);
// Whether a picture's or a value's name can be a part of a cell's name and a field of a map line: no "-" or ",",
// and nothing that reaches out of the map's picture folder.
bool FitsInName(std::string_view text);
// How many values a kind carries in a name: the tag and what follows it.
size_t ValueCountOf(SelectType type);

// One area in the map editor. Its node's name is its whole content: the fields 1 to 7 of its line in the map text,
// joined by "-", such as "3-2-grass1-enemy-Scouts-4-plain".
class UI_MapArea : public Component, public PointerHandler {
public:
    void Fields(FieldList& fields) override;

    void Refresh(int row, int column, const std::string& areaName);
    void OnButtonDown();
    // Area takes the picture's name as its one value; another kind is added with its values, or taken off with none.
    void SetName(SelectType type, const std::vector<std::string>& values);
    // The record of its line, read from its name.
    MapArea ToMapArea() const;

    bool Has(SelectType type) const;
    // Sets the kind's flag and shows its marker, from the values that follow the picture in the name, such as
    // {"enemy", "Scouts", "4", "plain"}.
    void Mark(SelectType type, const std::vector<std::string>& values);
    void Unmark(SelectType type);

    Ref<Image> img;
    Ref<Button> btn;
    Ref<Node> enemy_go, food_go, foodDouble_go, foodTime_go, diamond_go, iron_go, miracle_go;
    Color hoverColor{0.4f, 0.4f, 0.4f}, normalColor{1, 1, 1};
    // Shown when the map's folder has no such picture.
    Sprite placeholder;
    // The keys of the words of an enemy's level and group, a timed village's minutes and a carrot field's number.
    std::string enemyFormat, minutesFormat, carrotFormat;

    int CurRow = 0, CurColumn = 0;
    std::string CurSelectAreaName;
    bool HaveEnemy = false, HaveFood = false, HaveFoodDouble = false, HaveFoodTime = false, HaveDiamond = false,
         HaveIron = false, HaveMiracle = false;
    // Set in the template: a tap on the cell then closes the cell editor in place of opening it.
    bool isOpen = false;

protected:
    void OnCreate() override;

private:
    bool Takes(Gesture gesture, const PointerEvent& event) const override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    bool* FlagOf(SelectType type);
    Node* MarkerOf(SelectType type) const;
};
