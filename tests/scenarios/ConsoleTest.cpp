/*
 * Drives the developer console in the running game and checks what it keeps and what it draws. The
 * tests share one console instance: they write to the log or name a root, open the window through
 * its button, and then read the texts on the screen or `logInfos` directly. The fixture turns
 * developer mode on before the game starts and empties the list afterwards, so the first row is
 * the first line that a test writes itself.
 */
#include "driver/Scenario.h"
#include "driver/ScreenAudit.h"
#include "engine/scene/Templates.h"
#include "game/core/LocalizationManager.h"
#include "game/core/Scripts.h"
#include "game/developer/DebugConsole.h"
#include "game/ui/panels/UI_Message.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Console : public Scenario {
protected:
    void SetUp() override
    {
        options.developer = true;
        Start();
        DebugConsole::Instance().logInfos.clear();
    }
    void Open()
    {
        driver->Frames(1);
        driver->Tap("ConsoleWindow/btnShow");
        driver->Frames(2);
    }
};

TEST_F(Console, IsOnlyThereForDevelopers)
{
    driver->options.developer = false;
    // The game already runs with the options of `SetUp`, so the driver's own copy is changed and
    // takes effect with the restart.
    driver->Restart();
    EXPECT_FALSE(DebugConsole::Exists());
}

TEST_F(Console, ListsEarlierMessagesAboveAnyPanelUntilCleared)
{
    Log::Info("a <b>first</b> line");
    // This panel stays open under the console for the whole test: the taps must reach the console
    // above it, and `btnConfirm` must be pressable again once the console is hidden.
    UI_Message::Tell("");
    Open();
    driver->Tap("LogRow");
    EXPECT_THAT(TextOf("tvDetail"), HasSubstr("]  a <b>first</b> line"));
    EXPECT_NE(DebugConsole::Instance().logInfos.front().stackTrace, "");

    driver->Tap("btnClear");
    driver->Wait(1.1);
    EXPECT_FALSE(Shows("LogRow"));
    EXPECT_THAT(TextOf("detailView"), Not(HasSubstr("first")));
    EXPECT_NEAR(DebugConsole::Instance().FPS(), 60, 1);
    driver->Tap("btnHide");
    EXPECT_TRUE(IsPressable("btnConfirm"));
}

TEST_F(Console, SpeaksThePlayersLanguageAndShowsTheLogAsItWasWritten)
{
    LocalizationManager::Instance().TransLanguage(Language::ZH_HK);
    Log::Info("The warren wakes up");
    DebugConsole::SetDrawHierachy("Canvas");
    driver->Frames(1);
    // The check for empty text is needed, since a label without any text has no Latin word either
    // and would pass.
    const auto expectChinese = [](std::string_view label) {
        const std::string text = TextOf(label);
        EXPECT_FALSE(text.empty()) << label;
        EXPECT_EQ(LatinWord(text), std::nullopt) << label << ": " << text;
    };
    expectChinese("ConsoleWindow/btnShow");
    Open();
    driver->Tap("LogRow");
    driver->Tap("RootButton[0]");
    driver->Frames(2);
    for (const char* label : {"ConsoleWindow/Title", "tvFigures", "Heading", "btnClear", "btnHide", "Log/Up",
                              "Log/Left", "Log/Right", "Detail/Down"})
        expectChinese(label);
    // The log, its details and the nodes' names are shown as they are.
    EXPECT_THAT(TextOf("tvDetail"), HasSubstr("]  The warren wakes up"));
    EXPECT_THAT(AuditScreen(), testing::IsEmpty());
}

TEST_F(Console, ALongLogScrollsThroughFewRows)
{
    for (int i = 0; i < 500; ++i)
        Log::Info("line {}.", i);
    Open();
    EXPECT_THAT(TextOf("logView"), HasSubstr("line 0."));
    for (int i = 0; i < 20; ++i)
        driver->Tap("Log/Down");
    driver->Frames(1);
    EXPECT_THAT(TextOf("logView"), Not(HasSubstr("line 0.")));
    EXPECT_THAT(TextOf("logView"), HasSubstr("line 9."));
    // The view must make do with a few rows, not one for each of the 500 messages.
    EXPECT_LT(FindAll("LogRow").size(), 12u);
}

TEST_F(Console, KeepsOnlyErrorsWhenAsked)
{
    DebugConsole::StartDebugConsole(true);
    Log::Error("one");
    Log::Warning("dropped");
    Log::Error("two");
    driver->log.TakeErrors();
    const auto& lines = DebugConsole::Instance().logInfos;
    ASSERT_EQ(lines.size(), 2u);
    // Consecutive uids show that the dropped warning did not use up a number.
    EXPECT_EQ(lines[1].uid, lines[0].uid + 1);
}

TEST_F(Console, ListsTheChildrenOfARootThatExists)
{
    DebugConsole::SetDrawHierachy("Canvas");
    // A root that names no node still gets its button; tapping it must show no hierarchy.
    DebugConsole::SetDrawHierachy("Nowhere");
    Open();
    EXPECT_EQ(TextOf("rootButtons"), "Canvas Nowhere");
    driver->Tap("RootButton[0]");
    driver->Frames(2);
    EXPECT_THAT(TextOf("hierarchyView"), testing::StartsWith("Canvas UI_Main"));
    driver->Tap("RootButton[1]");
    driver->Frames(1);
    EXPECT_FALSE(Shows("hierarchyView"));
}

TEST_F(Console, TheExperimentsRun)
{
    const Ref<Node> scene = Templates::Instantiate("Scenes/Experiments", nullptr);
    driver->Wait(3);
    EXPECT_LT(glm::distance(scene->FindBelow("Ball")->Position(), scene->FindBelow("pointB")->Position()), 1);

    driver->Key("A");
    driver->Key("A");
    std::vector<std::string> lines;
    for (const DebugConsole::LogInfo& line : DebugConsole::Instance().logInfos)
        lines.push_back(line.condition);
    // Other lines may be logged as well, and the order is left open.
    EXPECT_THAT(lines, testing::IsSupersetOf({"list1=====999", "list2=====200", "0", "1"}));
}

} // namespace
