/*
 * Plays through loading in a driven game: the state after a start, unreadable saves, scene loads,
 * the image queue, animated images and sound. Most tests start the game, make requests to the
 * managers, let game time pass with Wait and then look at what was loaded, shown or played.
 */
#include "driver/Scenario.h"
#include "engine/audio/SoundClip.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/AssetsManager.h"
#include "game/core/LoadSceneManager.h"
#include "game/core/QualityConfig.h"
#include "game/core/SoundMgr.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/GIFPlay.h"
#include "game/ui/panels/UI_LoadScene.h"
#include "game/ui/panels/UI_Message.h"
#include "game/units/SoldierType.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Loading = Scenario;

TEST_F(Loading, StartsWithEachIndustryInItsOwnEpochAndWithTheSavedSwitches)
{
    Start([] {
        PlayerData& player = PlayerData::Get();
        // During a revolution only the industries in RevolutionSucCache have reached the new
        // epoch. Industry 2 therefore loads its image of epoch 3, and the others still load theirs
        // of epoch 2.
        player.epoch = 3;
        player.inRevolution = true;
        player.RevolutionSucCache = {2};
        player.musicSwitch = 0;
    });
    const AssetsManager& assets = AssetsManager::Instance();
    for (const char* image : {"GIF/epoch_3/2", "GIF/epoch_2/3", "GIF/epoch_2/10"})
        EXPECT_TRUE(assets.ContainGIFAsset(image)) << image;
    for (const char* image : {"GIF/epoch_2/2", "GIF/epoch_3/3", "GIF/epoch_1/1"})
        EXPECT_FALSE(assets.ContainGIFAsset(image)) << image;
    EXPECT_FALSE(UIMgr::Find<UI_LoadScene>());

    const SoundMgr& sound = SoundMgr::Instance();
    // The music keeps playing while muted, so the switch shows in isBgmMute and not in IsPlaying.
    ASSERT_TRUE(sound.Music().IsPlaying());
    EXPECT_EQ(sound.Music().Clip()->name, "bgm1");
    EXPECT_TRUE(sound.isBgmMute());
    EXPECT_FALSE(sound.isSoundMute());
}

TEST_F(Loading, TellsThePlayerWhereUnreadableSavesWent)
{
    Driver& game = Start();
    game.Quit();
    // With the backups gone and the file cut to 9 bytes, there is no readable copy to fall back
    // on.
    std::filesystem::remove_all(data.Path() / "BackUp");
    std::filesystem::resize_file(data.Path() / "Save/PlayerData.json", 9);
    game.Restart();
    game.log.TakeErrors();
    EXPECT_THAT(UIMgr::Find<UI_Message>()->tvMessage->GetText(), HasSubstr(data.Path().string()));
    game.Tap("UI_Message/btnConfirm");
    EXPECT_FALSE(UIMgr::Find<UI_Message>());
}

TEST_F(Loading, OneLoadRunsAtATimeAndAFailingCompletionStillClosesThePanel)
{
    Driver& game = Start();
    LoadSceneManager& loader = LoadSceneManager::Instance();
    std::vector<std::string> seen;
    const auto note = [&](const std::string& what) { seen.push_back(what); };
    // The callback "replaced" must never run, because the LoadScene below puts its own completion
    // in its place.
    loader.LoadSceneWithAssets("Main", {"a", "b", "c"}, note, [&] { note("replaced"); });
    EXPECT_THAT(UIMgr::Find<UI_LoadScene>()->loadDesText->GetText(), HasSubstr("75 %"));
    // A request with assets that arrives during a load is ignored, so "dropped" is never noted.
    loader.LoadSceneWithAssets("Main", {"dropped"}, note, nullptr);
    loader.LoadScene("Main", [&] {
        // The completion runs while the panel still covers the scene. Its exception is logged, and
        // the panel closes all the same.
        note(UIMgr::Find<UI_LoadScene>() ? "covered" : "uncovered");
        throw std::runtime_error("oops");
    });
    game.Wait(0.2);
    EXPECT_THAT(seen, ElementsAre("a", "b", "c", "covered"));
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Async Load Scene Callback Error")));
    EXPECT_FALSE(loader.IsLoading() || UIMgr::Find<UI_LoadScene>());
}

TEST_F(Loading, EveryRequestForAnImageIsServedUntilTheQueueIsCleaned)
{
    Driver& game = Start();
    AssetsManager& assets = AssetsManager::Instance();
    std::vector<std::string> loaded;
    const auto ask = [&](const char* image) {
        assets.LoadGIFAsync(image, &assets, [&](const std::string& path) { loaded.push_back(path); });
    };
    ask("GIF/epoch_4/1");
    // Cleaning drops the request before it is served: its callback never runs, and the image is
    // still absent at the end.
    assets.CleanGifLoadTask();
    EXPECT_TRUE(assets.isGifLoadFinished());

    for (const char* image : {"GIF/epoch_4/2", "GIF/epoch_4/3", "GIF/missing", "GIF/epoch_4/4", "GIF/epoch_4/3"})
        ask(image);
    game.WaitUntil([&] { return assets.isGifLoadFinished(); });
    // The image asked for twice is reported once, after 4, and the missing one not at all. The
    // queue still comes to its end.
    EXPECT_THAT(loaded, ElementsAre("GIF/epoch_4/2", "GIF/epoch_4/4", "GIF/epoch_4/3"));
    EXPECT_FALSE(assets.ContainGIFAsset("GIF/epoch_4/1"));
}

TEST_F(Loading, AWeakDeviceDecodesNoImage)
{
    Driver& game = Start();
    const QualityConfig quality{.lowQualityDevices = {"old"}};
    EXPECT_TRUE(quality.isLowQuality("old"));
    Device::SetPlatform(RuntimePlatform::Android);
    Device::SetMemoryMegabytes(3000);
    // With these Android settings the list of names no longer decides, so "old" is not low quality
    // here.
    EXPECT_FALSE(quality.isLowQuality("old"));
    // The switch is static, yet it changes the answer of this local config, even for a device that
    // is not on its list.
    QualityConfig::SwitchLowQuality();
    EXPECT_TRUE(quality.isLowQuality("new"));

    GameManager::Instance().LowQualityMark = true;
    AssetsManager::Instance().LoadGIFAsync("GIF/epoch_4/1", nullptr, nullptr);
    // The image is skipped on this way too, and the load must still finish rather than wait for
    // it.
    LoadSceneManager::Instance().LoadSceneWithAssets("Main", {"GIF/epoch_4/1"}, AssetsManager::OnLoadAsset, nullptr);
    game.Wait(0.2);
    EXPECT_FALSE(LoadSceneManager::Instance().IsLoading());
    EXPECT_FALSE(AssetsManager::Instance().ContainGIFAsset("GIF/epoch_4/1"));
}

TEST_F(Loading, APlayerShowsTheSharedFramesOnceOrInALoop)
{
    Driver& game = Start();
    const auto shared = AssetsManager::Instance().GetGIF("GIF/epoch_1/1");
    for (const auto& [state, passes] : {std::pair{"ONCE", 1}, {"LOOP", 2}}) {
        const std::string yaml = fmt::format("{{RawImage: {{}}, GIFPlay: {{m_state: {}, m_frameCount: 20}}}}", state);
        Node& node = Templates::Instantiate(Value::ParseYaml(yaml, "test.yaml"), nullptr);
        GIFPlay& player = *node.Get<GIFPlay>();
        int finished = 0;
        player.playFinish.Add(&node, [&] { ++finished; });
        player.SetGifFileName("GIF/epoch_1/1");
        game.Wait(0.18);
        // At 20 frames a second, 0.18 s is 3.6 frames, so the fourth entry of the schedule, index
        // 3, is showing.
        EXPECT_EQ(node.Get<RawImage>()->GetTexture(), shared->frames.at(shared->schedule.at(3)));
        // Two full passes more, on top of the 0.18 s. A loop has then finished twice and runs on,
        // while ONCE has stopped after one.
        game.Wait(2 * player.FrameCount() / 20.0);
        EXPECT_EQ(finished, passes);
        EXPECT_EQ(player.IsPlayer(), passes > 1);
        node.Destroy();
    }
}

using Sound = Scenario;

TEST_F(Sound, AClassHasTwoVoicesAndMutingStartsNoMore)
{
    Driver& game = Start();
    SoundMgr& sound = SoundMgr::Instance();
    // Only two of the three hits sound. With the bow and one bomb that makes 4, as the unknown
    // name and the bomb after muting add nothing. Muting leaves the effects already playing in the
    // count.
    for (int i = 0; i < 3; ++i)
        sound.PlayTrackSound(SoldierGroupType::Near, "Hit_Blade");
    sound.PlayTrackSound(SoldierGroupType::Remote, "Shoot_Bow");
    sound.PlaySoundSingleTrack("BOMB1");
    sound.PlaySoundSingleTrack("unknown");
    sound.SetSountMute(true);
    sound.PlaySoundSingleTrack("BOMB1");
    EXPECT_EQ(sound.CountPlayingEffects(), 4);
    game.Wait(5);
    EXPECT_EQ(sound.CountPlayingEffects(), 0);
}

TEST_F(Sound, TheMusicFadesWhileTimeStandsStill)
{
    Driver& game = Start();
    // Game time stands still, so the fade must run on real time. After 0.75 of its 1.5 seconds the
    // volume is halfway from 0.5 to 0.
    Time::SetScale(0);
    SoundMgr::Instance().BGMFade(0.5f, 0, 1.5f);
    game.Wait(0.75);
    EXPECT_NEAR(SoundMgr::Instance().Music().Volume(), 0.25f, 0.01f);
    game.Wait(1);
    EXPECT_EQ(SoundMgr::Instance().Music().Volume(), 0);
}

} // namespace
