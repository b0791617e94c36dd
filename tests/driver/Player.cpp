#include "driver/Player.h"

#include "driver/Battles.h"
#include "driver/Guides.h"
#include "engine/platform/Clock.h"
#include "game/battle/BattleManager.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuidePanel.h"
#include "game/military/FormationManager.h"
#include "game/military/panels/UI_Military.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/MapText.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Food.h"

#include <deque>

namespace {

bool DrawingAsked()
{
    const Ref<Node> formation = Node::FindActive("UI_BattleFormation_New");
    const Ref<Node> strip = formation ? formation->FindBelow("Mask1") : nullptr;
    return GuideAsksToSlide() && strip && strip->IsActive();
}

bool Asks()
{
    return GuideAsks() || GuideOpensHole() || DrawingAsked();
}

WarManager& War()
{
    return WarManager::Instance();
}

AreaKey Here()
{
    return *AreaKey::Parse(WarData::Get().curArea);
}

// Rises with every level trained and every evolution.
int ArmyStrength()
{
    int strength = PlayerData::Get().armsUpgradeCount;
    for (const auto& [type, epoch] : MilitaryData::Get().soldierTypeEpochDict)
        strength += 1000 * epoch;
    return strength;
}

// The military type whose levels the military screen shows.
int TypeOnShow()
{
    const Ref<UI_Military> screen = UIMgr::Find<UI_Military>();
    return screen && screen->GetNode().IsActive() ? screen->CurSelectSoldierType : 0;
}

bool InBattleScene()
{
    return BattleManager::Instance().CurBattleMode != BattleMode::NOT_IN_BATTLE;
}

} // namespace

std::vector<AreaKey> RouteOnTheMap(AreaKey to)
{
    const AreaGrid grid(*War().CurrentMap(), War().GetWarConfig());
    const auto free = [&](AreaKey area) {
        return area == to || (grid.IsPassable(area) && War().GetObjectType(area.row, area.column) == ObjectType::Null);
    };
    std::map<AreaKey, AreaKey> cameFrom;
    std::deque<AreaKey> waiting{Here()};
    cameFrom[Here()] = Here();
    while (!waiting.empty() && !cameFrom.contains(to)) {
        const AreaKey area = waiting.front();
        waiting.pop_front();
        for (const AreaKey next : NeighboursOf(area))
            if (free(next) && cameFrom.emplace(next, area).second)
                waiting.push_back(next);
    }
    std::vector<AreaKey> route;
    for (AreaKey area = to; cameFrom.contains(to) && area != Here(); area = cameFrom.at(area))
        route.insert(route.begin(), area);
    return route;
}

void Player::PassComic()
{
    game.Wait(0.5);
    while (Shows("UI_ComicsPlay")) {
        game.Wait(1.1);
        if (Shows("clickMask"))
            game.Tap("clickMask");
    }
}

bool Player::FollowGuide()
{
    if (!OpenGuide())
        return false;
    game.Wait(0.6);
    game.WaitUntil([] { return Asks() || !OpenGuide(); }, 40);
    if (!OpenGuide())
        return true;
    if (DrawingAsked()) {
        for (int line = 0; line < 30 && DrawingAsked(); ++line) {
            SlideWithTheFinger(game, float(line % 3 - 1) * 50);
            game.Wait(0.3);
        }
        return true;
    }
    const std::string pressed = FollowGuideOrHole(game);
    // A guide's press on a row or on research buys it.
    if (pressed.find("btnUpgrade") != pressed.npos || pressed.find("btnIntensify") != pressed.npos)
        Bought();
    // The arena's guide points at the name's field, and waits for a name and its confirmation.
    if (pressed.ends_with("tvName")) {
        game.Type(fmt::format("Hopper{}", game.options.seed));
        game.Wait(0.3);
        TapIfPressable("UI_Guide10/btnConfirm", 1);
    }
    return true;
}

bool Player::Due(std::string_view move, double seconds)
{
    const double now = Clock::Seconds();
    const auto found = lastTried.find(move);
    if (found != lastTried.end() && now - found->second < seconds)
        return false;
    lastTried[std::string(move)] = now;
    return true;
}

bool Player::TakeAdvert()
{
    for (double waited = 0; waited < 1 && !Shows("UI_Advert"); waited += 0.1)
        game.Wait(0.1);
    if (!Shows("UI_Advert"))
        return false;
    game.WatchAdvert();
    ++adverts;
    return true;
}

bool Player::TapIfPressable(std::string_view target, double thenWait, bool reveal)
{
    if (!IsPressable(target))
        return false;
    if (reveal)
        game.Reveal(target);
    game.Tap(target);
    game.Wait(thenWait);
    return true;
}

void Player::ShowDevelop()
{
    // A panel over the main screen is left by its way out.
    constexpr std::string_view ways[] = {"close_btn", "Back", "btnClose", "btnBack", "quit_btn"};
    for (int panels = 0; panels < 4 && !OpenGuide() && !IsPressable("Bar_Develop"); ++panels) {
        const std::string top = TopPanel();
        const auto left =
            std::ranges::find_if(ways, [&](std::string_view way) { return IsPressable(top + "/" + std::string(way)); });
        if (top.empty() || left == std::end(ways))
            break;
        TapIfPressable(top + "/" + std::string(*left), 1);
    }
    if (!Shows("ObjectItem"))
        TapIfPressable("Bar_Develop");
}

bool Player::Timed(std::string_view move, bool (Player::*make)())
{
    const double began = Clock::Seconds();
    const bool made = (this->*make)();
    const double spent = Clock::Seconds() - began;
    if (const auto found = timeSpent.find(move); found != timeSpent.end())
        found->second += spent;
    else
        timeSpent.emplace(move, spent);
    return made;
}

bool Player::Act()
{
    // The offline income can open over a guide, and is taken first.
    if (Shows("UI_Offline") && Timed("popups", &Player::AnswerPopups))
        return true;
    // A second press on a dealt card shows its details, over the giants' guide too.
    if (TapIfPressable("UI_CardDetail/close_btn"))
        return true;
    if (Timed("guides", &Player::FollowGuide))
        return true;
    if (Timed("battles", &Player::PlayOutBattle) || Timed("popups", &Player::AnswerPopups))
        return true;
    // The chores of the visit, in this order, each tried again only after its seconds of play.
    struct Chore {
        std::string_view due;
        double every;
        std::string_view kind;
        bool (Player::*make)();
    };
    static constexpr Chore chores[] = {
        {"epoch", 60, "epochs", &Player::EnterEpoch},
        {"revolution", 30, "revolutions", &Player::Revolve},
        {"double", 120, "double income", &Player::DoubleIncome},
        {"research", 20, "research", &Player::Research},
        {"troops", 90, "troops", &Player::TrainTroops},
        {"miracles", 60, "miracles", &Player::TakeMiracles},
        {"war", 20, "war", &Player::GoToWar},
    };
    for (const Chore& chore : chores)
        if (Due(chore.due, chore.every) && Timed(chore.kind, chore.make))
            return true;
    // Once a visit each, from the main screen: the offline income can still come up over it as a visit begins.
    if (IsPressable("Bar_World") && !Shows("UI_Offline") && Due("arena", 3 * 3600) &&
        Timed("arena", &Player::FightInArena))
        return true;
    if (IsPressable("Bar_World") && !Shows("UI_Offline") && Due("boss", 3 * 3600) &&
        Timed("boss", &Player::FightTheBoss))
        return true;
    if (Timed("industries", &Player::BuyIndustry))
        return true;
    Timed("idle", &Player::Idle);
    return false;
}

void Player::Bought()
{
    ++purchases;
    purchasedAt.push_back(Clock::Seconds());
}

bool Player::Idle()
{
    game.Wait(1);
    return false;
}

bool Player::AnswerPopups()
{
    if (Shows("UI_Advert/whenEnded/btnCollect") || Shows("UI_Advert"))
        return TakeAdvert();
    if (Shows("next_go")) {
        game.Tap("UI_Plot");
        return true;
    }
    if (Shows("UI_Offline")) {
        // Doubled by an advert while one is on offer.
        if (!TapIfPressable("BtnDoubleGet", 0.2) || !TakeAdvert())
            TapIfPressable("BtnPowerGet", 0.2);
        game.Wait(1.5);
        return true;
    }
    // The arena's season reward is claimed before its panel lets the player go.
    for (const char* button :
         {"PassLevelPopups/confirm_btn", "UI_RevolutionSuccess/Back", "epochEvolvePage/confirm_btn",
          "UI_LuckyPopups/confirm_btn", "UI_ArenaReward/btnPullDown"})
        if (TapIfPressable(button, 1.5)) {
            game.WaitUntil([] { return !Shows("UI_ArenaReward"); }, 10);
            return true;
        }
    return false;
}

bool Player::PlayOutBattle()
{
    if (!InBattleScene())
        return false;
    const double began = Clock::Seconds();
    const BattleManager& battle = BattleManager::Instance();
    if (!battle.InBattle && Shows("beginBattle_btn")) {
        DrawArmy();
        game.Tap("beginBattle_btn");
        game.Wait(1);
    }
    game.WaitUntil([&] { return battle.pcTotalSoldiers.empty() || battle.aiTotalSoldiers.empty(); }, 600);
    const bool won = battle.aiTotalSoldiers.empty();
    ++(won ? battlesWon : battlesLost);
    // Each kind of battle ends on its own result.
    constexpr std::string_view ways[] = {"claim_btn1", "continue_btn_lose", "UI_ArenaResult/back_btn_win",
                                         "UI_ArenaResult/back_btn_lose", "btnClamp"};
    game.WaitUntil([&] { return std::ranges::any_of(ways, IsPressable); }, 60);
    game.Wait(1);
    for (const std::string_view way : ways)
        if (IsPressable(way)) {
            game.Tap(way);
            // A win's reward is doubled by an advert where one is on offer.
            TakeAdvert();
            break;
        }
    game.WaitUntil([] { return !InBattleScene(); }, 60);
    game.Wait(1);
    battleSpans.emplace_back(began, Clock::Seconds());
    return true;
}

bool Player::OpenWorld(std::string_view button)
{
    if (!TapIfPressable("Bar_World", 1, false))
        return false;
    if (!TapIfPressable(button, 1))
        return ShowDevelop(), false;
    if (Shows("UI_Name/tvName")) {
        GiveName();
        game.Tap("UI_Name/btnConfirm");
        game.Wait(1);
    }
    return true;
}

void Player::GiveName()
{
    game.Tap("UI_Name/tvName");
    game.Type(fmt::format("Hopper{}", game.options.seed));
    game.Wait(0.3);
}

bool Player::FightInArena()
{
    if (!OpenWorld("btnArena"))
        return false;
    game.Wait(1);
    AnswerPopups();
    bool fought = false;
    if (TapIfPressable("BtnChallenge", 1)) {
        game.WaitUntil([] { return Shows("UI_ArenaChallenge/btnBattle") || !Shows("UI_ArenaChallenge"); }, 20);
        if (TapIfPressable("UI_ArenaChallenge/btnBattle[0]", 1) && InBattleScene()) {
            AwaitField(game);
            fought = PlayOutBattle();
            ++arenaFights;
            game.WaitUntil([] { return Shows("UI_Arena/quit_btn") || Shows("Bar_Develop"); }, 60);
        } else {
            TapIfPressable("UI_ArenaChallenge/btnClose");
        }
    }
    TapIfPressable("UI_Arena/quit_btn", 1);
    ShowDevelop();
    return fought;
}

bool Player::FightTheBoss()
{
    if (!OpenWorld("Boss"))
        return false;
    bool fought = false;
    if (TapIfPressable("btnChallenge", 1) && InBattleScene()) {
        AwaitField(game);
        fought = PlayOutBattle();
        ++bossFights;
    } else {
        TapIfPressable("btnCollect", 1);
    }
    TapIfPressable("btnBack", 1);
    ShowDevelop();
    return fought;
}

void Player::DrawArmy()
{
    // The last army again, unless it lost.
    if (drawnTurn == formationTurn && TapIfPressable("UseLast")) {
        if (Shows("UseLastMask"))
            return;
    }
    drawnTurn = formationTurn;
    const Vec2 middle = PointOf("ui_drawline");
    const FormationManager& counts = FormationManager::Instance();
    std::vector<std::string> kinds;
    for (int kind = 0; kind < 4; ++kind)
        if (const std::string button = fmt::format("soldierItem_btn[{}]", kind); IsPressable(button))
            kinds.push_back(button);
    // Front ranks of one kind, then the others behind, the kinds turning after each loss, until the army is full or
    // nothing more stands.
    int idle = 0;
    for (int line = 0; line < 16 && idle < 2; ++line) {
        if (!kinds.empty()) {
            game.Tap(kinds[(line * kinds.size() / 16 + size_t(formationTurn)) % kinds.size()]);
            game.Wait(0.3);
        }
        const int before = counts.CurPopulation;
        const float y = middle.y - 120 + float(line % 8) * 34;
        game.Drag({{70, y}, {680, y}});
        game.Wait(0.3);
        idle = counts.CurPopulation == before ? idle + 1 : 0;
    }
}

bool Player::Revolve()
{
    GameManager& economy = GameManager::Instance();
    if (!economy.IsRevolutionEarned() || !IsPressable("Bar_Research"))
        return false;
    game.Tap("Bar_Research");
    game.Wait(0.5);
    TapIfPressable("BarRevolution");
    if (economy.IsRevolutionCoolingDown()) {
        if (!TapIfPressable("BtnJumpOver"))
            return ShowDevelop(), false;
        TakeAdvert();
        game.Wait(1);
    }
    if (!TapIfPressable("BtnPractice", 0.6))
        return ShowDevelop(), false;
    if (TapIfPressable("superRevolution_btn", 0.2))
        TakeAdvert();
    else
        TapIfPressable("revolution_btn");
    game.WaitUntil([] { return Shows("Sure") || Shows("UI_RevolutionSuccess/Back"); }, 30);
    game.Wait(0.5);
    if (!TapIfPressable("Sure", 1))
        TapIfPressable("UI_RevolutionSuccess/Back", 1);
    ShowDevelop();
    return true;
}

bool Player::Research()
{
    if (!TapIfPressable("Bar_Research", 0.5, false))
        return false;
    TapIfPressable("BarIntensify");
    bool bought = false;
    for (int more = 0; more < 20 && TapIfPressable("btnIntensify[0]", 0.8); ++more) {
        bought = true;
        Bought();
    }
    ShowDevelop();
    return bought;
}

bool Player::TrainTroops()
{
    if (!TapIfPressable("Bar_Military", 0.6, false))
        return false;
    // By turns, a level to each type that can be trained, while the iron lasts.
    bool trained = false;
    for (bool more = true; more;) {
        more = false;
        for (int type = 1; type <= 4; ++type) {
            // The type on show has its tab pressed in already: the screen opens on the infantry.
            const std::string tab = fmt::format("type{}_btn", type);
            if (!TapIfPressable(tab, 0.3) && !(Shows(tab) && TypeOnShow() == type))
                continue;
            if (Shows("UI_Popups"))
                game.Wait(2);
            // A type at its epoch's highest level evolves into the next epoch's kind.
            if (const int before = ArmyStrength(); TapIfPressable("evolve_btn", 0.5)) {
                TapIfPressable("soldierEvolvePage/confirm_btn", 1);
                TapIfPressable("soldierEvolvePage/btnClose", 0.5);
                if (ArmyStrength() == before)
                    continue;
                more = trained = true;
                Bought();
            }
            // At its epoch's highest level the button still takes a press, and says so.
            const int levels = ArmyStrength();
            if (TapIfPressable("upgrade_btn", 0.2) && ArmyStrength() > levels) {
                more = trained = true;
                Bought();
            }
        }
    }
    ShowDevelop();
    return trained;
}

bool Player::TakeMiracles()
{
    // A miracle found on the map or by a feat waits on the World tab, which says so by its red point.
    if (!Shows("Bar_World/RedPoint_img") || !OpenWorld("btnMiracle"))
        return false;
    // Found miracles head the list, each with its button to activate it.
    int activated = 0;
    for (; activated < 30 && TapIfPressable("EquipmentItem/GoThrough", 0.5); ++activated) {
    }
    ShowDevelop();
    return activated > 0;
}

bool Player::EnterEpoch()
{
    if (!TapIfPressable("curEpoch_btn", 0.5, false))
        return false;
    if (!TapIfPressable("enterNewEpoch_btn", 1)) {
        ShowDevelop();
        return false;
    }
    TapIfPressable("confirm_btn", 1);
    return true;
}

bool Player::DoubleIncome()
{
    if (!TapIfPressable("btnDoubleBenefit"))
        return false;
    const bool watched = TapIfPressable("btnGetDouble", 0.2);
    if (watched)
        TakeAdvert();
    game.Wait(0.5);
    TapIfPressable("UI_DoubleBenefit/Back");
    return watched;
}

bool Player::GoToWar()
{
    if (!TapIfPressable("Bar_War", 0, false))
        return false;
    game.WaitUntil([] { return War().IsBuilt(); });
    game.Wait(0.6);
    if (Shows("infoFrame_btn"))
        game.Tap("infoFrame_btn");
    game.Wait(0.8);
    // The nearest object by open ground first; failing that, one that the avatar's own search may find.
    const MapText* map = War().CurrentMap();
    const AreaGrid grid(*map, War().GetWarConfig());
    std::vector<std::pair<size_t, AreaKey>> targets;
    for (const MapArea& area : map->areas) {
        const AreaKey key{area.row, area.column};
        const ObjectType type = War().GetObjectType(area.row, area.column);
        if (type == ObjectType::Null)
            continue;
        // A ripe carrot is harvested after an advert; one still growing would only offer its watering for diamonds.
        if (const Ref<UI_Food> carrot = War().GetCurAreaFood(area.row, area.column);
            type == ObjectType::Food && !(carrot && carrot->IsGrowup))
            continue;
        // A camp lost to waits for a stronger army, or for the next day, when giants and another formation may
        // carry it.
        if (const auto lost = beatenAt.find(key); lost != beatenAt.end() && lost->second.strength >= ArmyStrength() &&
                                                  Clock::Seconds() - lost->second.at < 20 * 3600)
            continue;
        const std::vector<AreaKey> route = RouteOnTheMap(key);
        if (!route.empty())
            targets.emplace_back(route.size(), key);
        else if (const std::vector<AreaKey> path = grid.FindPath(Here(), key); !path.empty())
            targets.emplace_back(100 + path.size(), key);
    }
    std::ranges::sort(targets);
    AreaKey target;
    for (const auto& [length, key] : targets) {
        const AreaKey from = Here();
        if (length < 100) {
            for (const AreaKey step : RouteOnTheMap(key))
                WalkTo(step);
        } else {
            WalkTo(key);
        }
        if (Here() != from || InBattleScene()) {
            target = Here() == from ? key : Here();
            break;
        }
    }
    if (target == AreaKey{}) {
        ShowDevelop();
        return false;
    }
    if (InBattleScene()) {
        const int won = battlesWon;
        PlayOutBattle();
        if (battlesWon == won) {
            beatenAt[target] = {ArmyStrength(), Clock::Seconds()};
            ++formationTurn;
        }
    } else {
        AnswerWarPopup();
        game.WaitUntil([] { return War().CanSelect; });
        game.Wait(2.5);
        AnswerPopups();
    }
    ShowDevelop();
    return true;
}

namespace {

// The war map's popups, the advert's button first where there is one.
constexpr std::string_view warButtons[] = {"DiamondMinePopups/doubleClaim_btn",
                                           "DiamondMinePopups/claim_btn",
                                           "IronMinePopups/claim_btn",
                                           "FoodTimePopups/claim_btn",
                                           "FoodDoublePopups/confirm_btn",
                                           "MiraclePopups/confirm_btn",
                                           "FoodPopups/confirm_btn",
                                           "FoodPourPopups/close_btn",
                                           "PassLevelPopups/confirm_btn"};

bool WarAsks()
{
    return std::ranges::any_of(warButtons, IsPressable);
}

} // namespace

bool Player::AnswerWarPopup()
{
    for (double waited = 0; waited < 3 && !WarAsks() && !InBattleScene(); waited += 0.1)
        game.Wait(0.1);
    for (const std::string_view button : warButtons)
        if (TapIfPressable(button, 0.2)) {
            // A doubled mine, a harvest and some villages come after an advert.
            TakeAdvert();
            game.WaitUntil([] { return War().CanSelect || InBattleScene() || Shows("UI_Advert"); }, 60);
            TakeAdvert();
            game.Wait(1.5);
            return true;
        }
    return false;
}

void Player::WalkTo(AreaKey area)
{
    const std::string target = fmt::format("map_content/{}/ClickArea", area.ToString());
    game.Reveal(target);
    game.Tap(target);
    game.Wait(0.2);
    game.WaitUntil([] { return War().CanSelect || InBattleScene() || WarAsks() || Shows("UI_Advert"); }, 60);
    TakeAdvert();
    game.Wait(0.6);
    if (!InBattleScene() && WarAsks())
        AnswerWarPopup();
}

bool Player::BuyIndustry()
{
    ShowDevelop();
    // Once the guide has shown the modes, levels are bought as many at a time as can be paid for.
    if (PlayerData::Get().UpgradeMode != UpgradeMode::Single && PlayerData::Get().UpgradeMode != UpgradeMode::Max &&
        TapIfPressable("btnUpgradeMode", 0.2))
        return true;
    // A new industry first, then the row of the lowest level, as the levels shown on the list say. The list scrolls:
    // a row below the screen is scrolled to before it is looked at.
    const std::vector<int>& levels = PlayerData::Get().objectLevel;
    std::vector<std::pair<int, int>> rows;
    for (int row = 0; row < int(FindAll("ObjectItem/btnUpgrade").size()); ++row)
        rows.emplace_back(row < int(levels.size()) ? levels[row] : 0, -row);
    std::ranges::sort(rows);
    for (const auto& [level, negative] : rows) {
        const std::string button = fmt::format("ObjectItem[{}]/btnUpgrade", -negative);
        if (!IsPressable(button))
            game.Reveal(button);
        if (IsPressable(button)) {
            game.Tap(button);
            game.Wait(0.8);
            Bought();
            return true;
        }
    }
    return false;
}
