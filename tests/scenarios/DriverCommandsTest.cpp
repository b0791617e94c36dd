/*
 * Sends the driver's text commands to a running game and checks the JSON answers and their effect
 * on play. Held fingers, the clock and the frame statistics carry over from one command to the
 * next, so the order of the lines within a test matters.
 */
#include "driver/Battles.h"
#include "driver/Commands.h"
#include "driver/Scenario.h"
#include "engine/platform/Clock.h"
#include "game/ui/panels/UI_Message.h"

namespace {

using DriverCommands = Scenario;

TEST_F(DriverCommands, SeeAndTapThroughTheRealHitTest)
{
    Driver& game = Start();
    UI_Message::Tell("<color=red>Mind</color> the gap");
    RunCommand(game, "wait 0.1");

    const Value screen = Value::ParseJson(RunCommand(game, "screen"));
    EXPECT_EQ(screen.Find("top")->text, "UI_Message");
    std::vector<std::string> pressable, texts;
    for (const Value& node : screen.Find("nodes")->items) {
        texts.push_back(node.Find("text")->text);
        if (node.Find("pressable")->text == "true")
            pressable.push_back(node.Find("path")->text);
    }
    EXPECT_THAT(texts, testing::Contains("Mind the gap"));
    // The message covers the main screen, so its button must be the only thing pressable.
    EXPECT_THAT(pressable, testing::ElementsAre("Canvas/UI_Message/Frame/Body/btnConfirm"));

    // A tap beside the button lands on the panel itself and must not close it, as the next tap
    // still finds the button.
    EXPECT_EQ(RunCommand(game, "tap 5 5"), R"({"ok":true,"hit":"Canvas/UI_Message"})");
    EXPECT_EQ(RunCommand(game, "tap UI_Message/btnConfirm[0]"),
              R"({"ok":true,"hit":"Canvas/UI_Message/Frame/Body/btnConfirm"})");
    EXPECT_FALSE(Shows("UI_Message"));
}

// The worst frame outside loads leaves out those behind the loading panel, and only those.
TEST_F(DriverCommands, StatsTellTheFramesOutsideLoads)
{
    Driver& game = Start();
    // Taking the statistics starts them anew; this call discards the frames of the start, so that
    // exactly the ten below are counted.
    game.TakeStats();
    game.Frames(10);
    DriverStats stats = game.TakeStats();
    EXPECT_EQ(stats.framesOutsideLoads, 10);
    EXPECT_EQ(stats.updateMsMaxOutsideLoads, stats.updateMsMax);

    EnterBattle(game, "Scouts");
    stats = game.TakeStats();
    EXPECT_GT(stats.framesOutsideLoads, 0);
    EXPECT_LT(stats.framesOutsideLoads, stats.frames);
    EXPECT_LE(stats.updateMsMaxOutsideLoads, stats.updateMsMax);
    // No frame has run since the statistics were last taken, so the command must report zeros.
    EXPECT_THAT(RunCommand(game, "stats"),
                testing::HasSubstr(R"("framesOutsideLoads":0,"updateMsMaxOutsideLoads":0.0,)"));
}

TEST_F(DriverCommands, MistakesAreAnsweredAndPlayGoesOn)
{
    Driver& game = Start();
    // Unknown commands and nodes, missing or malformed numbers, a negative wait and an incomplete
    // pair of coordinates must each give an error and leave the game running.
    for (const char* line :
         {"dance", "wait", "wait soon", "wait -1", "tap", "tap Nothing", "tap Canvas[1]", "tap Canvas[x]", "drag 1 2",
          "drag 1 2 3", "hold 1", "hold x 1 2", "hold 10 1 2", "lift 0", "reveal Nothing", "shot a.png"})
        EXPECT_THAT(RunCommand(game, line), testing::StartsWith(R"({"ok":false,"error":")")) << line;

    const DateTime before = Clock::Now();
    EXPECT_EQ(RunCommand(game, "wait 2"), R"({"ok":true})");
    EXPECT_EQ(RunCommand(game, "away 100"), R"({"ok":true})");
    // Both commands move the game's clock: 2 seconds waited and 100 away make 102.
    EXPECT_NEAR(Clock::Now().SecondsSince(before), 102, 0.05);
    // While the first finger is held, a tap would need another.
    const std::pair<const char*, bool> fingers[] = {{"hold 1 5 5", true}, {"hold 0 9 9 20 20", true},
                                                    {"tap 5 5", false},   {"lift 0", true},
                                                    {"lift 1", true},     {"tap 5 5", true}};
    // The lines build on each other: two fingers go down, the tap is refused, both are lifted, and
    // the same tap then succeeds.
    for (const auto& [line, ok] : fingers)
        EXPECT_EQ(RunCommand(game, line).starts_with(R"({"ok":true)"), ok) << line;
    EXPECT_NE(Value::ParseJson(RunCommand(game, "records")).Find("records")->Find("PlayerData"), nullptr);
}

} // namespace
