/*
 * Runs five separate experiments as components: list selection by pointer, big-number arithmetic,
 * a reference field, GIF loading and a ballistic throw. They share no state with one another.
 * TestFrameCount decodes through a stack of paths, one task at a time, while TestSpeed computes a
 * launch velocity once and then integrates it.
 */
#include "game/developer/TestComponents.h"
#include "game/core/BigNumber.h"

#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "game/data/Config.h"

REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(BigNumberTest);
REGISTER_COMPONENT(Test1);
REGISTER_COMPONENT(TestFrameCount);
REGISTER_COMPONENT(TestSpeed);

void Test::Update()
{
    for (const std::string_view key : {"A", "S", "D"}) {
        if (!Input::KeyPressed(key))
            continue;
        // The pointer refers to the member itself, so the write below turns list1 from {1, 2} into
        // {999, 2}.
        list_select = key == "S" ? &list2 : &list1;
        if (key == "A")
            list_select->front() = 999;
        LogLists();
    }
}

void Test::LogLists() const
{
    for (const int value : list1)
        Log::Info("list1====={}", value);
    for (const int value : list2)
        Log::Info("list2====={}", value);
}

void BigNumberTest::OnStart()
{
    Log::Info("1e30 - 1e28 = {}", (BigNumber::Parse("1e30") - BigNumber::Parse("1e28")).ToString());
}

void BigNumberTest::Update()
{
    if (Input::KeyPressed("P"))
        GetNode().SetRotation(FromEuler({0, 90, 0}));
}

void Test1::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(t);
}

void TestFrameCount::OnStart()
{
    // Paths are taken from the back, so the industries load from the highest number down, and
    // these two come last.
    loadStack = {"GIF/War/player_walk", "GIF/War/player_idle"};
    for (int industry = 1; industry <= Config::industryCount; ++industry)
        loadStack.push_back(fmt::format("GIF/epoch_1/{}", industry));
    BeginNext();
}

void TestFrameCount::Update()
{
    if (Input::KeyPressed("A")) {
        Log::Info("{}", i);
        // The index wraps at the number loaded so far: with three it runs 0, 1, 2, 0.
        i = i + 1 < ass.size() ? i + 1 : 0;
    }
    if (!curTask) {
        BeginNext();
    } else if (curTask->loadDone()) {
        ass[curTask->loadPath] = curTask->ToTex();
        // Emptying the task lets the next Update begin another path.
        curTask.reset();
    }
}

void TestFrameCount::BeginNext()
{
    if (loadStack.empty())
        return;
    // The path is read before pop_back destroys it.
    curTask.emplace(loadStack.back()).Begin();
    loadStack.pop_back();
}

void TestSpeed::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(time, g, pointA, pointB);
}

void TestSpeed::OnStart()
{
    GetNode().SetPosition(pointA->Position());
    speed = (pointB->Position() - pointA->Position()) / time;
    // Falling adds g * t² / 2 to the height, so the launch must make up for it. With g = -10 and a
    // time of 3, this adds 15 to the upward speed.
    speed.y -= 0.5f * g * time;
}

void TestSpeed::FixedUpdate()
{
    dTime += Time::Delta();
    // This is the velocity gained since the start, not an acceleration, hence the total time.
    Gravity.y = g * dTime;
    GetNode().SetPosition(GetNode().Position() + (speed + Gravity) * Time::Delta());
}
