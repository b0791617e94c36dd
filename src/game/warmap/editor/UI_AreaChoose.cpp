/*
 * Drives the panel that edits one map cell: picking its picture, and putting an object on it or
 * taking it off. UI_MapExtension opens it through Refresh, which sets CurArea, and the button
 * handlers then act on that cell. Kinds ties an object kind to its add and remove buttons, so
 * Refresh, HaveItem and Update loop over one table. Adding runs from the inputs through
 * ValuesToAdd to the cell's Mark and SetName; removing runs through Unmark and SetName. The cell's
 * flags, its node name and the editor's CurFoodCount describe the same object, so they have to
 * change together.
 */
#include "game/warmap/editor/UI_AreaChoose.h"

#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/warmap/MapText.h"
#include "game/warmap/editor/MapExtension.h"
#include "game/warmap/editor/UI_MapExtension.h"

#include <fmt/format.h>

#include <algorithm>

REGISTER_COMPONENT(UI_AreaChoose);

namespace {

// Matches the tags food1 to food3, the only numbered ones that SelectTypeOfTag accepts; raising it
// here alone would produce a food4 that LoadMap refuses.
constexpr int carrotLimit = 3;
constexpr std::string_view miraclePrefix = "miracle_";

// An input of nothing but spaces comes back empty, so IsFilledIn treats it as not filled in.
std::string Input(const Ref<InputField>& field)
{
    return std::string(Trim(field->GetText()));
}

// A whole number of at least `least`, written plainly.
std::optional<std::string> WholeNumber(std::string_view text, int least)
{
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number || *number < least)
        return std::nullopt;
    // The parsed number is written out again in place of the typed text. As the callers ask for at
    // least 0 or 1, no minus sign can get into the cell's name, where "-" separates the parts.
    return std::to_string(*number);
}

void Tell(const std::string& message)
{
    MapExtension::Ins().ui->Tell(message);
}

// The lowest carrot number that no cell carries.
std::optional<int> FreeCarrotNumber()
{
    // The numbers in use are read from the cells' names and not from a counter, so a gap is filled
    // first: with food1 and food3 on the map the answer is 2.
    std::vector<std::string> carried;
    for (const Ref<UI_MapArea>& cell : MapExtension::Ins().ui->Cells())
        carried.push_back(cell->ToMapArea().tag);
    for (int number = 1; number <= carrotLimit; ++number)
        if (std::ranges::find(carried, fmt::format("food{}", number)) == carried.end())
            return number;
    return std::nullopt;
}

} // namespace

void UI_AreaChoose::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(content, chooseItem, addEnemy_btn, removeEnemy_btn, addFood_btn, removeFood_btn, addFoodDouble_btn,
           removeFoodDouble_btn, addFoodTime_btn, removeFoodTime_btn, addDiamond_btn, removeDiamond_btn, addIron_btn,
           removeIron_btn, addMiracle_btn, removeMiracle_btn, close_btn, areaTrans_txt);
    FIELDS(enemyGroup_if, enemyLv_if, enemyBattleScene_if, foodTime_if, diamond_if, iron_if, miracle_if);
    REQUIRED_FIELDS(captionFormat, placeholder);
}

std::vector<UI_AreaChoose::Kind> UI_AreaChoose::Kinds() const
{
    // A new kind needs a row here to get its buttons bound, to be enabled in Update and to count
    // in HaveItem. Area has no row, since a cell always has a picture and that does not make it
    // occupied.
    return {{SelectType::Enemy, addEnemy_btn, removeEnemy_btn},
            {SelectType::Food, addFood_btn, removeFood_btn},
            {SelectType::FoodDouble, addFoodDouble_btn, removeFoodDouble_btn},
            {SelectType::FoodTime, addFoodTime_btn, removeFoodTime_btn},
            {SelectType::Diamond, addDiamond_btn, removeDiamond_btn},
            {SelectType::Iron, addIron_btn, removeIron_btn},
            {SelectType::Miracle, addMiracle_btn, removeMiracle_btn}};
}

void UI_AreaChoose::OnCreate()
{
    // The template stays hidden; RefershArea switches its clones on one by one. It must not be a
    // child of content, because Refresh empties content before cloning it.
    chooseItem->SetActive(false);
    close_btn->onClick.Set(this, [this] { OnCloseButtonDown(); });
}

void UI_AreaChoose::OnCloseButtonDown()
{
    // Closing goes through the screen and not straight to the panel's node, because the map has to
    // get back the room that the panel took.
    MapExtension::Ins().ui->HideChoosePanel();
}

void UI_AreaChoose::Refresh(UI_MapArea& area, int row, int column)
{
    ResetAll();
    // Must be set before RefershArea, which compares the pictures with this cell's to show the
    // choice mark.
    CurArea = &area;
    areaTrans_txt->SetText(Word(captionFormat, row, column));
    RefershArea();
    for (const Kind& kind : Kinds()) {
        // The kind is captured by value because the table from Kinds lasts only for this loop. The
        // cell is not captured: Add and Remove read CurArea when the click comes.
        kind.add->onClick.Set(this, [this, type = kind.type] { Add(type); });
        kind.remove->onClick.Set(this, [this, type = kind.type] { Remove(type); });
    }
}

void UI_AreaChoose::ResetAll()
{
    content->DestroyChildren();
}

void UI_AreaChoose::RefershArea()
{
    const MapExtension& editor = MapExtension::Ins();
    for (const std::string& name : editor.AreaPictures()) {
        Node& item = chooseItem->Clone(content.Get());
        // MarkPicture later finds the chosen item by this name.
        item.name = name;
        const Sprite picture = Sprite::Find(fmt::format("Sprites/War/{}/{}", editor.MapType, name));
        item.Get<Image>()->SetSprite(picture ? picture : placeholder);
        item.GetInChildren<Text>()->SetText(name);
        item.Find("Select_img")->SetActive(CurArea && name == CurArea->CurSelectAreaName);
        item.Get<Button>()->onClick.Set(this, [this, name] { OnAreaButtonDown(name); });
        item.SetActive(true);
    }
}

void UI_AreaChoose::MarkPicture(const std::string& name)
{
    for (int index = 0; index < content->ChildCount(); ++index) {
        Node& item = content->Child(index);
        item.Find("Select_img")->SetActive(item.name == name);
    }
}

void UI_AreaChoose::OnAreaButtonDown(const std::string& name)
{
    if (!CurArea)
        return;
    // Row and column are passed back unchanged, so only the picture differs. Refresh changes what
    // is shown, and SetName below changes the node's name, from which ToMapArea reads the cell.
    CurArea->Refresh(CurArea->CurRow, CurArea->CurColumn, name);
    MarkPicture(name);
    CurArea->SetName(SelectType::Area, {name});
}

bool UI_AreaChoose::HaveItem() const
{
    // Without a cell the answer is false, so a caller that means "free cell" must test CurArea
    // too, as Update does.
    return CurArea && std::ranges::any_of(Kinds(), [this](const Kind& kind) { return CurArea->Has(kind.type); });
}

bool UI_AreaChoose::IsFilledIn(SelectType type) const
{
    switch (type) {
    case SelectType::Enemy:
        return !Input(enemyGroup_if).empty() && !Input(enemyLv_if).empty() && !Input(enemyBattleScene_if).empty();
    // Food has no input; what it needs is a carrot still to give, so the button goes off once the
    // count reaches 3.
    case SelectType::Food: return MapExtension::Ins().CurFoodCount < carrotLimit;
    case SelectType::FoodTime: return !Input(foodTime_if).empty();
    case SelectType::Diamond: return !Input(diamond_if).empty();
    case SelectType::Iron: return !Input(iron_if).empty();
    case SelectType::Miracle: return !Input(miracle_if).empty();
    case SelectType::FoodDouble:
    case SelectType::Area: break;
    }
    // FoodDouble needs no input and is ready at once.
    return true;
}

void UI_AreaChoose::Update()
{
    // A cell holds one object at most: its name has room for one.
    const bool empty = CurArea && !HaveItem();
    for (const Kind& kind : Kinds()) {
        // Only the kind on the cell can be taken off, and adding waits until the cell is empty.
        // IsFilledIn looks only for presence; whether a value is usable is judged on the click, in
        // ValuesToAdd.
        kind.remove->SetInteractable(CurArea && CurArea->Has(kind.type));
        kind.add->SetInteractable(empty && IsFilledIn(kind.type));
    }
}

// The first value is a tag that SelectTypeOfTag knows, and the number of values equals
// ValueCountOf for the kind: four for an enemy, two for an amount, one otherwise. Mark ignores a
// shorter list.
std::optional<std::vector<std::string>> UI_AreaChoose::ValuesToAdd(SelectType type) const
{
    const auto refuse = [](const std::string& why) -> std::optional<std::vector<std::string>> {
        Tell(why);
        return std::nullopt;
    };
    const auto amount = [&](const char* tag, const Ref<InputField>& field) -> std::optional<std::vector<std::string>> {
        // Zero is a valid amount here, while an enemy's level starts at 1.
        const std::optional<std::string> number = WholeNumber(Input(field), 0);
        if (!number)
            return refuse(Word("Editor.NoAmount", Input(field)));
        return std::vector<std::string>{tag, *number};
    };
    switch (type) {
    case SelectType::Enemy: {
        const std::string group = Input(enemyGroup_if), scene = Input(enemyBattleScene_if);
        const std::optional<std::string> level = WholeNumber(Input(enemyLv_if), 1);
        // Both names become parts of the cell's name, so a "-" in one would shift the values after
        // it: a group "a-b" would put "b" where the level belongs.
        if (!FitsInName(group) || !FitsInName(scene))
            return refuse(Word("Editor.NoPlainNames", group, scene));
        if (!level)
            return refuse(Word("Editor.NoLevel", Input(enemyLv_if)));
        return std::vector<std::string>{"enemy", group, *level, scene};
    }
    case SelectType::Food: {
        const std::optional<int> number = FreeCarrotNumber();
        if (!number)
            return refuse(Word("Editor.AllCarrots", carrotLimit));
        return std::vector<std::string>{fmt::format("food{}", *number)};
    }
    case SelectType::FoodDouble: return std::vector<std::string>{"foodDouble"};
    case SelectType::FoodTime: return amount("foodTime", foodTime_if);
    case SelectType::Diamond: return amount("diamond", diamond_if);
    case SelectType::Iron: return amount("iron", iron_if);
    case SelectType::Miracle: {
        // The id alone will do.
        const std::string typed = Input(miracle_if);
        // Digits alone get the prefix, so "7" becomes "miracle_7"; other text is taken as a whole
        // tag.
        const std::string tag =
            !typed.empty() && std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; })
                ? fmt::format("{}{}", miraclePrefix, typed)
                : typed;
        const std::optional<int> id =
            tag.starts_with(miraclePrefix) ? ParseNumber<int>(tag.substr(miraclePrefix.size())) : std::nullopt;
        // Building the tag again from its number lets only one spelling through: "miracle_007"
        // gives 7, which writes "miracle_7" and does not match. The id must also belong to a known
        // miracle.
        if (!id || fmt::format("{}{}", miraclePrefix, *id) != tag || !MapExtension::Ins().FindMiracle(*id))
            return refuse(Word("Editor.NoMiracle", typed, MapExtension::Ins().config->Equipments.size()));
        return std::vector<std::string>{tag};
    }
    case SelectType::Area: break;
    }
    return std::nullopt;
}

void UI_AreaChoose::Add(SelectType type)
{
    const Ref<UI_MapArea> cell = CurArea;
    // On an occupied cell SetName would cut the object off the name in place of adding one, so
    // this test must come before it.
    if (!cell || HaveItem())
        return;
    // The values are settled before anything changes, so a refusal leaves the count, the marker
    // and the name as they were.
    const std::optional<std::vector<std::string>> values = ValuesToAdd(type);
    if (!values)
        return;
    if (type == SelectType::Food)
        ++MapExtension::Ins().CurFoodCount;
    // Mark sets the flag that HaveItem reads, and SetName writes the text that ToMapArea reads;
    // both get the same values so that the two agree.
    cell->Mark(type, *values);
    cell->SetName(type, *values);
}

void UI_AreaChoose::Remove(SelectType type)
{
    const Ref<UI_MapArea> cell = CurArea;
    // Without this test, removing a kind that the cell lacks would lower the carrot count or cut
    // another kind's values from the name.
    if (!cell || !cell->Has(type))
        return;
    cell->Unmark(type);
    if (type == SelectType::Food)
        --MapExtension::Ins().CurFoodCount;
    // The name still has more than three parts here, so SetName cuts it back: "3-2-grass1-food2"
    // becomes "3-2-grass1".
    cell->SetName(type, {});
}
