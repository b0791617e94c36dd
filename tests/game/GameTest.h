#pragma once

#include "engine/Engine.h"
#include "engine/base/Resources.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "game/data/ConfigManager.h"
#include "game/economy/GameManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <cmath>
#include <gmock/gmock.h>

// Runs of the real game, one after another on the same data folder and a stepped clock. Files written below
// `content` ("tables/Config/...") replace the shipped ones. The test fails on an error that it did not take from `log`.
class GameTest : public testing::Test {
protected:
    // The length of each frame that Frames and Run play; a test may choose another rate.
    double frameLength = 1.0 / 60;

    void TearDown() override { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

    // Kills the run before it, if any, and begins one whose boot scene has not had a frame yet.
    void Launch()
    {
        const DateTime now = engine ? Clock::Now() : DateTime::FromParts({2027, 1, 4, 10});
        engine.emplace();
        Files::SetDataFolder(data.Path());
        Resources::AddOverrides(content.Path());
        Clock::UseStepped(now);
        Random::Seed(1);
        Scenes::LoadNow("Boot");
    }
    // Reads the configuration and the records, and no more.
    static void LoadRecords()
    {
        ConfigManager::Instance().LoadData();
        Game().LoadData();
    }
    void FinishLoading()
    {
        constexpr int patience = 6000;
        for (int frame = 0; frame < patience && !Game().isloadedData && !Application::WantsToQuit(); ++frame)
            Frames();
    }
    void Boot()
    {
        Launch();
        FinishLoading();
        ASSERT_TRUE(Game().isloadedData) << Application::Failure();
    }

    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            Clock::Advance(frameLength);
            engine->Frame(frameLength);
        }
    }
    void Run(double seconds) { Frames(int(std::lround(seconds / frameLength))); }

    static GameManager& Game() { return GameManager::Instance(); }

    LogCapture log;
    TempFolder data, content;
    std::optional<Engine> engine;
};
