/*
 * Takes a running game into a fight and back to the main screen, and supplies armies to fight
 * with. Entering goes through BattleManager and then runs frames until loading has ended and the
 * formation panel's button shows; soldiers are placed directly while that panel is up, and tapping
 * its button starts the fight. The state lies in the game's singletons, so the helpers act on
 * whichever battle is current. GrowArmy comes before entering, DrawArmy and PlaceArmy after it.
 */
#include "driver/Battles.h"

#include "engine/render/Camera.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/core/LoadSceneManager.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/MilitaryData.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/online/WorldBossConfig.h"
#include "game/units/BaseSoldier.h"
#include "game/warmap/MapText.h"

namespace {

// The last wait adds half a second of stepped time, 30 frames at a target rate of 60, before the
// caller touches the panel.
void AwaitScene(Driver& game, std::string_view panel)
{
    game.WaitUntil([] { return !LoadSceneManager::Instance().IsLoading(); });
    game.WaitFor(panel);
    game.Wait(0.5);
}

} // namespace

void PrepareCampBattle(int warLevel, const std::string& area)
{
    WarData& war = WarData::Get();
    war.curWarLevel = warLevel;
    // The digest is taken from the map text of this same level, so it has to be set again whenever
    // the level changes.
    war.warConfigMD5 = MapText::Load(warLevel).Digest();
    war.isCompletedInit = true;
    war.curBattleArea = area;
    war.enemyTransDict[area] = "Scouts-1-grass";
}

void EnterBattle(Driver& game, const std::string& enemyGroup, int level)
{
    BattleManager::Instance().EnterPVE(enemyGroup, level, "grass");
    AwaitField(game);
}

void EnterBossBattle(Driver& game)
{
    BattleManager::Instance().EnterWorldBoss(*ConfigManager::Instance().GetWorldBossConfig(SoldierType::WorldBoss1),
                                             "1");
    AwaitField(game);
}

void AwaitField(Driver& game)
{
    AwaitScene(game, "beginBattle_btn");
}

void AwaitMainScreen(Driver& game)
{
    AwaitScene(game, "Bar_Develop");
}

void LeaveBattle(Driver& game)
{
    // An empty opposing list counts as a win even if the player's list is empty too; only a player
    // without soldiers facing a standing opponent goes through the losing button.
    const BattleManager& battle = BattleManager::Instance();
    if (!battle.pcTotalSoldiers.empty() && !battle.aiTotalSoldiers.empty()) {
        game.Tap("backButton");
    } else {
        const std::string_view button = battle.aiTotalSoldiers.empty() ? "claim_btn1" : "continue_btn_lose";
        game.WaitFor(button);
        game.Tap(button);
    }
    AwaitMainScreen(game);
}

void DefeatOpponent(Driver& game)
{
    for (const Ref<BaseSoldier>& soldier : BattleManager::SoldierList(BattleManager::Instance().aiTotalSoldiers))
        soldier->onDead(true);
    game.Frames(1);
}

void PlaceArmy(const std::vector<ArmyRank>& army)
{
    constexpr float spacing = 1.2f;
    float z = 3;
    for (const ArmyRank& rank : army) {
        // Centres the rank on x = 0: three soldiers stand at -1.2, 0 and 1.2, two at -0.6 and 0.6.
        // Dividing by 2.0f keeps the half that an integer division would lose.
        for (int i = 0; i < rank.count; ++i)
            BattleManager::Instance().GenerateSoldier_PC(rank.kind, {(i - (rank.count - 1) / 2.0f) * spacing, 0, z});
        z -= spacing;
    }
}

void BeginBattle(Driver& game, const std::vector<ArmyRank>& army, const std::string& enemyGroup, int level)
{
    EnterBattle(game, enemyGroup, level);
    PlaceArmy(army);
    game.Tap("beginBattle_btn");
}

const std::vector<FullBattle>& FullBattles()
{
    static const std::vector<FullBattle> battles = [] {
        struct Epoch {
            std::vector<ArmyRank> army;
            std::vector<std::string> groups;
        };
        // Each fills its epoch's population; the groups are on the plain, the pass, the forest and the river.
        const std::vector<Epoch> epochs = {
            {{{"A1", 10}, {"A2", 10}}, {"Warband", "Stumpwall", "Apeking", "Rafters"}},
            {{{"B1", 14}, {"B3", 3}, {"B2", 12}, {"B4", 2}}, {"Warlord", "Siegemaster", "Woodbows", "Bridgekeeper"}},
            {{{"C11", 12}, {"C12", 10}, {"C31", 3}, {"C21", 10}, {"C22", 8}, {"C32", 3}, {"C41", 1}, {"C42", 1}},
             {"Highking", "Gatekeep", "Tuskguard", "Rivercourt"}},
            {{{"D11", 12}, {"D12", 12}, {"D31", 4}, {"D21", 10}, {"D22", 10}, {"D32", 4}, {"D41", 2}, {"D42", 3}},
             {"Ironking", "Lastgate", "Skylord", "Emperor"}},
        };
        // The order must match that of each epoch's groups, since one index reads both: index 2 in
        // the second epoch pairs "forest" with "Woodbows".
        const std::vector<std::string> terrains = {"plain", "narrow", "forest", "river"};
        constexpr int levelsAnEpoch = 50, intoTheEpoch = 10;
        std::vector<FullBattle> all;
        // Epochs count from 1 and the vector from 0. The levels come out as 10, 60, 110 and 160.
        for (int epoch = 1; epoch <= int(epochs.size()); ++epoch)
            for (size_t terrain = 0; terrain < terrains.size(); ++terrain)
                all.push_back({epoch, terrains[terrain], epochs[epoch - 1].groups[terrain], epochs[epoch - 1].army,
                               (epoch - 1) * levelsAnEpoch + intoTheEpoch});
        return all;
    }();
    return battles;
}

void GrowArmy(const FullBattle& battle)
{
    PlayerData::Get().epoch = battle.epoch;
    MilitaryData& military = MilitaryData::Get();
    for (auto& [type, epoch] : military.soldierTypeEpochDict)
        epoch = battle.epoch;
    for (const ArmyRank& rank : battle.army)
        military.soldierLevelDict[rank.kind] = battle.level;
}

// Works in two passes, because the squeeze in depth is known only once every soldier has a line.
void DrawArmy(const std::vector<ArmyRank>& army)
{
    BattleManager& battle = BattleManager::Instance();
    const auto [near, far] = battle.GameSceneRoot()->placeCorners;
    // Each line is drawn across the ground, one kind after another, and the lines share its depth. The strip shows the
    // least of the ground across at its near edge.
    const float middle = battle.BattleMainCamera()->GetNode().Position().x, across = 2 * (middle - near.x);
    struct Line {
        std::vector<std::pair<std::string, float>> soldiers;
        float width = 0, space = 0;
    };
    std::vector<Line> lines(1);
    for (const ArmyRank& rank : army) {
        const float space =
            ConfigManager::Instance().battleConfig.GetSoldierPlaceSpace(Utils::SoldierId2SoldierType(rank.kind));
        for (int i = 0; i < rank.count; ++i) {
            // With 10 across and a space of 1.5, six soldiers take 9 and the seventh starts a new
            // line. A kind wider than the ground gets a line for each soldier; a first line left
            // empty this way has no depth and draws nothing.
            if (lines.back().width + space > across)
                lines.emplace_back();
            Line& line = lines.back();
            line.soldiers.emplace_back(rank.kind, line.width + space / 2);
            line.width += space;
            // A line mixing kinds is as deep as its most spacious kind needs.
            line.space = std::max(line.space, space);
        }
    }
    float depth = 0;
    for (const Line& line : lines)
        depth += line.space;
    const float squeeze = std::min(1.0f, (far.z - near.z) / depth);
    float z = far.z;
    for (const Line& line : lines) {
        z -= line.space * squeeze / 2;
        for (const auto& [kind, along] : line.soldiers)
            battle.GenerateSoldier_PC(kind, {middle - line.width / 2 + along, 0, z});
        z -= line.space * squeeze / 2;
    }
}

bool IsNearTheEnd()
{
    BattleManager& battle = BattleManager::Instance();
    for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI}) {
        const auto& fielded = battle.GroupOf(camp).soldiers;
        const auto standing = std::ranges::count_if(
            fielded, [](const Ref<BaseSoldier>& soldier) { return soldier && !soldier->isDead(); });
        // Of 20 fielded, 5 standing is near the end and 6 is not. A camp with nothing fielded
        // gives 0 <= 0, so this is also true before any soldiers are placed.
        if (standing * 4 <= std::ssize(fielded))
            return true;
    }
    return false;
}
