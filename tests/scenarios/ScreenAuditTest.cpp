#include "driver/ScreenAudit.h"
#include "driver/Scenario.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationManager.h"

namespace {

using testing::HasSubstr;

class ScreenAudit : public Scenario {
protected:
    // What the check says of a line that the screen shows over everything else.
    std::vector<std::string> FaultsOf(std::string_view text, bool typed)
    {
        const Ref<Node> line = Templates::Instantiate(
            Value::ParseYaml("{name: Fixture, size: [700, 160], Text: {size: 28, color: $ink, rich: false}}",
                             "Fixture"),
            &Canvas::Current()->GetNode());
        line->tag = typed ? "Unlocalised" : "";
        line->Get<Text>()->SetText(std::string(text));
        driver->Frames(1);
        std::vector<std::string> faults;
        for (const std::string& fault : AuditScreen())
            if (fault.find("/Fixture ") != fault.npos)
                faults.push_back(fault);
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

} // namespace
