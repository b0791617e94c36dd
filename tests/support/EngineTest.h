#pragma once

#include "engine/Engine.h"
#include "engine/base/Resources.h"
#include "engine/scene/Templates.h"
#include "support/LogCapture.h"

#include <cmath>
#include <gmock/gmock.h>

// A run of the engine with no game in it. The test fails on a logged error that it did not take from `log`.
class EngineTest : public testing::Test {
protected:
    static constexpr double frameLength = 1.0 / 60;

    void TearDown() override { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            engine.Frame(frameLength);
    }
    void Run(double seconds) { Frames(int(std::lround(seconds / frameLength))); }

    static Node& Build(std::string_view yaml, Node* parent = nullptr)
    {
        return Templates::Instantiate(Value::ParseYaml(yaml, "test.yaml"), parent);
    }

    LogCapture log;
    Engine engine;
};
