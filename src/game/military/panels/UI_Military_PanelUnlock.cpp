/*
 * Shows a military type's soldiers with their stats and skills, and handles its upgrade and evolve
 * buttons. Refresh rebuilds a row for each kind and then the price; a change of budget redraws the
 * price alone. An upgrade checks level, iron and condition, rolls the bonuses, hands the result to
 * MilitaryManager and rebuilds the rows, which then count up from the old values. Evolving is
 * merely offered here: the evolve page carries it out when the player confirms.
 */
#include "game/military/panels/UI_Military_PanelUnlock.h"

#include "engine/motion/Tween.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleHelper.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/military/MilitaryManager.h"
#include "game/military/panels/UI_Military.h"
#include "game/ui/LocalizationtText.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_Military_SoldierItem);
REGISTER_COMPONENT(UI_Military_PanelUnlock);

namespace {

constexpr std::string_view enoughColour = "#259C52", warningColour = "#FF0000", skillColour = "#BB2FBD";
constexpr float rowHeight = 300, footerHeight = 200, countSeconds = 0.5f;

std::string Coloured(std::string_view colour, const std::string& text)
{
    return fmt::format("<color={}>{}</color>", colour, text);
}

// Shows the full wait with the cut beside it, not the difference: 4.5 seconds with a reduction of
// 1.5 reads 4.5 and then (-1.5), each with the unit. A reduction of 0 adds nothing.
std::string WaitText(float seconds, double reduction)
{
    const std::string unit = Word("秒");
    const std::string cut = Coloured(warningColour, fmt::format("(-{:g}{})", reduction, unit));
    return fmt::format("{}{}{}", seconds, unit, reduction == 0 ? "" : cut);
}

void ShowRedPoint(const Button& button, bool shown)
{
    button.GetNode().Find("RedPoint_img")->SetActive(shown);
}

} // namespace

void UI_Military_SoldierItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(curLv_go, nextLv_go, arrow_go, skill_go, name_txt, curLv_txt, nextLv_txt, headIcon_img);
    FIELDS(curAttack_txt, addAttack_txt, curHp_txt, addHp_txt, populationLimit_txt);
    FIELDS(activateSkill_txt, passivitySkill_txt, initCD_txt, skillCD_txt);
}

void UI_Military_SoldierItem::SetSoliderItem(const std::string& id, int type, bool isUpgrade)
{
    const MilitaryManager& army = MilitaryManager::Instance();
    const EachSoldierConfig_CSV& row = army.GetSoldierCsvConfigById(id);
    BindWord(*name_txt, row.name);
    populationLimit_txt->SetText(std::to_string(row.repPopulation));
    // Without an asset the row keeps the pattern's picture and passive text.
    if (const auto* asset = army.GetSoldierAssetItemConfigById(id)) {
        headIcon_img->SetSprite(asset->icon);
        BindWord(*passivitySkill_txt, asset->passivityDes);
    }
    ShowSkill(id, type);

    const int level = army.GetSoliderCurLevelById(id);
    const int64_t attack = army.GetSoldierCurAttack(id), health = army.GetSoliderCurHp(id);
    const auto group = SoldierGroupType(type);
    // After an upgrade the figure counts up from the value before it; otherwise start and end are
    // equal and it stands still.
    ShowStat(curAttack_txt, isUpgrade ? army.GetSoldierLastAttack(id) : attack, attack,
             BattleHelper::GetGaintAtkRate(group));
    ShowStat(curHp_txt, isUpgrade ? army.GetSoliderLastHp(id) : health, health, BattleHelper::GetGaintHpRate(group));
    // Worked out at the top level too, where there is no next level to gain; the loop below hides
    // these texts then.
    addAttack_txt->SetText("+" + Utils::NumUnit(army.GetSoldierAttackByLevel(id, level + 1) - attack));
    addHp_txt->SetText("+" + Utils::NumUnit(army.GetSoldierHpByLevel(id, level + 1) - health));
    curLv_txt->SetText(fmt::format("Lv.{}", level));
    nextLv_txt->SetText(fmt::format("Lv.{}", level + 1));
    for (Node* hint : {&*arrow_go, &*nextLv_go, &addAttack_txt->GetNode(), &addHp_txt->GetNode()})
        hint->SetActive(!army.IsMaxLevel(type));

    if (isUpgrade)
        for (const Ref<Node>& badge : {curLv_go, nextLv_go})
            EffectExtension::ZoomEffect_Once(badge, 2, 0.1f);
}

// A value of 200 with a rate of 1.25 gives a bonus of 50, shown as 200(+50). The bonus belongs to
// the final value and does not move while the figure counts.
void UI_Military_SoldierItem::ShowStat(const Ref<Text>& text, int64_t from, int64_t value, float giantRate)
{
    const std::string bonus = Utils::NumUnit(int64_t((giantRate - 1) * float(value)));
    const std::string suffix = giantRate == 1 ? "" : Coloured(warningColour, "(+" + bonus + ")");
    // Copies text and suffix, because the tween calls this after ShowStat has returned.
    const auto show = [text, suffix](double shown) { text->SetText(Utils::NumUnit(int64_t(shown)) + suffix); };
    show(double(from));
    if (from != value)
        Tween::Number(this, double(from), double(value), countSeconds, show).SetEase(Ease::Linear);
}

void UI_Military_SoldierItem::ShowSkill(const std::string& id, int type)
{
    const SoldierSkillConfig* skill = ConfigManager::Instance().skillConfig.GetSkillConfig(id);
    // Without a skill row the block is hidden, and its texts are left unset.
    skill_go->SetActive(skill != nullptr);
    if (!skill)
        return;
    const CardManager& giants = CardManager::Instance();
    activateSkill_txt->SetText(
        Word("Text.Labelled", Coloured(skillColour, Word(skill->SkillName)), Word(skill->SkillDes)));
    initCD_txt->SetText(WaitText(skill->initCD, giants.TotalFor(EffectType::SkillStartTime, type)));
    skillCD_txt->SetText(WaitText(skill->skillCD, giants.TotalFor(EffectType::SkillCooldown, type)));
}

void UI_Military_PanelUnlock::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(upgrade_btn, evolve_btn, soldierItem, soldierItemFrame, budget_txt, soundNames);
}

void UI_Military_PanelUnlock::OnCreate()
{
    upgrade_btn->onClick.Add(this, &UI_Military_PanelUnlock::OnUpgradeButtonDown);
    evolve_btn->onClick.Add(this, &UI_Military_PanelUnlock::OnEvolveButtonDown);
    GameManager::Instance().OnBudgetChangeCb.Add(this, [this](int, bool) { RefreshPrice(); });
}

void UI_Military_PanelUnlock::Refresh(int type, bool isUpgrade)
{
    selectSoldierType = type;
    for (const Ref<Node>& row : std::exchange(tempList, {}))
        row->Destroy();
    const MilitaryManager& army = MilitaryManager::Instance();
    for (const std::string& id : army.GetSoldierIdByTypeAndEpoch(type, army.GetTypeEpoch(type))) {
        Node& row = *tempList.emplace_back(soldierItem->Clone(&*soldierItemFrame));
        row.SetActive(true);
        row.Get<UI_Military_SoldierItem>()->SetSoliderItem(id, type, isUpgrade);
    }
    // The height follows the rows: two kinds give 300 * 2 + 200 = 800.
    GetNode().SetSize({GetNode().Size().x, rowHeight * float(tempList.size()) + footerHeight});
    RefreshPrice();
}

void UI_Military_PanelUnlock::RefreshPrice()
{
    const MilitaryManager& army = MilitaryManager::Instance();
    const int type = selectSoldierType, iron = PlayerData::Get().budget;
    const bool isMax = army.IsMaxLevel(type);
    // At the top level there is no next price, so the manager is not asked and both stay 0.
    const int price = isMax ? 0 : army.GetSoldierBudgetByType(type),
              reduced = isMax ? 0 : army.GetReducedBudgetByType(type);
    const bool suffices = BudgetEnough();

    evolve_btn->SetActive(isMax);
    ShowRedPoint(*evolve_btn, isMax && army.IsReachEpoch(type));
    upgrade_btn->SetActive(!isMax);
    // Iron alone locks the button. An unmet condition leaves it usable, so that the click can say
    // what is missing.
    upgrade_btn->SetInteractable(suffices);
    BindWord(*upgrade_btn->GetNode().GetInChildren<Text>(), suffices ? "升级" : "铁块不足");
    ShowRedPoint(*upgrade_btn, suffices && army.ReachUpgradeCondition(type));

    // The full price stays in view with the saving after it: 200 reduced to 150 reads 200(-50).
    const bool isReduced = !isMax && army.GetUpgradeConsumeReducePercent(type) != 0;
    budget_txt->SetText(fmt::format("{}/{}{}", Coloured(suffices ? enoughColour : warningColour, std::to_string(iron)),
                                    price,
                                    isReduced ? Coloured(warningColour, fmt::format("(-{})", price - reduced)) : ""));
}

void UI_Military_PanelUnlock::OnUpgradeButtonDown()
{
    MilitaryManager& army = MilitaryManager::Instance();
    const int type = selectSoldierType;
    if (army.IsMaxLevel(type) || !BudgetEnough())
        return;
    // The cheat setting lets an upgrade pass without its condition, though not without iron.
    if (!army.ReachUpgradeCondition(type) && !Config::Get().openCheatButton)
        return Utils::ShowPopups(army.GetSoldierUpgradeConditionSignStr(type), 2, false);

    // Both chances are rolled, but a free upgrade wins and then brings no extra levels. With 2
    // extra levels the message says 3, as it counts the ordinary one.
    const bool isFree = CardUtils::ProbEvent(army.GetUpgradeFreeProb(type));
    const bool isMultiple = CardUtils::ProbEvent(army.GetUpgradeMultProb(type));
    const int extraLevel = isMultiple && !isFree ? army.GetUpgradeExtraLevel(type) : 0;
    if (isFree)
        Utils::ShowLuckyPopups(Word("此次升级免消耗"), CardUtils::GetEffectGiantId(EffectType::FreeSoldierUpgrade), 1,
                               false);
    else if (isMultiple)
        Utils::ShowLuckyPopups(Word("此次升级连升x级", extraLevel + 1),
                               CardUtils::GetEffectGiantId(EffectType::ExtraSoldierLevels), 1, false);
    if (army.LevelUpgrade(type, isFree, extraLevel))
        Celebrate(upgrade_btn);
    // Runs whether or not the level rose; passing true lets the new rows start from the last
    // values.
    Refresh(type, true);
}

bool UI_Military_PanelUnlock::BudgetEnough() const
{
    const MilitaryManager& army = MilitaryManager::Instance();
    const int type = selectSoldierType;
    // The top level counts as enough, and its price is not asked for. Otherwise the reduced price
    // decides, so 150 iron suffices for 200 cut to 150.
    return army.IsMaxLevel(type) || PlayerData::Get().budget >= army.GetReducedBudgetByType(type);
}

void UI_Military_PanelUnlock::OnEvolveButtonDown()
{
    if (!MilitaryManager::IsReachEpoch(selectSoldierType))
        return Utils::ShowPopups(Word("请先升级时代"), 2, false);
    Celebrate(evolve_btn);
    UI_SoldierEvolve& page = *GetNode().GetInParents<UI_Military>()->soldierEvolvePage;
    // Showing the page runs its OnEnable; Refresh then gives it the type that its confirm button
    // will evolve.
    page.SetActive(true);
    page.Refresh(selectSoldierType);
}

void UI_Military_PanelUnlock::Celebrate(const Ref<Button>& button) const
{
    // soundNames needs at least one entry, since at() throws on an empty list.
    SoundMgr::Instance().PlaySound(soundNames.at(Random::Range(0, int(soundNames.size()))));
    CustomExtension::ShowScaleEffect(button);
}
