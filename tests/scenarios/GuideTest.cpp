/*
 * Walks once through the army screen, the formation and the start of a battle, and compares
 * numbers, child positions and child names with what the tutorial expects. Each finding goes
 * through Check, which notes a failure and lets the walk go on, so one run names every expectation
 * that broke. The single assertion at the end prints that list. The steps must keep their order,
 * since each screen is reached from the state that the one before left behind.
 */
#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/SkillRow.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/battle/panels/UI_PressBtn.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/guide/HollowOutMask.h"
#include "game/military/FormationManager.h"
#include "game/military/MilitaryManager.h"
#include "game/military/panels/FormationItems.h"
#include "game/military/panels/UI_Military.h"
#include "game/military/panels/UI_Military_PanelUnlock.h"

namespace {

// What the tutorial takes for granted, and cannot check for itself while it runs: the first epoch's numbers, and the
// children that it finds by place or by name.
class Tutorial : public Scenario {
protected:
    // Keeps the description of a check that failed, and drops it when the check holds. The text
    // should therefore state what is expected, as it is printed as the failure.
    void Check(std::string what, bool holds)
    {
        if (!holds)
            failed.push_back(std::move(what));
    }
    static bool IsHidden(const Node& node) { return !node.IsActive(); }
    static bool HasChild(const Node& node, std::string_view name) { return bool(node.Find(name)); }
    template <class T>
    static bool Carries(const Node& node)
    {
        return bool(node.Get<T>());
    }
    // A missing node answers false here, so it ends up in the list of failures instead of being
    // dereferenced.
    static bool IsHiddenMask(const Ref<Node>& node) { return node && IsHidden(*node) && node->Get<HollowOutMask>(); }

    std::vector<std::string> failed;
};

TEST_F(Tutorial, FindsTheNumbersAndTheChildrenThatItLeansOn)
{
    options.overrides.push_back("unlockAll=true");
    Driver& game = Start();
    MilitaryManager& roster = MilitaryManager::Instance();
    // The level is raised by hand so that the third level is judged as if the second were already
    // bought. It goes back to 1 below, before the screens are opened.
    MilitaryData::Get().soldierLevelDict["A1"] = 2;
    // The price of going from level 1 to 2, plus that of going from 2 to 3.
    const int trainingToThree = roster.GetCostBudgetByLevel("A1", 1) + roster.GetCostBudgetByLevel("A1", 2);
    Check("the infantry's second level and third cost 4 iron at most", trainingToThree <= 4);
    Check("the infantry's third level waits for nothing", roster.ReachUpgradeCondition(1));
    MilitaryData::Get().soldierLevelDict["A1"] = 1;

    const int weight1 = FormationManager::WeightOf("A1"), weight2 = FormationManager::WeightOf("A2");
    // The integer division rounds the limit down to whole soldiers: a limit of 10 and a weight of
    // 3 would give 10 / 3 * 3 = 9.
    const int full1 = roster.GetSoldierCsvConfigById("A1").populationLimit / weight1 * weight1;
    const int rest = ConfigManager::Instance().epochConfig.at(0).population - full1;
    Check("a full set of A1 leaves room in the army", rest > 0);
    Check("the room left is a whole number of A2", rest % weight2 == 0);
    Check("A2 may fill the room left", rest <= roster.GetSoldierCsvConfigById("A2").populationLimit);
    const SkillConfig& skills = ConfigManager::Instance().skillConfig;
    Check("A1's skill is cast at once", !skills.GetSkillConfig(SoldierType::A1)->showSkillHint);
    Check("A2's skill is aimed", skills.GetSkillConfig(SoldierType::A2)->showSkillHint);

    game.Tap("Bar_Military");
    game.Wait(0.6);
    const UI_Military& army = *Node::FindActive("UI_Military")->Get<UI_Military>();
    for (const int type : {1, 2}) {
        Node::FindActive("UI_Military")->Get<UI_Military>()->OnSelectTypeButtonDown(type);
        const Node& content = *army.content;
        // The two patterns take children 0 and 1, and the banners follow from child 2, with the
        // type's panel inserted after its own epoch's banner. For a type of epoch 1 the banner is
        // child 2, the panel child 3 and the next epoch's banner child 4.
        const int epochs = roster.GetTotalEpoch(), unlocked = MilitaryManager::GetTypeEpoch(type) + 2;
        const std::string in = fmt::format(" (type {})", type);
        Check("the army's two patterns come first, hidden" + in,
              IsHidden(content.Child(0)) && IsHidden(content.Child(1)));
        Check("a banner for each epoch, and the type's panel" + in, content.ChildCount() == 2 + epochs + 1);
        Check("the type's panel follows its epoch's banner" + in,
              Carries<UI_Military_PanelUnlock>(content.Child(unlocked)));
        Check("the next epoch's banner follows the panel" + in,
              Carries<UI_Military_PanelLock>(content.Child(unlocked + 1)));
        const Node& soldiers = *content.Child(unlocked).FindBelow("soldierItemFrame");
        Check("the soldiers' pattern comes first, hidden" + in, IsHidden(soldiers.Child(0)));
        // The count is tested first, because child 0 is the pattern and a real soldier exists only
        // from child 1 on.
        Check("the first soldier shows its attack" + in,
              soldiers.ChildCount() > 1 && soldiers.Child(1).FindBelow("curAttack_txt"));
        Check("the price's icon lies under its text" + in,
              HasChild(*content.Child(unlocked).FindBelow("budget_txt"), "Icon_img"));
    }
    Check("the army screen offers a second type", army.selectType_btn.size() >= 2);

    EnterBattle(game, "Scouts");
    const Node& formation = *Node::FindActive("UI_BattleFormation_New");
    const Node& items = *formation.FindBelow("soldierItem_frame");
    Check("the kinds' pattern comes first, hidden", IsHidden(items.Child(0)));
    Check("an item for each type", items.ChildCount() == 1 + roster.GetSoldierTypeCountByEpoch());
    // The pattern at child 0 shifts the items by one, so the child's index equals the type's
    // number: child 1 must hold a soldier of type 1.
    for (int type = 1; type < items.ChildCount(); ++type) {
        const auto* item = items.Child(type).Get<UI_BattleFormation_SoldierItem_New>().Get();
        Check(fmt::format("item {} is of type {}", type, type),
              item && roster.GetSoldierCsvConfigById(item->CurId).type == type);
    }
    Check("the first item has its badge", HasChild(items.Child(1), "Num_bg"));
    const Ref<Node> mask1 = formation.FindBelow("Mask1");
    Check("the formation's hole mask is there, hidden", IsHiddenMask(mask1));
    // The hole has to follow the very node that the player draws on, so the nodes themselves are
    // compared, not their names or positions.
    Check("its hole lies over the strip to draw on",
          mask1 && mask1->Get<HollowOutMask>()->Target() == formation.FindBelow("ui_drawline"));
    for (const char* name : {"quit_btn", "revert_btn", "UseLast", "beginBattle_btn"})
        Check(fmt::format("the formation has {}", name), bool(formation.FindBelow(name)));

    PlaceArmy({{"A1", 3}, {"A2", 3}});
    game.Tap("beginBattle_btn");
    const UI_Battle& hud = *BattleManager::Instance().battleUI;
    const auto& slots = hud.skillArea->skill_buttons;
    Check("two skill slots at least", slots.size() >= 2);
    // The bound keeps the loop inside the list when there are fewer than two slots; the check
    // above has already noted that.
    for (size_t slot = 0; slot < std::min<size_t>(slots.size(), 2); ++slot)
        Check(fmt::format("skill slot {} has its cooldown", slot), HasChild(slots[slot]->GetNode(), "CD"));
    Check("the battle's hole mask is there, hidden", IsHiddenMask(hud.hollowOutMask));

    EXPECT_THAT(failed, testing::IsEmpty());
}

} // namespace
