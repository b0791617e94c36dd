/*
 * Puts small fixtures on the running game's screen and checks what AuditScreen reports about them:
 * text in the wrong language or script, toasts over controls or popup titles, and text cut by the
 * edge of the screen. Each test starts the game once and walks a table of cases. A case adds its
 * nodes, lets a frame pass, filters the faults by a piece of text and destroys the nodes, because
 * the next case reuses the same names. An empty expected report demands silence.
 */
#include "driver/ScreenAudit.h"
#include "driver/Scenario.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationManager.h"
#include "game/ui/UIMgr.h"

namespace {

using testing::HasSubstr;

class ScreenAudit : public Scenario {
protected:
    // What the check says of a line that the screen shows over everything else.
    // What the check says of the screen, in the lines that hold `part`.
    static std::vector<std::string> FaultsAbout(std::string_view part)
    {
        std::vector<std::string> faults;
        for (const std::string& fault : AuditScreen())
            if (fault.find(part) != fault.npos)
                faults.push_back(fault);
        return faults;
    }

    // Hangs one line of text on the current canvas, audits it after a frame and takes it away
    // again. With `typed` the node gets the tag "Unlocalised", which exempts a player's own words;
    // an empty tag holds the line to the game's language.
    std::vector<std::string> FaultsOf(std::string_view text, bool typed)
    {
        const Ref<Node> line = Templates::Instantiate(
            Value::ParseYaml("{name: Fixture, size: [700, 160], Text: {size: 28, color: $ink, rich: false}}",
                             "Fixture"),
            &Canvas::Current()->GetNode());
        line->tag = typed ? "Unlocalised" : "";
        line->Get<Text>()->SetText(std::string(text));
        driver->Frames(1);
        // The slash and the closing space pin the filter to a path that ends in Fixture, so faults
        // found elsewhere on the screen don't count.
        const std::vector<std::string> faults = FaultsAbout("/Fixture ");
        line->Destroy();
        driver->Frames(1);
        return faults;
    }
};

TEST_F(ScreenAudit, ReportsAWordInTheWrongLanguageOrScriptButNotWhatAPlayerTyped)
{
    struct Case {
        Language language;
        std::string text;
        bool typed;
        // Empty for a line that is sound.
        std::string report;
    };
    // Names of languages in their own script are sound, and so are short marks such as Lv.5, x3 or
    // SSR and a file path. MB passes right after a number, as in 12.5MB, but is a stray Latin word
    // when it stands alone.
    const std::vector<Case> cases = {
        {Language::EN, "Farms 农业", false, "is Chinese in the English game"},
        {Language::EN, "English 简体中文 繁體中文", false, ""},
        {Language::EN, "跳跳", true, ""},
        {Language::ZH_CN, "Warren", false, "holds the Latin word \"Warren\" in the ZH_CN game"},
        {Language::ZH_CN, "竞技场 Arena", false, "holds the Latin word \"Arena\""},
        {Language::ZH_CN, "Lv.5 LV.3 v1.1.6 x3 1.50e16 SSR QQ群", false, ""},
        {Language::ZH_CN, "旧文件保存在：\n/home/clover/.local/share/warren", false, ""},
        {Language::ZH_CN, "Hopper", true, ""},
        {Language::ZH_CN, "纹理内存：12.5MB", false, ""},
        {Language::ZH_HK, "MB 記憶體", false, "holds the Latin word \"MB\""},
        {Language::ZH_CN, "农業", false, "holds 業 of the other script in the ZH_CN game"},
        {Language::ZH_HK, "農业", false, "holds 业 of the other script in the ZH_HK game"},
        {Language::ZH_HK, "農業 English 简体中文", false, ""},
        {Language::ZH_HK, "Thistle", false, "holds the Latin word \"Thistle\""},
    };
    Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", NameOf(test.language), test.text));
        LocalizationManager::Instance().TransLanguage(test.language);
        const std::vector<std::string> faults = FaultsOf(test.text, test.typed);
        if (test.report.empty())
            EXPECT_THAT(faults, testing::IsEmpty());
        else
            EXPECT_THAT(faults, testing::ElementsAre(HasSubstr(test.report)));
    }
}

// Over a shade that keeps the main screen from being pressed, so that only the fixture's controls are.
Ref<Node> OpenOnCanvas(std::string_view children)
{
    // `children` is pasted into the list after the shade, so it may hold several nodes parted by
    // commas. Later siblings are drawn over earlier ones, which keeps the shade beneath the
    // fixture's own controls.
    const std::string yaml = fmt::format("{{name: Fixture, anchor: fill, children: [{{anchor: fill, Image: {{color: "
                                         "$shade, blocksPointer: true}}}}, {}]}}",
                                         children);
    return Templates::Instantiate(Value::ParseYaml(yaml, "Fixture"), &UIMgr::Instance().UIRoot());
}

TEST_F(ScreenAudit, ReportsAToastOverAControlOrAPopupsTitleThatItIsDrawnOver)
{
    struct Case {
        const char* what;
        std::string children;
        // The fixture opens after the toast, and is drawn over it.
        bool openedLater;
        std::string report;
    };
    const std::string button = "{name: Press, use: Kit/Button, with: {word: 确定}, at: [0, 10]}";
    // The toast sits at the origin, so it covers a button at y 10 but not one at y -400. The popup
    // is 400 high and centred on -200, which brings its upper edge to -200 + 200 = 0, under the
    // toast. The mask follows the button in the list and already keeps it from being pressed, so
    // the toast takes nothing away.
    const std::vector<Case> cases = {
        {"a button beneath", button, false, "lies over Canvas/Fixture/Press"},
        {"a button that opened later", button, true, ""},
        {"a button far below", "{name: Press, use: Kit/Button, with: {word: 确定}, at: [0, -400]}", false, ""},
        {"a button behind a mask", button + ", {anchor: fill, Image: {color: $clear, blocksPointer: true}}", false, ""},
        {"a popup's title beneath",
         "{name: Popup, use: Kit/Popup, with: {title: Message.Title, size: [660, 400]}, at: [0, -200]}", false,
         "lies over the title Canvas/Fixture/Popup/Frame/Ribbon"},
        {"a list that it lies on", "{use: Kit/List, anchor: center, size: [700, 600]}", false, ""},
    };
    Driver& game = Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Both nodes go under the same root, so the order in which they are made decides which one
        // is on top.
        Ref<Node> fixture = test.openedLater ? nullptr : OpenOnCanvas(test.children);
        Node& toast = *Templates::Instantiate("Prefabs/Item/Tip", &UIMgr::Instance().UIRoot());
        toast.SetLocalPosition({0, 0, 0});
        if (test.openedLater)
            fixture = OpenOnCanvas(test.children);
        game.Frames(1);
        const std::vector<std::string> faults = FaultsAbout("the toast");
        if (test.report.empty())
            EXPECT_THAT(faults, testing::IsEmpty());
        else
            EXPECT_THAT(faults, testing::Contains(HasSubstr(test.report)));
        fixture->Destroy();
        toast.Destroy();
        game.Frames(1);
    }
}

TEST_F(ScreenAudit, ReportsATextCutByTheEdgeOfTheScreenButNotOneThatIsClippedInsideIt)
{
    struct Case {
        const char* what;
        std::string children;
        bool cut;
    };
    const auto line = [](int x, int y) {
        return fmt::format(
            "{{name: Line, at: [{}, {}], size: [300, 40], Text: {{size: 28, color: $ink, align: left}}}}", x, y);
    };
    // A line is 300 wide around its x, with its text at the left end. At -400 it spans -550 to
    // -250 and straddles the left edge; at 600 it starts at 450, beyond the right edge, and is
    // hidden rather than cut. The clip spans -350 to -50 while its line starts at -200 - 120 - 150
    // = -470, so the clip cuts the text before the screen does.
    const std::vector<Case> cases = {
        {"inside", line(-100, 0), false},
        {"over the left edge", line(-400, 0), true},
        {"over the top edge", line(-100, 675), true},
        {"wholly beyond the right edge", line(600, 0), false},
        {"clipped inside the screen",
         fmt::format("{{at: [-200, 0], size: [300, 60], Clip: , children: [{}]}}", line(-120, 0)), false},
    };
    Driver& game = Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<Node> fixture = OpenOnCanvas(test.children);
        fixture->FindBelow("Line")->Get<Text>()->SetText("Camps beaten: 0/4");
        game.Frames(1);
        const std::vector<std::string> faults = FaultsAbout("/Line ");
        if (test.cut)
            EXPECT_THAT(faults, testing::ElementsAre(HasSubstr("is cut by the edge of the screen")));
        else
            EXPECT_THAT(faults, testing::IsEmpty());
        fixture->Destroy();
        game.Frames(1);
    }
}

} // namespace
