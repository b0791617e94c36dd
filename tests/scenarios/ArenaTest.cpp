#include "game/online/Arena.h"
#include "CannedArena.h"
#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "engine/base/JsonMap.h"
#include "engine/base/Strings.h"
#include "engine/platform/HttpClient.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Particles.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/cards/CardEffectManager.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/EnumExtension.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/LocalizationManager.h"
#include "game/core/Scripts.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/online/panels/UI_Name.h"
#include "game/progression/ClueType.h"
#include "game/ui/UIMgr.h"
#include "protocol/ArenaRecords.h"
#include "protocol/ServerNames.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Request.h"
#include "support/LoopbackServer.h"
#include "support/OlderServerFile.h"
#include "support/UnreadableAnswers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fmt/format.h>
#include <future>
#include <mutex>

namespace {

// Gives the player the first giant whose effect is of `type`.
void GainGiantWith(EffectType type)
{
    CardManager& cards = CardManager::Instance();
    const auto giant = std::ranges::find_if(cards.giantDict, [&cards, type](const auto& entry) {
        return cards.effectDict.at(entry.second.effectId).effectType == type;
    });
    ASSERT_NE(giant, cards.giantDict.end());
    cards.GainCard(giant->first, false, "test");
}

// Players of one arena on the real server, each in a game of their own, on a clock that the test turns.
class ArenaPlay : public Scenario {
protected:
    // The server reads its rules from the game's content, so the first game starts before it.
    Driver& StartFirst()
    {
        Start(ReachTheArena);
        server.emplace(ServerOptions{.database = serverData.Path() / "server.db",
                                     .robotTools = robotTools,
                                     .rules = ServerRules::Load(),
                                     .clock = [this] { return serverNow.load(); },
                                     .utcOffset = 0,
                                     .threads = 2});
        GameSettings::Get().serverUrl = server->Url();
        options.server = server->Url();
        return *driver;
    }
    // A second player on another device.
    Driver& StartAnother(const TempFolder& folder)
    {
        if (driver) {
            EXPECT_THAT(driver->log.TakeErrors(), testing::IsEmpty());
            driver.reset();
        }
        options.data = folder.Path();
        driver.emplace(options).Prepare(ReachTheArena);
        return *driver;
    }

    // A player with an account on the canned server.
    Driver& StartCanned(const CannedArena& canned)
    {
        options.server = canned.Url();
        StartAnother(data);
        ArenaData::Get().arenaUserId = canned.playerId;
        return *driver;
    }

    static void ReachTheArena() { WarData::Get().curWarLevel = Config::Get().unlockArenaCondition; }
    void OpenArena()
    {
        driver->WaitFor("Bar_World");
        driver->Tap("Bar_World");
        driver->WaitFor("btnArena");
        driver->Wait(1);
        driver->Tap("btnArena");
    }
    void EnterName(const std::string& name)
    {
        driver->WaitFor("UI_Name/tvName");
        driver->Tap("UI_Name/tvName");
        driver->Type(name);
        driver->Tap("UI_Name/btnConfirm");
    }
    // The rows of the ranking, once it is in.
    std::vector<Node*> AwaitRanking()
    {
        driver->WaitUntil([] { return !FindAll("RankGroup/Name").empty(); });
        return FindAll("RankGroup/Name");
    }
    // The row of that name in the ranking, as a target.
    std::string RowOf(const std::string& name)
    {
        const std::vector<Node*> rows = AwaitRanking();
        for (size_t i = 0; i < rows.size(); ++i)
            if (TextOf("RankGroup/Name[" + std::to_string(i) + "]") == name)
                return "RankGroup/ArenaRankItemNoButton[" + std::to_string(i) + "]";
        ADD_FAILURE() << name << " is not ranked";
        return "RankGroup";
    }
    // Fights from the battle's formation panel and wins, and collects what the result shows.
    void WinTheBattle(const std::vector<ArmyRank>& army)
    {
        AwaitField(*driver);
        PlaceArmy(army);
        driver->Tap("beginBattle_btn");
        DefeatOpponent(*driver);
        // The battle screen throws its confetti as the arena's result opens.
        driver->WaitFor("UI_ArenaResult", 10);
        driver->Wait(0.2);
        int thrown = 0;
        for (const Ref<Particles>& part : RequireActive("result/win_ps").GetAllInChildren<Particles>())
            thrown += part->Count();
        EXPECT_GT(thrown, 0);
        CollectTheWin();
    }
    void CollectTheWin()
    {
        driver->WaitUntil([] { return IsPressable("UI_ArenaResult/back_btn_win"); }, 60);
        driver->Wait(1);
        driver->Tap("UI_ArenaResult/back_btn_win");
        driver->WaitFor("UI_Arena/quit_btn", 60);
        AwaitRanking();
    }
    std::string Toast()
    {
        driver->WaitUntil([] { return Shows("Tip"); }, 20);
        return TextOf("Tip");
    }

    // The names of the rows of the open list.
    static std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        for (Node* row : FindAll("UI_ArenaChallenge/Name"))
            names.push_back(row->Get<Text>()->PlainText());
        return names;
    }
    // Drags the open list up until its end shows.
    void ScrollToTheEnd()
    {
        const ScrollView& scroll = *FindAll("UI_ArenaChallenge/scroll").front()->Get<ScrollView>();
        for (int drag = 0; drag < 20 && scroll.NormalizedPosition().y > 0; ++drag)
            driver->Drag({{375, 1000}, {375, 300}});
    }

    TempFolder serverData;
    bool robotTools = false;
    std::atomic<int64_t> serverNow = 1'800'000'000;
    std::optional<GameServer> server;
};

const std::vector<ArmyRank> army = {{"C11", 6}, {"C12", 4}};

TEST_F(ArenaPlay, ANewPlayerRegistersFightsWinsAndRisesAndASecondMeetsTheFirstsArmy)
{
    Driver& game = StartFirst();
    OpenArena();
    game.Tap("UI_Name/btnConfirm");
    EXPECT_EQ(Toast(), Word("昵称不能为空"));
    EnterName("Hopper");
    const size_t arenaSize = AwaitRanking().size();
    EXPECT_GT(arenaSize, 10u);
    EXPECT_FALSE(Shows("UI_Name"));
    const ArenaData& arena = ArenaData::Get();
    EXPECT_EQ(arena.arenaUserName, "Hopper");
    EXPECT_FALSE(arena.arenaUserId.empty());
    const int tickets = std::stoi(TextOf("UI_Arena/tvTicket"));
    const int rank = std::stoi(TextOf(RowOf("Hopper") + "/Rank"));
    const int score = std::stoi(TextOf("UI_Arena/RankItem/Score"));
    EXPECT_FALSE(Shows("UI_Arena/RankItem/btnBattle"));

    game.Tap("BtnChallenge");
    game.WaitFor("UI_ArenaChallenge/scroll");
    const std::vector<Node*> rivals = FindAll("UI_ArenaChallenge/btnBattle");
    ASSERT_FALSE(rivals.empty());
    EXPECT_LE(rivals.size(), 7u);
    game.Tap(PathOf(*rivals.front()));
    WinTheBattle(army);

    EXPECT_EQ(std::stoi(TextOf("UI_Arena/tvTicket")), tickets - 1);
    EXPECT_GT(std::stoi(TextOf("UI_Arena/RankItem/Score")), score);
    EXPECT_LE(std::stoi(TextOf(RowOf("Hopper") + "/Rank")), rank);
    EXPECT_EQ(arena.curEnemyId, "");

    // The history lists the battle once, however quickly it is refreshed.
    game.Tap("BtnNotes");
    game.WaitFor("UI_ArenaChallenge/Name");
    game.Tap("btnRefresh");
    game.Tap("btnRefresh");
    game.Wait(2);
    EXPECT_EQ(FindAll("UI_ArenaChallenge/Name").size(), 1u);
    EXPECT_FALSE(Shows("UI_ArenaChallenge/btnBattle"));
    game.Tap("UI_ArenaChallenge/btnClose");

    // The battle uploaded the army that won it, and another player fights that army.
    TempFolder secondDevice;
    StartAnother(secondDevice);
    // A name brought from the world boss that the arena refuses does not lock the arena.
    PlayerData::Get().userName = "Hopper";
    OpenArena();
    EXPECT_EQ(Toast(), Word("昵称已存在"));
    EnterName("Bunny");
    EXPECT_EQ(AwaitRanking().size(), arenaSize + 1);
    driver->Reveal(RowOf("Hopper") + "/btnBattle");
    driver->Tap(RowOf("Hopper") + "/btnBattle");
    AwaitField(*driver);
    const GroupSerializeData& rival = BattleManager::Instance().CurPVPEnemyData;
    EXPECT_EQ(rival.soldierDatas.size(), 10u);
    EXPECT_EQ(rival.soldierDatas.front().soliderID, "C11");
}

TEST_F(ArenaPlay, EachPlayerReadsTheRobotsInTheirOwnLanguageAndOthersAsTheyTypedAlsoFromAnOlderFile)
{
    StartFirst();
    const ServerRules rules = ServerRules::Load();
    // Each robot in the language of the game, and a typed name as it is.
    const auto expectNames = [&](Language language, const std::string& own, const std::string& other) {
        std::set<std::string> robots;
        for (const std::string& id : rules.robots.names)
            robots.insert(Word(ServerNames::Robot(id)));
        ASSERT_EQ(robots.size(), rules.robots.names.size()) << NameOf(language);
        bool sawOther = other.empty();
        for (Node* row : AwaitRanking()) {
            const std::string name = row->Get<Text>()->PlainText();
            SCOPED_TRACE(NameOf(language) + ": " + name);
            const bool typed = name == own || name == other;
            sawOther = sawOther || name == other;
            EXPECT_TRUE(typed || robots.contains(name));
            // Only a typed name is left out of the checks of the screen's language.
            EXPECT_EQ(row->tag == "Unlocalised", typed);
        }
        EXPECT_TRUE(sawOther);
    };

    LocalizationManager::Instance().TransLanguage(Language::ZH_HK);
    OpenArena();
    EnterName("跳跳");
    expectNames(Language::ZH_HK, "跳跳", "");

    // The server's file from before robots were named by their ids still shows them in each language.
    EXPECT_THAT(driver->log.TakeErrors(), testing::IsEmpty());
    driver.reset();
    server.reset();
    {
        Database db(serverData.Path() / "server.db");
        db.Run("UPDATE members SET name = substr(name, 7) WHERE robot = 1");
        MakeOlder(db, 1);
    }
    server.emplace(ServerOptions{.database = serverData.Path() / "server.db",
                                 .rules = rules,
                                 .clock = [this] { return serverNow.load(); },
                                 .utcOffset = 0,
                                 .threads = 2});
    options.server = server->Url();
    TempFolder secondDevice;
    StartAnother(secondDevice);
    OpenArena();
    EnterName("Bunny");
    expectNames(Language::EN, "Bunny", "跳跳");
}

TEST_F(ArenaPlay, APlayerWhomTheServerLostReadsInEachPlayersOwnLanguage)
{
    StartFirst();
    LocalizationManager::Instance().TransLanguage(Language::ZH_HK);
    OpenArena();
    EnterName("跳跳");
    AwaitRanking();

    // On another device, in English, a player whose account the server lost comes back under a name that it made.
    TempFolder secondDevice;
    StartAnother(secondDevice);
    const std::string lost(32, 'a');
    ArenaData::Get().arenaUserId = lost;
    OpenArena();
    AwaitRanking();
    const std::string made = [&] {
        Database db(serverData.Path() / "server.db");
        Database::Rows row = db.Query("SELECT name FROM members WHERE id = ?", {std::string_view(lost)});
        return row.Next() ? row.Text(0) : std::string();
    }();
    ASSERT_TRUE(ServerNames::IsRabbit(made)) << made;
    const std::string code(ServerNames::RabbitCode(made));
    // The row of the name in each game: in that game's words, with the same code, and checked as the game's own text.
    const auto expectShown = [&](Language language) {
        SCOPED_TRACE(NameOf(language));
        const std::string shown = Word("Name.Rabbit", code);
        EXPECT_TRUE(Contains(shown, code));
        EXPECT_EQ(LatinWord(shown).has_value(), language == Language::EN) << shown;
        int rows = 0;
        for (Node* row : AwaitRanking())
            if (row->Get<Text>()->PlainText() == shown) {
                ++rows;
                EXPECT_NE(row->tag, "Unlocalised");
            }
        EXPECT_EQ(rows, 1);
    };
    expectShown(Language::EN);

    StartAnother(data);
    ASSERT_EQ(LocalizationManager::Instance().CurrentLanguage(), Language::ZH_HK);
    OpenArena();
    expectShown(Language::ZH_HK);
    // A name that only looks like a made one is shown as its player typed it.
    for (const char* typed : {"Rabbit 1a2b3c4d", "Rabbit.Jack", "Rabbit.1234567"})
        EXPECT_EQ(Arena::ShownName(typed), typed);
}

TEST_F(ArenaPlay, ASeasonsRewardIsClaimedOnceAndTheStoreDeliversWhatTheServerCharged)
{
    Driver& game = StartFirst();
    OpenArena();
    EnterName("Hopper");
    AwaitRanking();
    // Winning at the top of the arena.
    for (int wins = 0; wins < 3; ++wins) {
        game.Tap("BtnChallenge");
        game.WaitFor("UI_ArenaChallenge/btnBattle");
        game.Tap("UI_ArenaChallenge/btnBattle[0]");
        WinTheBattle(army);
    }
    const int rank = std::stoi(TextOf(RowOf("Hopper") + "/Rank"));
    ASSERT_LE(rank, 20);
    const int reward = ServerRules::Load().RankReward(rank);

    game.Tap("quit_btn");
    serverNow += 8 * 86400;
    OpenArena();
    game.WaitFor("UI_ArenaReward/btnPullDown");
    EXPECT_FALSE(Shows("UI_ArenaReward/btnClose"));
    EXPECT_EQ(TextOf("UI_ArenaReward/tvRank"), std::to_string(rank));
    EXPECT_EQ(TextOf("UI_ArenaReward/tvReward"), "+" + std::to_string(reward));
    const int before = std::stoi(TextOf("UI_ArenaReward/pointObject"));
    game.Tap("btnPullDown");
    game.WaitUntil([] { return !Shows("UI_ArenaReward"); }, 10);

    // Claimed once: the next visit finds nothing pending and the points held.
    game.Tap("quit_btn");
    OpenArena();
    AwaitRanking();
    game.Wait(2);
    EXPECT_FALSE(Shows("UI_ArenaReward"));
    game.Tap("BtnStore");
    game.WaitFor("UI_ArenaStore/btnBuy");
    EXPECT_EQ(std::stoi(TextOf("UI_ArenaStore/tvPoint")), before + reward);

    // A price above the local points takes them all and the rest from the server, even if the store closes at once.
    ArenaData::Get().CompetitivePoints = 30;
    game.Tap("UI_ArenaStore/btnClose");
    game.Tap("BtnStore");
    game.WaitFor("UI_ArenaStore/btnBuy");
    const int giantPoints = CardData::Get().giantPoint;
    game.Tap("UI_ArenaStore/btnBuy[0]");
    UIMgr::Instance().CloseUI("UI_ArenaStore", false);
    game.Wait(3);
    EXPECT_EQ(CardData::Get().giantPoint, giantPoints + 10);
    EXPECT_EQ(ArenaData::Get().CompetitivePoints, 0);
    game.Tap("BtnStore");
    game.WaitFor("UI_ArenaStore/btnBuy");
    EXPECT_EQ(std::stoi(TextOf("UI_ArenaStore/tvPoint")), before + reward + 30 - 100);
}

TEST_F(ArenaPlay, AnAdvertGrantsATicketUntilTheServersLimit)
{
    Driver& game = StartFirst();
    OpenArena();
    EnterName("Hopper");
    AwaitRanking();
    const int tickets = std::stoi(TextOf("UI_Arena/tvTicket"));
    const int limit = ServerRules::Load().arena.advertTickets;
    for (int watched = 0; watched < limit; ++watched) {
        game.Tap("btnTicketAdd");
        EXPECT_EQ(TextOf("adCountText"), std::to_string(limit - watched) + "/" + std::to_string(limit));
        game.Tap("BtnAD");
        game.WatchAdvert();
        game.WaitUntil([] { return !Shows("UI_ArenaTicket"); });
        EXPECT_EQ(std::stoi(TextOf("UI_Arena/tvTicket")), tickets + watched + 1);
    }
    game.Tap("btnTicketAdd");
    EXPECT_EQ(TextOf("adCountText"), "0/" + std::to_string(limit));
    EXPECT_FALSE(IsPressable("BtnAD"));
    game.Tap("UI_ArenaTicket/btnClose");
}

// The giants' recoveries of the day come first and are kept by the game; then the server's own, up to its limit.
TEST_F(ArenaPlay, AnAdvertGivesTheGiantsRecoveriesFirstThenTheServers)
{
    CannedArena canned(true);
    canned.adverts = 1;
    Driver& game = StartCanned(canned);
    ASSERT_NO_FATAL_FAILURE(GainGiantWith(EffectType::ArenaTicketRefills));
    const int giants = CardEffectManager::Instance().getArenaResetCD();
    ASSERT_GT(giants, 0);
    const int limit = 3 + giants;
    OpenArena();
    AwaitRanking();
    const int tickets = std::stoi(TextOf("UI_Arena/tvTicket"));

    for (int watched = 0; watched < limit - 1; ++watched) {
        SCOPED_TRACE(watched);
        game.Tap("btnTicketAdd");
        EXPECT_EQ(TextOf("adCountText"), fmt::format("{}/{}", limit - 1 - watched, limit));
        game.Tap("BtnAD");
        game.WatchAdvert();
        game.WaitUntil([] { return !Shows("UI_ArenaTicket"); });
        EXPECT_EQ(std::stoi(TextOf("UI_Arena/tvTicket")), tickets + watched + 1);
        const int local = std::min(watched + 1, giants);
        EXPECT_EQ(ArenaData::Get().ResetCDCount, local);
        EXPECT_EQ(ArenaData::Get().TicketGetCount, local);
        EXPECT_EQ(canned.adverts, 1 + watched + 1 - local);
    }
    game.Tap("btnTicketAdd");
    EXPECT_EQ(TextOf("adCountText"), fmt::format("0/{}", limit));
    EXPECT_FALSE(IsPressable("BtnAD"));
    EXPECT_EQ(TextOf("BtnAD"), Word("已达上限"));
    game.Tap("UI_ArenaTicket/btnClose");
}

// The server's answer to an advert's ticket comes to the arena untold; when it fails, the player who watched hears so.
TEST_F(ArenaPlay, AnAdvertWhoseTicketTheServerRefusesSaysSo)
{
    CannedArena canned;
    Driver& game = StartCanned(canned);
    OpenArena();
    AwaitRanking();
    const std::string tickets = TextOf("UI_Arena/tvTicket");
    game.Tap("btnTicketAdd");
    game.Tap("BtnAD");
    game.WatchAdvert();
    EXPECT_EQ(Toast(), Word("网络请求失败"));
    EXPECT_TRUE(Shows("UI_ArenaTicket"));
    EXPECT_EQ(TextOf("UI_Arena/tvTicket"), tickets);
    game.Tap("UI_ArenaTicket/btnClose");
}

// The world boss's name opens an arena account without asking; afterwards the saved name goes with the id.
TEST_F(ArenaPlay, ANameFromTheWorldBossRegistersWithoutAsking)
{
    CannedArena canned;
    Driver& game = StartCanned(canned);
    ArenaData::Get().arenaUserId = "";
    PlayerData::Get().userName = "Hopper";
    for (int visit = 0; visit < 2; ++visit) {
        OpenArena();
        AwaitRanking();
        EXPECT_FALSE(Shows("UI_Name"));
        // 25 hours and a minute.
        EXPECT_EQ(Trim(TextOf("UI_Arena/tvArenaRemainTime")), "1d 1h");
        game.Tap("quit_btn");
        game.WaitUntil([] { return !Shows("UI_Arena"); });
    }
    EXPECT_THAT(
        canned.Registrations(),
        testing::ElementsAre(R"({"id":"","name":"Hopper","level":0,"userId":""})",
                             fmt::format(R"({{"id":"{}","name":"Hopper","level":0,"userId":""}})", canned.playerId)));
    EXPECT_EQ(ArenaData::Get().arenaUserId, canned.playerId);
}

TEST_F(ArenaPlay, TheNamePanelTellsTheServersReasonForARefusedNameInEveryLanguage)
{
    Driver& game = StartFirst();
    const auto serverRefuses = [this](const std::string& name) {
        try {
            server->Service().Answer("arena/user/register",
                                     Request::FromJson(ToJson(JsonMap{{"id", ""}, {"name", name}, {"level", 0}})),
                                     false);
        } catch (const Refusal& refusal) {
            return std::optional(refusal.code);
        }
        return std::optional<ErrorCode>();
    };
    const auto nextToast = [&] {
        const std::string toast = Toast();
        game.WaitUntil([] { return !Shows("Tip"); }, 10);
        return toast;
    };
    // A name from the world boss that reads as a robot's: the server refuses it, and the player is asked for another.
    PlayerData::Get().userName = "Clover";
    OpenArena();
    EXPECT_EQ(nextToast(), Word(EnumExtension::ToDescription(ErrorCode::NameReserved)));
    game.WaitFor("UI_Name/tvName");

    const struct {
        std::string typed;
        ErrorCode code;
    } refused[] = {{"Clover", ErrorCode::NameReserved},
                   {"阿薊", ErrorCode::NameReserved},
                   {"Rabbit 04811235", ErrorCode::NameReserved},
                   {"Hop\u200bper", ErrorCode::NameInvisible},
                   {"\u202eHopper", ErrorCode::NameInvisible}};
    for (const Language language : {Language::EN, Language::ZH_CN, Language::ZH_HK}) {
        LocalizationManager::Instance().TransLanguage(language);
        for (const auto& [typed, code] : refused) {
            SCOPED_TRACE(NameOf(language) + ": " + typed);
            ASSERT_EQ(serverRefuses(typed), code);
            UIMgr::Find<UI_Name>()->tvName->SetText(typed);
            game.Tap("UI_Name/btnConfirm");
            EXPECT_EQ(nextToast(), Word(EnumExtension::ToDescription(code)));
            EXPECT_TRUE(IsPressable("UI_Name/btnConfirm"));
        }
        // Blanks that the game's own trimming kept before, the no-break space among them.
        UIMgr::Find<UI_Name>()->tvName->SetText("\u00a0\u3000");
        game.Tap("UI_Name/btnConfirm");
        EXPECT_EQ(nextToast(), Word("昵称不能为空"));
    }
    EXPECT_TRUE(ArenaData::Get().arenaUserId.empty());

    // A name typed with its accent apart and a no-break space after it is kept composed and without the space.
    UIMgr::Find<UI_Name>()->tvName->SetText("Zoe\u0308\u00a0");
    game.Tap("UI_Name/btnConfirm");
    AwaitRanking();
    EXPECT_EQ(ArenaData::Get().arenaUserName, "Zoë");
}

TEST_F(ArenaPlay, TheChallengeListShowsUpToFiveAboveAndTwoBelow)
{
    CannedArena canned;
    Driver& game = StartCanned(canned);
    struct Case {
        int size, rank;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {10, 1, {"P2", "P3"}},
        {10, 4, {"P1", "P2", "P3", "P5", "P6"}},
        {10, 9, {"P4", "P5", "P6", "P7", "P8", "P10"}},
        {10, 10, {"P5", "P6", "P7", "P8", "P9"}},
        {1, 1, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("rank {} of {}", test.rank, test.size));
        canned.size = test.size;
        canned.rank = test.rank;
        OpenArena();
        AwaitRanking();
        game.Tap("BtnChallenge");
        game.WaitFor("UI_ArenaChallenge/btnClose");
        EXPECT_EQ(ListedNames(), test.listed);
        game.Tap("UI_ArenaChallenge/btnClose");
        game.Tap("quit_btn");
        game.WaitUntil([] { return !Shows("UI_Arena"); });
    }
}

TEST_F(ArenaPlay, TheHistoryComesInPagesAndAQuickRefreshShowsItOnce)
{
    CannedArena canned;
    Driver& game = StartCanned(canned);
    OpenArena();
    AwaitRanking();
    // The history's rows are those the challenge list gave back.
    game.Tap("BtnChallenge");
    game.WaitFor("UI_ArenaChallenge/btnBattle");
    game.Tap("UI_ArenaChallenge/btnClose");
    game.Tap("BtnNotes");
    game.WaitUntil([] { return FindAll("UI_ArenaChallenge/Name").size() == 20; });
    // Resting at the end of the list asks for the next page, until the whole history is in.
    for (int rest = 0; rest < 4; ++rest) {
        ScrollToTheEnd();
        game.Wait(2);
    }
    EXPECT_THAT(canned.PagesAsked(), testing::ElementsAre(1, 2, 3));
    std::vector<std::string> expected;
    for (int row = 0; row < 45; ++row)
        expected.push_back("H" + std::to_string(row));
    EXPECT_EQ(ListedNames(), expected);
    // Every entry was lost, so each offers its revenge.
    EXPECT_EQ(FindAll("UI_ArenaChallenge/btnBattle").size(), 45u);

    // The answer to the first of two refreshes comes after the second's, and is dropped.
    canned.holdFirstPage = true;
    // The game goes on while the first is held, as it does on a real clock.
    HttpClient::SetSteppedPatience(0.05);
    game.Tap("btnRefresh");
    game.Frames(5);
    game.Tap("btnRefresh");
    game.WaitUntil([&canned] { return canned.PagesAsked().size() == 5; });
    // Time for the late answer to arrive, on the wall's clock.
    const auto late = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    game.WaitUntil([late] { return std::chrono::steady_clock::now() > late; }, 1e6);
    EXPECT_EQ(FindAll("UI_ArenaChallenge/Name").size(), 20u);
    EXPECT_THAT(canned.PagesAsked(), testing::ElementsAre(1, 2, 3, 1, 1));
    HttpClient::SetSteppedPatience(5);
    // Paging goes on from the page shown.
    ScrollToTheEnd();
    game.WaitUntil([] { return FindAll("UI_ArenaChallenge/Name").size() > 20; });
    game.Wait(2);
    const std::vector<std::string> listed = ListedNames();
    EXPECT_EQ(listed, std::vector(expected.begin(), expected.begin() + std::ssize(listed)));

    // Revenge on the first entry challenges that attacker, whoever the row showed before.
    game.Reveal("UI_ArenaChallenge/btnBattle[1]");
    game.Tap("UI_ArenaChallenge/btnBattle[1]");
    game.WaitUntil([] { return IsPressable("UI_ArenaResult/back_btn_win"); });
    EXPECT_THAT(canned.Enemies(), testing::ElementsAre("past1"));
}

// Without server tickets a challenge is forced: it uses the giants' extra ticket of the day first, then one won by an
// advert, and the server is told not to take one of its own.
TEST_F(ArenaPlay, AForcedWinUsesTheGiantsTicketThenTheAdvertsOne)
{
    CannedArena canned;
    canned.tickets = 0;
    Driver& game = StartCanned(canned);
    ASSERT_NO_FATAL_FAILURE(GainGiantWith(EffectType::ArenaTickets));
    const int extra = CardEffectManager::Instance().getArenaMoreTicket();
    ASSERT_GT(extra, 0);
    ArenaData& arena = ArenaData::Get();
    arena.MoreTicketUseCount = extra - 1;
    arena.TicketGetCount = 1;
    arena.gameCount = 8;
    const bool& tenChallenges = ClueData::Get().clueState.at(DescriptionOf(ClueType::PlayTenArena));

    for (const auto& [moreUsed, advertLeft] : {std::pair{extra, 1}, std::pair{extra, 0}}) {
        OpenArena();
        AwaitRanking();
        EXPECT_EQ(TextOf("UI_Arena/tvTicket"), std::to_string(1 + advertLeft + extra - moreUsed));
        game.Tap("BtnChallenge");
        game.WaitFor("UI_ArenaChallenge/btnBattle");
        // Nobody in this arena uploaded an army: the challenge is won at once.
        game.Tap("UI_ArenaChallenge/btnBattle[0]");
        game.WaitUntil([] { return IsPressable("UI_ArenaResult/back_btn_win"); });
        // The tenth challenge is a clue's, the ninth not yet.
        EXPECT_EQ(tenChallenges, arena.gameCount == 10);
        EXPECT_EQ(arena.MoreTicketUseCount, moreUsed);
        EXPECT_EQ(arena.TicketGetCount, advertLeft);
        EXPECT_FALSE(arena.force);
        game.Wait(1);
        game.Tap("UI_ArenaResult/back_btn_win");
        game.WaitUntil([] { return !Shows("UI_ArenaResult"); }, 10);
    }
    EXPECT_THAT(canned.ForcedWins(), testing::ElementsAre(true, true));
    // With no ticket of any kind left, nobody can be challenged.
    OpenArena();
    AwaitRanking();
    EXPECT_EQ(TextOf("UI_Arena/tvTicket"), "0");
    game.Tap("BtnChallenge");
    game.WaitFor("UI_ArenaChallenge/btnBattle");
    for (const Node* button : FindAll("UI_ArenaChallenge/btnBattle"))
        EXPECT_FALSE(IsPressable(PathOf(*button)));
    // A server ticket is the server's to count.
    canned.tickets = 1;
    game.Tap("UI_ArenaChallenge/btnClose");
    game.Tap("quit_btn");
    OpenArena();
    AwaitRanking();
    game.Tap("BtnChallenge");
    game.WaitFor("UI_ArenaChallenge/btnBattle");
    game.Tap("UI_ArenaChallenge/btnBattle[0]");
    game.WaitUntil([] { return IsPressable("UI_ArenaResult/back_btn_win"); });
    EXPECT_THAT(canned.ForcedWins(), testing::ElementsAre(true, true, false));
    EXPECT_EQ(arena.MoreTicketUseCount, extra);
    EXPECT_EQ(arena.TicketGetCount, 0);
}

TEST_F(ArenaPlay, AGiantIsBoughtOnceAndTheGiantPointsPictureOpensNothing)
{
    CannedArena canned;
    canned.points = 5000;
    Driver& game = StartCanned(canned);
    const auto Row = [](int row, std::string_view part) {
        return fmt::format("UI_ArenaStore/ItemStore[{}]/{}", row, part);
    };
    OpenArena();
    AwaitRanking();
    game.Tap("BtnStore");
    game.WaitFor("UI_ArenaStore/btnBuy");
    game.Tap(Row(0, "giant_btn"));
    game.Wait(1);
    EXPECT_FALSE(Shows("UI_CardDetail"));
    game.Tap(Row(2, "giant_btn"));
    game.WaitFor("UI_CardDetail");
    UIMgr::Instance().CloseUI("UI_CardDetail", false);

    const std::string giant = "36";
    EXPECT_FALSE(CardUtils::OwnGiant(giant));
    game.Tap(Row(2, "btnBuy"));
    game.WaitFor("UI_ArenaCardDetail/close_btn");
    game.Wait(1);
    EXPECT_TRUE(CardUtils::OwnGiant(giant));
    EXPECT_EQ(canned.points, 5000 - 1200);
    EXPECT_EQ(TextOf("UI_ArenaStore/tvPoint"), "3800");
    EXPECT_THAT(ArenaData::Get().boughtCache, testing::Contains(3));
    game.Tap("UI_ArenaCardDetail/close_btn");
    EXPECT_TRUE(Shows(Row(2, "boughtPoint")));

    // Killed as the card shows, the game keeps the next giant's mark with the giant, as the server keeps the price.
    const std::string next = "38";
    game.Tap(Row(3, "btnBuy"));
    game.WaitFor("UI_ArenaCardDetail/close_btn");
    game.Kill();
    game.Restart();
    EXPECT_TRUE(CardUtils::OwnGiant(next));
    EXPECT_THAT(ArenaData::Get().boughtCache, testing::ElementsAre(3, 4));

    // The next visit shows both bought, with no price and no way to pay again.
    OpenArena();
    AwaitRanking();
    game.Tap("BtnStore");
    game.WaitFor("UI_ArenaStore/btnBuy");
    game.Wait(1);
    EXPECT_TRUE(Shows(Row(2, "boughtPoint")));
    EXPECT_FALSE(Shows(Row(2, "tvCost")));
    EXPECT_FALSE(IsPressable(Row(2, "btnBuy")));
    EXPECT_FALSE(IsPressable(Row(3, "btnBuy")));
}

TEST_F(ArenaPlay, TheDeveloperToolsPlaceListAndRemoveRobots)
{
    robotTools = true;
    Driver& game = StartFirst();
    GameManager& manager = GameManager::Instance();
    GroupSerializeData squad;
    squad.hostScene = "Scene_grass_1";
    for (int i = 0; i < 3; ++i)
        squad.soldierDatas.push_back({.soliderID = "C11",
                                      .soliderPos = std::to_string(i) + ",0,0",
                                      .soliderAtk = 10,
                                      .soliderHp = 100,
                                      .soldierLevel = 4,
                                      .soldierAtkSpd = 1});
    squad.totalLevel = 12;
    squad.totalHp = 300;
    squad.totalAtk = 30;

    std::optional<std::string> said;
    manager.UploadRobot("Tinker", "lots", squad, [&said](const std::string& why) { said = why; });
    ASSERT_TRUE(said);
    EXPECT_EQ(*said, Word("机器人分数无效"));
    said.reset();
    manager.UploadRobot("Tinker", "5000", squad, [&said](const std::string& why) { said = why; });
    game.WaitUntil([&said] { return said.has_value(); });
    EXPECT_EQ(*said, "");
    game.WaitUntil([] { return Shows("Tip") && TextOf("Tip") == Word("机器人上传成功"); });

    std::optional<std::vector<RobotData>> robots;
    const auto listed = [&robots](const std::vector<RobotData>& list) { robots = list; };
    manager.GetAllRobot(listed);
    game.WaitUntil([&robots] { return robots.has_value(); });
    ASSERT_FALSE(robots->empty());
    const RobotData tinker = robots->front();
    EXPECT_EQ(tinker.name, ServerNames::Robot("Tinker"));
    EXPECT_EQ(tinker.arenaScore, 5000);
    EXPECT_EQ(GroupSerializeData::FromJson(tinker.detail)->SoldiersAverageLv(), 4);

    std::vector<bool> removed;
    for (int twice = 0; twice < 2; ++twice) {
        manager.RemoveRobot(tinker.id, [&removed](bool done) { removed.push_back(done); });
        game.WaitUntil([&removed, twice] { return removed.size() == size_t(twice) + 1; });
    }
    EXPECT_THAT(removed, testing::ElementsAre(true, false));
    robots.reset();
    manager.GetAllRobot(listed);
    game.WaitUntil([&robots] { return robots.has_value(); });
    EXPECT_TRUE(robots->front().isDeleted);
}

// A server that is down, says nothing or answers garbage: the player is told, and can always leave.
TEST_F(ArenaPlay, WithoutAServerThePlayerIsToldAndKeepsControl)
{
    std::promise<void> ending;
    httplib::Server faulty;
    std::vector<std::string> addresses = {"http://127.0.0.1:9/api/"};
    const std::vector<UnreadableAnswer> answers = UnreadableAnswers(ending.get_future().share());
    for (size_t kind = 0; kind < answers.size(); ++kind)
        faulty.Post(fmt::format("/api/{}/arena/user/register", kind),
                    [answer = answers[kind].answer](auto&, httplib::Response& response) { answer(response); });
    std::optional<LoopbackServer> loopback(faulty);
    // The silent answer lets go however the test ends, before the server stops, or it could never stop.
    const std::shared_ptr<void> release(nullptr, [&ending](void*) {
        try {
            ending.set_value();
        } catch (const std::future_error&) {
        }
    });
    for (size_t kind = 0; kind < answers.size(); ++kind)
        addresses.push_back(loopback->Url(fmt::format("/api/{}/", kind)));

    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        options.server = address;
        TempFolder device;
        StartAnother(device);
        OpenArena();
        EnterName("Hopper");
        // The name can be sent again once the request has failed, which a silent server makes wait for its time-out.
        driver->WaitUntil([] { return IsPressable("UI_Name/btnConfirm"); }, 60);
        EXPECT_EQ(Toast(), Word("网络请求失败"));
        driver->Tap("UI_Name/btnClose");
        driver->WaitUntil([] { return !Shows("UI_Arena"); });
        EXPECT_TRUE(IsPressable("btnArena"));
        EXPECT_EQ(ArenaData::Get().arenaUserId, "");
    }
    // With an account, a failed login leaves the panel empty, and its way back works.
    options.server = addresses[0];
    TempFolder device;
    StartAnother(device);
    ArenaData::Get().arenaUserId = "0123456789abcdef0123456789abcdef";
    OpenArena();
    EXPECT_EQ(Toast(), Word("网络请求失败"));
    EXPECT_TRUE(FindAll("RankGroup/Name").empty());
    driver->Tap("quit_btn");
    driver->WaitUntil([] { return !Shows("UI_Arena"); });
}

} // namespace
