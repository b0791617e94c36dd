#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleManager.h"
#include "game/data/ConfigManager.h"
#include "game/units/BaseSoldier.h"
#include "game/units/SoldierSkill.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

BattleManager& Battle()
{
    return BattleManager::Instance();
}

// Whether what it was told to cast is under way: a lasting skill, or the volley's state.
bool IsCasting(const BaseSoldier& soldier)
{
    if (const auto* lasting = soldier.GetSkill<ContinousSkill>())
        return lasting->GetInSkill();
    return soldier.GetSkill<SoldierSkill::Volley>() && soldier.IsInState(StateName::Volley);
}

// The living soldiers of the opponent that are of this kind.
std::vector<Ref<BaseSoldier>> TheirOwn(SoldierType kind)
{
    std::vector<Ref<BaseSoldier>> found;
    std::ranges::copy_if(Battle().aiTotalSoldiers, std::back_inserter(found),
                         [kind](const Ref<BaseSoldier>& soldier) { return soldier->soldierType == kind; });
    return found;
}

// What the opponent cast, when in game time, and the class of the player's soldier that stood where it aimed.
struct Cast {
    SoldierType kind;
    double at;
    std::optional<SoldierGroupType> aimedAt;
    // Whether every caster was then at it.
    bool isCasting = false;
};

class Opponents : public Scenario {
protected:
    // Nobody falls unless the test sees to it.
    void Fight()
    {
        PlaceArmy({{"A1", 4}, {"A2", 3}});
        driver->Tap("beginBattle_btn");
        for (const auto* camp : {&Battle().pcTotalSoldiers, &Battle().aiTotalSoldiers})
            for (const Ref<BaseSoldier>& soldier : *camp)
                soldier->soldierProperty->CurHealth = soldier->soldierProperty->Health = 1e6f;
        start = Time::Now();
    }
    double Since(size_t cast) const { return casts.at(cast).at - (cast == 0 ? start : casts[cast - 1].at); }

    void Note(std::string_view message)
    {
        const size_t from = message.find("= ") + 2;
        const SoldierType kind = ParseEnum<SoldierType>(message.substr(from, message.find(',') - from)).value();
        Cast cast{
            kind, Time::Now(), std::nullopt,
            std::ranges::all_of(TheirOwn(kind), [](const Ref<BaseSoldier>& soldier) { return IsCasting(*soldier); })};
        const auto casters = std::ranges::find_if(
            Battle().aiTotalSoldiers, [kind](const Ref<BaseSoldier>& soldier) { return soldier->soldierType == kind; });
        if (casters != Battle().aiTotalSoldiers.end())
            for (const Ref<BaseSoldier>& soldier : Battle().pcTotalSoldiers)
                if (glm::distance(soldier->Position(), (*casters)->skillTargetPos) < 1e-3f)
                    cast.aimedAt = soldier->soldierGroupType;
        casts.push_back(cast);
    }

    std::vector<Cast> casts;
    double start = 0;
    LogListener listener{[this](LogLevel, std::string_view message) {
        if (message.starts_with("Do Decision"))
            Note(message);
    }};
};

TEST_F(Opponents, TheCampaignsRidersCastAgainAndAgainInGameTimeUntilTheBattleIsDecided)
{
    Driver& game = Start();
    EnterBattle(game, "Scouts");
    Fight();
    game.Wait(20);
    EXPECT_THAT(casts, testing::IsEmpty());
    game.Tap("backButton");
    AwaitMainScreen(game);

    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE(battle);
        casts.clear();
        EnterBattle(game, "Scouts");
        for (const float x : {-1.5f, 1.5f})
            Battle().GenerateSoldier_AI_ByBattleEnemy("B3", {x, 0, 15}, {0, 0, -1});
        Fight();
        game.WaitUntil([&] { return casts.size() == 2; }, 30);
        // The first waits for the skill's first cooldown of 3 s, and every one a further 3 to 5 s.
        EXPECT_THAT(Since(0), AllOf(Ge(5.95), Le(8.05)));
        EXPECT_THAT(Since(1), AllOf(Ge(14.95), Le(17.05)));
        // The player's archers are aimed at before the rest.
        for (const Cast& cast : casts)
            EXPECT_EQ(cast.aimedAt, SoldierGroupType::Remote);

        // Held still, as a guide may hold it.
        Time::SetScale(0);
        game.Wait(20);
        Time::SetScale(1);
        EXPECT_EQ(casts.size(), 2u);
        for (const Ref<BaseSoldier>& soldier : BattleManager::SoldierList(Battle().pcTotalSoldiers))
            soldier->onDead(true);
        game.Wait(20);
        EXPECT_EQ(casts.size(), 2u);
        game.Tap("continue_btn_lose");
        AwaitMainScreen(game);
    }
}

TEST_F(Opponents, TheArenaRivalCastsEachKindOnceOneIntervalApart)
{
    Driver& game = Start();
    GroupSerializeData rival;
    rival.hostScene = "Scene_grass_plain";
    rival.soldierDatas = {{"A1", "1.5,0,2", 10, 100, 1, 1}, {"A2", "-2,0,-1", 10, 50, 1, 1}};
    Battle().EnterPVP(rival);
    AwaitField(game);
    Fight();
    game.Wait(20);

    ASSERT_EQ(casts.size(), 2u);
    EXPECT_NE(casts[0].kind, casts[1].kind);
    const double interval = Since(0) - 3;
    EXPECT_THAT(interval, AllOf(Ge(3), Le(5.05)));
    EXPECT_NEAR(Since(1), interval, 0.05);
    // Spearmen aim at spearmen first, and archers at archers.
    for (const Cast& cast : casts)
        EXPECT_EQ(cast.aimedAt, cast.kind == SoldierType::A1 ? SoldierGroupType::Near : SoldierGroupType::Remote);
}

// The campaign's wild tribes: their riders charge at the opponent's word; every other wild kind with a skill casts it
// when told to, and the kinds without one ignore the word. Then each fight runs to its end.
TEST_F(Opponents, TheWildTribesCastTheirSkillsAndTheirFightsRunToTheEnd)
{
    Driver& game = Start();
    for (const std::string group : {"Wildwood", "Tusks"}) {
        SCOPED_TRACE(group);
        casts.clear();
        EnterBattle(game, group);
        Fight();
        if (group == "Wildwood") {
            game.WaitUntil([&] { return casts.size() == 2; }, 30);
            for (const Cast& cast : casts) {
                EXPECT_EQ(cast.kind, SoldierType::Z1_4);
                EXPECT_TRUE(cast.isCasting);
            }
        } else {
            game.Wait(8);
            EXPECT_THAT(casts, testing::IsEmpty()) << "it has no riders";
        }

        std::vector<SoldierType> kinds;
        for (const Ref<BaseSoldier>& soldier : Battle().aiTotalSoldiers)
            if (std::ranges::count(kinds, soldier->soldierType) == 0)
                kinds.push_back(soldier->soldierType);
        for (const SoldierType kind : kinds) {
            SCOPED_TRACE(NameOf(kind));
            const bool hasSkill = ConfigManager::Instance().skillConfig.GetSkillConfig(kind) != nullptr;
            Battle().AIUseSkill(kind, Battle().pcTotalSoldiers.front()->Position());
            for (const Ref<BaseSoldier>& soldier : TheirOwn(kind)) {
                EXPECT_EQ(soldier->GetSkill<BaseSkill>() != nullptr, hasSkill);
                EXPECT_EQ(IsCasting(*soldier), hasSkill);
            }
        }
        game.Wait(2);

        for (const Ref<BaseSoldier>& soldier : Battle().pcTotalSoldiers)
            soldier->soldierProperty->CurHealth = soldier->soldierProperty->Health = 30;
        for (const Ref<BaseSoldier>& soldier : Battle().aiTotalSoldiers)
            soldier->soldierProperty->CurHealth = soldier->soldierProperty->Health = 1000;
        game.WaitUntil([] { return Battle().pcTotalSoldiers.empty(); }, 90);
        LeaveBattle(game);
    }
}

} // namespace
