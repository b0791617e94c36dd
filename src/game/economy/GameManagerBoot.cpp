// From the launch to the first second of income, and going to the background and quitting.

#include "engine/base/Resources.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "game/battle/BattleManager.h"
#include "game/cards/CardManager.h"
#include "game/core/ADHelper.h"
#include "game/core/AssetsManager.h"
#include "game/core/BuiltInServer.h"
#include "game/core/Counter.h"
#include "game/core/EasyObjectPool.h"
#include "game/core/LoadSceneManager.h"
#include "game/core/LocalPush.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/LocalizationManager.h"
#include "game/core/PendingGrant.h"
#include "game/core/QualityConfig.h"
#include "game/core/SoundMgr.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/data/SaveDataMgr.h"
#include "game/developer/DebugConsole.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Offline.h"
#include "game/guide/GuideManager.h"
#include "game/military/MilitaryManager.h"
#include "game/online/panels/UI_ArenaResult.h"
#include "game/online/panels/UI_ArenaStore.h"
#include "game/online/panels/UI_ArenaTicket.h"
#include "game/progression/DailyManager.h"
#include "game/progression/MainMissionManager.h"
#include "game/progression/PlotManager.h"
#include "game/progression/RedeemReward.h"
#include "game/progression/SigninManager.h"
#include "game/progression/panels/UI_ComicsPlay.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_Message.h"

namespace {

template <class Record>
void Load(Ref<Record>& record)
{
    record = SaveDataMgr::Instance().LoadPlayerData<Record>();
}

} // namespace

void GameManager::OnCreate()
{
    DontDestroy::OnCreate();
    Screen::SetTargetFrameRate(60);
    Application::OnPause().Add(this, &GameManager::OnApplicationPause);
    Application::OnQuit().Add(this, &GameManager::OnApplicationQuit);
    Application::OnFrameEnd().Add(this, &GameManager::OnFrameEnd);
    BuiltInServer::Offer();

    QualityConfig quality;
    Resources::Load(quality, "Config/QualityConfig");
    LowQualityMark = quality.Enable && quality.isLowQuality(Device::Model());
}

void GameManager::OnStart()
{
    ADHelper::Instance();
    try {
        ConfigManager::Instance().LoadData([this] { OnConfigLoaded(); });
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Application::Quit(error.what());
    }
}

void GameManager::OnConfigLoaded()
{
    LoadData();
    if (LowQualityMark)
        Config::Get().openHigtFrameRate = Config::Get().openShadow = false;
    LocalizationManager::Instance().Init();
    LoadSceneManager::Instance().LoadSceneWithAssets("Main", AssetsManager::GetInitAssetsPaths(),
                                                     AssetsManager::OnLoadAsset,
                                                     WhileAlive(this, [this] { InitGame(); }));
}

void GameManager::LoadData()
{
    SaveDataMgr::Instance().LoadWithFallback([this] { LoadRecords(); });
}

void GameManager::LoadRecords()
{
    Load(PlayerData);
    Load(WarData);
    Load(MilitaryData);
    Load(MainMissionData);
    Load(DailyMissionData);
    Load(GuideData);
    Load(PlotData);
    Load(ArenaData);
    Load(ClueData);
    Load(CardData);
    Load(ActivityData);
    Load(MealData);
    Load(SigninData);
    // The last: Save takes it as the sign that all are there.
    Load(LastFormationData);
}

void GameManager::InitGame()
{
    curPower = BigNumber::Parse(PlayerData->_power);
    totalPower = BigNumber::Parse(PlayerData->_totalPower);
    RevolutionBonus = BigNumber::Parse(PlayerData->RevolutionBonus);
    cacheRevolutionBonus = BigNumber::Parse(PlayerData->cacheRevolutionBonus);
    lastPowerPerSec = BigNumber::Parse(PlayerData->cacheThresholdPerSec);
    industryCost.clear();
    if (PlayerData->regTime.empty())
        PlayerData->regTime = Clock::DeviceNow().ToString("yyyy-MM-dd");
    win_diamond_abConfig = std::string(WIN_DIAMOND_B);
    OnFinishLoad();
    const SaveDataMgr& saves = SaveDataMgr::Instance();
    if (const auto& folder = saves.LostSaveFolder())
        UI_Message::Tell(Word("Save.Lost", folder->string()));
    // The backup is the set of the last start, so what was played since then is gone: the player hears of it, and of
    // where the damaged files went, rather than finding it out.
    else if (const auto& damaged = saves.DamagedSaveFolder())
        UI_Message::Tell(Word("Save.Restored", damaged->string()));
}

void GameManager::OnFinishLoad()
{
    isloadedData = true;
    MainMissionManager::Instance().Init();
    MainMissionManager::Instance().RefreshMiracle();
    Guarded("save version", [this] { CheckSaveVersion(); });
    PlayerData->headiconBytes.clear();
    PlayerData->InitObjectUnlockState();

    if (!PlayerData->isFirstStart && Config::Get().useComics) {
        UIMgr::Open<UI_ComicsPlay>()->SetComic("Comics_1");
    } else {
        StartPower();
        PlayMainMusic();
    }

    DailyManager::Instance();
    CardManager::Instance().InitConfig();
    // A draw that a kill cut short is kept, as leaving it would have kept it.
    if (!CardData->unturnedGiant.empty()) {
        CardManager::Instance().TurnRemainingCards();
        CardManager::Instance().CheckTenGiants();
    }
    // What the server was asked to spend and never answered, as when a kill came in between, is asked for again; the
    // server answers a repeat as it did the first time, and the answer pays once.
    RedeemReward::AskAgain();
    ArenaStoreItem::AskAgain();
    UI_ArenaResult::AskAgain();
    UI_ArenaTicket::AskAgain();
    BattleManager::AskAgainForActivityReports();
    MilitaryManager::Instance().Init();
    PlotManager::Instance().Init();
    SigninManager::Instance().Init();
    SoundMgr::Instance().SetBgmMute(PlayerData->musicSwitch == 0);
    SoundMgr::Instance().SetSountMute(PlayerData->soundSwitch == 0);

    PlayerData->isFirstLoaded = false;
    PlayerData->lastDayOfYear = Clock::Now().DayOfYear();
    Save();

    Counter::setCustomHeader("lev", WarData->curWarLevel);
    Counter::setCustomHeader("max_lev", WarData->curWarLevel);
    Counter::setCustomHeader("play_lev", WarData->curArea);
    Counter::setCustomHeader("max_play_lev", WarData->curArea);
    Counter::NotifyCustomHeader();

    if (Config::Get().openConsole) {
        DebugConsole::StartDebugConsole(false);
        DebugConsole::SetDrawHierachy("Canvas");
    }
}

void GameManager::PlayMainMusic()
{
    SoundMgr::Instance().PlayBGM(AssetsManager::Instance().GetSound("bgm1"), 0.5f, true);
}

void GameManager::CheckSaveVersion()
{
    SaveDataMgr& saves = SaveDataMgr::Instance();
    if (PlayerData->isFirstStart)
        saves.JudgeSaveVersionChange(std::bind_front(&GameManager::onSaveVersionChnage, this));
    else
        saves.InitSaveVersion();
}

void GameManager::onSaveVersionChnage(const std::string& oldVersion, const std::string& newVersion)
{
    Log::Info("存档版本改变,旧版本({0}) => 新版本({1}) ", oldVersion, newVersion);
    if (SaveDataMgr::VersionLessThan(oldVersion, "1.1.0"))
        MainMissionManager::Instance().RefreshMiracleData();
    if (SaveDataMgr::VersionLessThan(oldVersion, "1.1.6") && GuideData->unlockCount >= Config::industryCount) {
        PlayerData->unlockGiantAddition = true;
        Save();
    }
}

void GameManager::clearGame()
{
    calculateThread.Stop();
    if (EasyObjectPool::Exists())
        EasyObjectPool::Instance().ClearPool();

    // The records must not take these over.
    isloadedData = false;
    curPower = totalPower = powerPerSec = powerCostPerSec = 0;
    pushTime = cacheRevolutionBonus = revolutionPower = 0;
    RevolutionBonus = lastPowerPerSec = 1;
    openingIndustry = 0;
    powerObjectSec.clear();
    industryCost.clear();

    CardManager::Close();
    DailyManager::Close();
    MainMissionManager::Close();
    MilitaryManager::Close();
    PlotManager::Close();
    SigninManager::Close();
}

void GameManager::Update()
{
    AssetsManager::Instance().Tick();
    // Play goes on and every save tries again. The warning waits for a message before it to be read.
    if (isloadedData && !UIMgr::Find<UI_Message>() && SaveDataMgr::Instance().TakeUntoldFailure())
        UI_Message::Tell(Word("Save.Failing"));
    if (offlineOfferWaits && !GuideManager::Instance().ShowsGuide())
        UI_Offline::Offer();
}

void GameManager::OnApplicationPause(bool paused)
{
    Log::Info("paused: {}", paused);
    if (!isloadedData)
        return;
    LocalPush::OnApplicationPause(paused);
    // A game in the background may be ended without a word: what is earned is paid and saved now.
    if (paused)
        SaveWithoutWaiting();
    if (!paused) {
        ADHelper::Instance().LoadReward();
        // Nothing is earned before the comic has ended.
        if (!UIMgr::Find<UI_ComicsPlay>())
            ShowOfflinePanel();
    }
}

void GameManager::OnApplicationQuit()
{
    if (!isloadedData)
        return;
    PendingGrant::PayAll();
    PlayerData->dayOfYear = Clock::Now().DayOfYear();
    Save();
    Config::Get().openCheatButton = false;
}
