/*
 * Keeps one cell of the editor's grid: its picture, its object marker and the node name that holds
 * its content as text. SetName edits that text and ToMapArea turns it into a map record, while
 * Mark and Unmark change only the flags and markers. Callers therefore pair Mark or Unmark with
 * SetName, and Refresh with a name written by themselves. The free functions define which tags,
 * names and value counts are valid, and the loader and the cell editor rely on them too.
 */
#include "game/warmap/editor/UI_MapArea.h"

#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/economy/Equipment.h"
#include "game/warmap/MapText.h"
#include "game/warmap/editor/MapExtension.h"
#include "game/warmap/editor/UI_MapExtension.h"

#include <fmt/format.h>

REGISTER_COMPONENT(UI_MapArea);

namespace {

// Seconds as minutes with up to two decimals, such as "1.5" for 90: a longer one would not fit on the marker.
std::string Minutes(int seconds)
{
    // The zeros are stripped only as far as the point, which keeps those of the whole part: 600
    // seconds give "10.00", then "10.", then "10". 100 seconds give "1.67".
    std::string minutes = fmt::format("{:.2f}", seconds / 60.0);
    while (minutes.ends_with('0'))
        minutes.pop_back();
    if (minutes.ends_with('.'))
        minutes.pop_back();
    return minutes;
}

} // namespace

std::optional<SelectType> SelectTypeOfTag(std::string_view tag)
{
    // A line without an object has an empty tag. That is a valid bare cell, unlike an unknown tag,
    // which gives no value.
    if (tag.empty())
        return SelectType::Area;
    if (tag == "food1" || tag == "food2" || tag == "food3")
        return SelectType::Food;
    if (tag == "foodDouble")
        return SelectType::FoodDouble;
    if (tag == "foodTime")
        return SelectType::FoodTime;
    if (tag == "diamond")
        return SelectType::Diamond;
    if (tag == "iron")
        return SelectType::Iron;
    if (tag == "enemy")
        return SelectType::Enemy;
    // This judges the tag only; whether a miracle with that id exists is asked separately through
    // FindMiracle.
    if (IsMiracleTag(tag))
        return SelectType::Miracle;
    return std::nullopt;
}

bool FitsInName(std::string_view text)
{
    // Dots are refused only when they are the whole text, so "grass.1" passes. An empty text
    // passes too.
    return text.find_first_of("-,/\\") == std::string_view::npos && text != "." && text != "..";
}

size_t ValueCountOf(SelectType type)
{
    // ValuesOf reads this many values from a map line and Mark demands at least as many, so a kind
    // with a new value has to be changed here as well.
    switch (type) {
    case SelectType::Enemy: return 4;
    case SelectType::FoodTime:
    case SelectType::Diamond:
    case SelectType::Iron: return 2;
    default: return 1;
    }
}

void UI_MapArea::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(img, btn, enemy_go, food_go, foodDouble_go, foodTime_go, diamond_go, iron_go, miracle_go);
    FIELDS(hoverColor, normalColor, placeholder, enemyFormat, minutesFormat, carrotFormat, isOpen);
    STATE_FIELDS(CurRow, CurColumn, CurSelectAreaName, HaveEnemy, HaveFood, HaveFoodDouble, HaveFoodTime, HaveDiamond,
                 HaveIron, HaveMiracle);
}

void UI_MapArea::OnCreate()
{
    btn->onClick.Set(this, [this] { OnButtonDown(); });
}

bool UI_MapArea::Takes(Gesture gesture, const PointerEvent&) const
{
    // Only hovering is taken here, for the tint; a tap arrives through the click handler of btn.
    return gesture == Gesture::Hover;
}

void UI_MapArea::OnPointerEnter(const PointerEvent&)
{
    img->SetColor(hoverColor);
}

void UI_MapArea::OnPointerExit(const PointerEvent&)
{
    img->SetColor(normalColor);
}

// Leaves the node's name, the flags and the markers alone. AddCell writes the name before calling
// this, and the cell editor writes it afterwards through SetName.
void UI_MapArea::Refresh(int row, int column, const std::string& areaName)
{
    CurRow = row;
    CurColumn = column;
    CurSelectAreaName = areaName;
    const Sprite picture = Sprite::Find(fmt::format("Sprites/War/{}/{}", MapExtension::Ins().MapType, areaName));
    img->SetSprite(picture ? picture : placeholder);
}

void UI_MapArea::OnButtonDown()
{
    UI_MapExtension& panel = *MapExtension::Ins().ui;
    if (isOpen)
        panel.HideChoosePanel();
    else
        panel.ShowChoosePanel(*this, CurRow, CurColumn);
}

void UI_MapArea::SetName(SelectType type, const std::vector<std::string>& values)
{
    Node& node = GetNode();
    std::vector<std::string> parts;
    // The parts are copied into strings of their own, since the name they come from is replaced at
    // the end.
    for (const std::string_view part : Split(node.name, '-'))
        parts.emplace_back(part);
    if (type == SelectType::Area) {
        // At least three parts are ensured so that the picture's place exists; an object after it
        // stays. "3-2-grass1-diamond-50" with {"sand"} becomes "3-2-sand-diamond-50".
        parts.resize(std::max<size_t>(parts.size(), 3));
        parts[2] = values.at(0);
    } else if (parts.size() == 3) {
        // Exactly three parts, row, column and picture, mean a bare cell, so the values are
        // appended.
        parts.insert(parts.end(), values.begin(), values.end());
    } else {
        // With any other number of parts the object is cut off and the values are not looked at.
        // Adding therefore works only on a bare cell.
        parts.resize(3);
    }
    node.name = fmt::format("{}", fmt::join(parts, "-"));
}

MapArea UI_MapArea::ToMapArea() const
{
    MapArea area;
    // Fills field 0, which the name leaves out, so that the name's parts land on their own field
    // numbers: "3-2-grass1-enemy-Scouts-4-plain" gives row 3, column 2, picture "grass1", tag
    // "enemy", and "Scouts", "4", "plain" as fields 5 to 7.
    area.fields.emplace_back("0");
    for (const std::string_view part : Split(GetNode().name, '-'))
        area.fields.emplace_back(part);
    // A bare cell has no tag part; the padding gives it an empty one, which SelectTypeOfTag reads
    // as Area.
    area.fields.resize(std::max<size_t>(area.fields.size(), 5));
    area.row = ParseNumber<int>(area.fields[1]).value_or(0);
    area.column = ParseNumber<int>(area.fields[2]).value_or(0);
    area.picture = area.fields[3];
    area.tag = area.fields[4];
    return area;
}

// Area has no flag and gives null, so callers must test the pointer.
bool* UI_MapArea::FlagOf(SelectType type)
{
    switch (type) {
    case SelectType::Enemy: return &HaveEnemy;
    case SelectType::Food: return &HaveFood;
    case SelectType::FoodDouble: return &HaveFoodDouble;
    case SelectType::FoodTime: return &HaveFoodTime;
    case SelectType::Diamond: return &HaveDiamond;
    case SelectType::Iron: return &HaveIron;
    case SelectType::Miracle: return &HaveMiracle;
    case SelectType::Area: break;
    }
    return nullptr;
}

Node* UI_MapArea::MarkerOf(SelectType type) const
{
    // Indexed by the number of the SelectType, so the order must follow the enumeration; slot 0 is
    // Area, which has no marker.
    const std::array<const Ref<Node>*, 8> markers{nullptr,      &enemy_go,   &food_go, &foodDouble_go,
                                                  &foodTime_go, &diamond_go, &iron_go, &miracle_go};
    const Ref<Node>* marker = markers.at(size_t(type));
    return marker ? marker->Get() : nullptr;
}

bool UI_MapArea::Has(SelectType type) const
{
    // The cast only lets this const method share FlagOf's table; the flag is read and not written.
    const bool* flag = const_cast<UI_MapArea*>(this)->FlagOf(type);
    return flag && *flag;
}

void UI_MapArea::Mark(SelectType type, const std::vector<std::string>& values)
{
    bool* flag = FlagOf(type);
    Node* marker = MarkerOf(type);
    // Nothing has been changed at this point, so a kind without flag or marker, or a list that is
    // too short, leaves the cell as it was. The checks also make the indexing below valid.
    if (!flag || !marker || values.size() < ValueCountOf(type))
        return;
    *flag = true;
    marker->SetActive(true);
    const auto write = [marker](const std::string& text) { marker->GetInChildren<Text>()->SetText(text); };
    switch (type) {
    // For {"enemy", "Scouts", "4", "plain"} the level "4" goes in first and the group "Scouts"
    // second; the battle scene is not shown.
    case SelectType::Enemy: write(Word(enemyFormat, values[2], values[1])); break;
    // Cuts "food" off the tag, so "food2" shows as 2.
    case SelectType::Food: write(Word(carrotFormat, values[0].substr(std::string_view("food").size()))); break;
    // The value is in seconds; text that is no number is shown as 0 minutes.
    case SelectType::FoodTime: write(Word(minutesFormat, Minutes(ParseNumber<int>(values[1]).value_or(0)))); break;
    case SelectType::Diamond:
    case SelectType::Iron: write(values[1]); break;
    case SelectType::Miracle: {
        const Equipment* miracle = MapExtension::Ins().FindMiracle(MiracleIdOf(values[0]));
        // An unknown id and a missing icon file both end in the unknown icon.
        const Sprite icon = miracle ? Sprite::Find(miracle->GetIconPath()) : Sprite();
        marker->Get<Image>()->SetSprite(icon ? icon : Sprite::Load(Equipment::unknownIcon));
        break;
    }
    case SelectType::FoodDouble:
    case SelectType::Area: break;
    }
}

void UI_MapArea::Unmark(SelectType type)
{
    // The marker's text may stay, because the next Mark of a kind with text writes it anew. The
    // node's name is left to SetName.
    if (bool* flag = FlagOf(type))
        *flag = false;
    if (Node* marker = MarkerOf(type))
        marker->SetActive(false);
}
