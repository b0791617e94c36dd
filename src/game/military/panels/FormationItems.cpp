/*
 * Keeps a type's button and the chooser between its two kinds in step with FormationManager. The
 * button redraws from the manager's selection and remaining room, while the chooser writes the new
 * kind into the button's CurId and then into the manager. One chooser serves the buttons in turn,
 * so opening it binds its two children anew to the item given.
 */
#include "game/military/panels/FormationItems.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/military/FormationManager.h"
#include "game/military/MilitaryManager.h"

REGISTER_COMPONENT(UI_BattleFormation_SoldierItem_New);
REGISTER_COMPONENT(UI_BattleFormation_SelectSoldierPanel);

namespace {

constexpr float fadeSeconds = 0.6f;

void ShowIcon(const Node& button, std::string_view id)
{
    button.Get<Image>()->SetSprite(MilitaryManager::Instance().GetSoldierAssetItemConfigById(id)->icon);
}

} // namespace

void UI_BattleFormation_SoldierItem_New::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(soldierItem_btn, remainPopulation_txt, selected_img);
}

void UI_BattleFormation_SoldierItem_New::Refresh()
{
    const FormationManager& formation = FormationManager::Instance();
    ShowIcon(soldierItem_btn->GetNode(), CurId);
    selected_img->SetActive(CurId == formation.CurSelectSoldier());
    // Whole soldiers: 7 left at a weight of 2 reads 3.
    remainPopulation_txt->SetText(
        std::to_string(formation.GetRemainPopulation(CurId) / FormationManager::WeightOf(CurId)));
}

void UI_BattleFormation_SelectSoldierPanel::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(fading);
}

void UI_BattleFormation_SelectSoldierPanel::ShowSelectSoldierPanel(UI_BattleFormation_SoldierItem_New& item)
{
    Node& node = GetNode();
    // A fade still running would hide the panel again on completion, so it is stopped before the
    // panel reopens.
    Tween::KillAllOf(fading);
    fading->alpha = 1;
    fading->blocksPointer = true;
    // With a parent 1000 wide and a panel 300 wide, reach is 350, so an item at 500 puts the panel
    // at 350. The parent must not be the narrower.
    const float reach = (node.Parent()->Size().x - node.Size().x) / 2;
    const float x = node.Parent()->ToLocal(item.GetNode().Position()).value_or(Vec3(0)).x;
    node.SetAnchoredPosition({std::clamp(x, -reach, reach), node.AnchoredPosition().y});
    SetActive(true);
    for (int i = 0; i < 2; ++i) {
        const Node& button = node.Child(i);
        const std::string& id = item.soldierIdList.at(i);
        ShowIcon(button, id);
        button.Find("Selected_img")->SetActive(id == item.CurId);
        // The handler refers to the string inside soldierIdList, so that list must not change
        // while the panel is open.
        button.Get<Button>()->onClick.Set(&item, [this, &item, id] {
            SetActive(false);
            item.CurId = id;
            FormationManager::Instance().SetCurSelectSoldier(id);
        });
    }
}

void UI_BattleFormation_SelectSoldierPanel::FadeOut()
{
    if (!IsActive())
        return;
    Tween::KillAllOf(fading);
    fading->blocksPointer = false;
    Tween::Fade(fading, 0, fadeSeconds).OnComplete(this, [this] { SetActive(false); });
}
