/*
 * Exercises the panel manager and the word tables with a small panel of the test's own, next to
 * the game's real message box. The fixture writes templates and a word table to a temporary folder
 * and hands it to the game as extra content before the start. The tests then open, cover, hide and
 * destroy panels by class or name, and switch languages while some are hidden.
 */
#include "driver/Scenario.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/LocalizationManager.h"
#include "game/ui/LocalizationtText.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_Message.h"

using testing::ElementsAre;

namespace {

class Probe : public UIBase {
public:
    void OnView() override
    {
        UIBase::OnView();
        ++views;
    }
    // Reads the word anew on each refresh, so that a test can see whether a language switch
    // reached this panel.
    void RefreshUI() override { word = Word("领取"); }

    int views = 0;
    std::string word;
};

REGISTER_COMPONENT(Probe);

class Panels : public Scenario {
protected:
    Panels()
    {
        for (const char* name : {"Probe", "Guide/UI_Lesson"})
            content.Write(fmt::format("templates/Prefabs/UI/{}.yaml", name), "Probe:");
        // The key is followed by the English text, two Chinese ones and a font size for each. A
        // size of -1 keeps the text's own, and the quotes and the written \n become plain text and
        // a line break.
        content.Write("tables/Words/probe.tsv", "Probe.Big\t\"Two\"\\nlines\t大\t大\t-1 40 40");
        options.content = content.Path();
    }

    TempFolder content;
};

TEST_F(Panels, AreCachedRaisedHiddenAndDestroyed)
{
    Driver& game = Start();
    UIMgr& panels = UIMgr::Instance();
    const Ref<Probe> probe = UIMgr::Open<Probe>();
    UI_Message::Tell("hello");
    EXPECT_EQ(TopPanel(), "UI_Message");

    EXPECT_EQ(UIMgr::Open<Probe>(), probe);
    EXPECT_EQ(probe->views, 2);
    EXPECT_EQ(TopPanel(), "Probe");
    // Negative because the message box now lies below the probe, which its second opening raised.
    EXPECT_EQ((panels.ComparerIndex<UI_Message, Probe>()), -1);

    // False hides the panel but keeps the object, so Find still returns it.
    probe->CloseSelf(false);
    EXPECT_EQ(TopPanel(), "UI_Message");
    EXPECT_EQ(UIMgr::Find<Probe>(), probe);

    // Destroyed within the second after which the click effects are added.
    panels.DisposeUI("Probe");
    EXPECT_FALSE(probe);
    game.Tap("btnConfirm");
    EXPECT_FALSE(panels.ContainUI("UI_Message"));
    game.Wait(2);
}

TEST_F(Panels, OtherNamesWrongClassesAndMissingTemplates)
{
    Driver& game = Start();
    const Ref<Probe> lesson = UIMgr::Open<Probe>("Guide/UI_Lesson");
    // The short name finds the panel without its folder or the UI_ prefix.
    EXPECT_EQ(UIMgr::Find<Probe>("Lesson"), lesson);
    EXPECT_FALSE(UIMgr::Open<UI_Message>("Guide/UI_Lesson"));
    UIMgr::Instance().CloseGuideUI("UI_Lesson", false);
    EXPECT_FALSE(lesson->IsActive());

    EXPECT_FALSE(UIMgr::Open<Probe>("Nowhere"));
    // Exactly one error: the wrong class above gave an empty reference without logging any.
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Can't Find UI by Name = Nowhere"));
}

TEST_F(Panels, AMessageReportsBothAnswersAndStaysOpen)
{
    Driver& game = Start();
    std::vector<bool> answers;
    UI_Message::Show("first", [](bool) { FAIL() << "was replaced"; });
    UI_Message::Show("second", [&](bool confirmed) { answers.push_back(confirmed); });
    game.Tap("UI_Message/btnClose");
    game.Tap("UI_Message/btnConfirm");
    // The second Show replaced the first callback, and closing counts as a "no" that leaves the
    // box open for the confirm after it.
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(TextOf("tvMessage"), "second");
}

TEST_F(Panels, ALanguageSwitchRewritesOpenAndHiddenTextsAndIsSaved)
{
    Driver& game = Start();
    const Ref<Probe> hidden = UIMgr::Open<Probe>();
    hidden->CloseSelf(false);
    UI_Message::Tell("");
    const Ref<Text> text = UIMgr::Find<UI_Message>()->tvMessage;
    const float ownSize = text->FontSize();
    BindWord(*text, "Probe.Big");
    EXPECT_EQ(text->GetText(), "Two\nlines");

    LocalizationManager::Instance().TransLanguage(Language::ZH_CN);
    EXPECT_EQ(TextOf("btnConfirm"), "确定");
    // The panel was hidden during the switch and must still have been refreshed.
    EXPECT_EQ(hidden->word, "领取");
    EXPECT_EQ(text->FontSize(), 40);
    LocalizationManager::Instance().TransLanguage(Language::EN);
    EXPECT_EQ(text->FontSize(), ownSize);

    LocalizationManager::Instance().TransLanguage(Language::ZH_HK);
    game.Kill();
    game.Restart();
    EXPECT_EQ(Word("领取"), "領取");
    EXPECT_EQ(Word(std::string("no such key")), "");
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("没有此id的配置：no such key"));
}

} // namespace
