/*
 * Drives the settings panel by taps, as a player would, and checks what it changes, saves and
 * pays: language, sound, portrait, the hidden clear button, the survey and redeem codes.
 * SettingsPanel supplies the taps, and two fixtures build on it for the codes: Redeem answers with
 * hand-written JSON to try odd packages, while RedeemAtServer runs the real service under a clock
 * that the test moves. Restart and Kill stand between a change and its check wherever the change
 * has to outlast the session.
 */
#include "driver/ClockedServer.h"
#include "driver/Scenario.h"
#include "driver/ScreenAudit.h"
#include "engine/platform/Links.h"
#include "engine/render/Sprite.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"
#include "game/ui/UIMgr.h"
#include "support/LoopbackServer.h"

#include <atomic>

namespace {

class SettingsPanel : public Scenario {
protected:
    // The pause lets the panel that a tap opens or closes settle before the next tap looks for its
    // target.
    void Press(std::string_view target)
    {
        driver->Tap(target);
        driver->Wait(0.4);
    }
    void ChooseLanguage(int index)
    {
        Press("selectLanguage_btn");
        Press(fmt::format("item[{}]", index));
    }
    // On the redeem panel, from the settings.
    void EnterCode(std::string_view code)
    {
        // Expects the settings to be open with no redeem panel over them. A refused code leaves
        // the redeem panel up, so callers close it before they enter another.
        Press("btnRedeem");
        Press("evRedeemCode");
        driver->Type(std::string(code));
        Press("btnConfirm");
    }
};

TEST_F(SettingsPanel, ALanguageReachesEveryOpenTextAndSurvivesARestart)
{
    options.overrides.push_back("unlockAll=true");
    Driver& game = Start();
    Press("headicon_btn");
    ChooseLanguage(1);
    EXPECT_EQ(TextOf("UI_Info/Title"), "設定");
    EXPECT_THAT(TextOf("UI_Object"), testing::HasSubstr("農業"));

    for (const char* tab : {"Bar_Develop", "Bar_Research"}) {
        game.Restart();
        EXPECT_THAT(TextOf("UI_Object"), testing::HasSubstr("農業"));
        Press(tab);
        Press("headicon_btn");
        ChooseLanguage(2);
        EXPECT_THAT(AuditScreen(), testing::IsEmpty()) << tab;
        // Goes back to the second entry, because the next round begins with a restart and expects
        // the traditional script again.
        ChooseLanguage(1);
    }
}

TEST_F(SettingsPanel, SwitchesAndThePortraitAreKept)
{
    Driver& game = Start([] { CardData::Get().GainGiant("7", 1); });
    Press("headicon_btn");
    Press("musicSwitch_btn");
    Press("selectPortrait_btn");
    EXPECT_EQ(FindAll("portraitItem").size(), 3u);
    Press("portraitItem[2]");
    EXPECT_EQ(TopPanel(), "UI_Info");

    // A kill gives the game no chance to save on its way out, so the choices must have been
    // written when they were made.
    game.Kill();
    game.Restart();
    EXPECT_TRUE(SoundMgr::Instance().isBgmMute());
    EXPECT_FALSE(SoundMgr::Instance().isSoundMute());
    EXPECT_EQ(PlayerData::Get().portraitPath, "Sprites/Portrait/Portrait_7");
    EXPECT_TRUE(Sprite::Find(PlayerData::Get().portraitPath));
}

TEST_F(SettingsPanel, TheGestureNeedsItsSettingAndAClearLeavesNoSave)
{
    Driver& game = Start();
    Press("headicon_btn");
    // Taps the music and the sound switch in turn, two taps a pair, without the pause that Press
    // adds.
    const auto alternate = [&](int pairs) {
        for (int i = 0; i < 2 * pairs; ++i)
            game.Tap(i % 2 == 0 ? "musicSwitch_btn" : "soundSwitch_btn");
    };
    alternate(15);
    game.Tap("soundSwitch_btn");
    EXPECT_FALSE(Shows("clear_btn"));

    // With the count at 4, one pair gives two taps and shows nothing, and the second pair brings
    // the button. The 31 taps made before the setting was changed therefore don't count towards
    // it.
    GameSettings::Get().developerGestureCount = 4;
    alternate(1);
    EXPECT_FALSE(Shows("clear_btn"));
    alternate(1);
    game.Tap("clear_btn");
    EXPECT_FALSE(game.IsRunning());
    EXPECT_FALSE(exists(data.Path() / "Save") || exists(data.Path() / "BackUp"));
}

TEST_F(SettingsPanel, TheSurveyIsOfferedOnlyWithAnAddressAndPaysOnce)
{
    Driver& game = Start();
    Press("headicon_btn");
    EXPECT_FALSE(Shows("goto_btn") || Shows("qqGroupNum_txt"));
    Press("UI_Info/close_btn");

    // Set while the panel is closed, since the offer is decided when the panel opens.
    GameSettings::Get().surveyUrl = "https://survey.example/warren";
    Press("headicon_btn");
    Press("goto_btn");
    game.Wait(2);
    EXPECT_EQ(PlayerData::Get().diamond, 50);
    EXPECT_THAT(Links::Recorded(), testing::ElementsAre("https://survey.example/warren"));
    Press("headicon_btn");
    EXPECT_FALSE(Shows("goto_btn"));
}

// The code that is typed is the index of the data that the server answers with.
class Redeem : public SettingsPanel {
protected:
    Driver& StartWith(std::vector<std::string> answers)
    {
        // The handler outlives this call, so it captures its own copy of `answers`. Each code must
        // be a number below their count, because it is used directly as an index.
        server.Post("/api/redeem/use", [this, answers](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            const std::string& answer = answers.at(std::stoi(Value::ParseJson(request.body).Find("code")->text));
            response.body = R"({"code":1,"data":)" + answer + "}";
        });
        loopback.emplace(server);
        options.server = loopback->Url("/api/");
        Start();
        Press("headicon_btn");
        return *driver;
    }
    void Enter(size_t code) { EnterCode(std::to_string(code)); }

    httplib::Server server;
    std::optional<LoopbackServer> loopback;
    std::atomic<int> requests = 0;
};

TEST_F(Redeem, APackageIsShownAndPaidOnceEvenIfTheGameQuitsFirst)
{
    // Six tools come in but five are shown, because "hats" is not a kind that the game knows. A
    // number in the key multiplies the count: frozen_3 with a count of 5 pays 3 * 5 = 15 iron.
    Driver& game = StartWith({R"({"redemption_package_name":"Hello","tools":[{"key":"diamonds","count":100},
        {"key":"frozen_3","count":5},{"key":"giantPoints","count":7},{"key":"giant_4","count":1},
        {"key":"coins_2","count":30},{"key":"hats","count":1}]})"});
    // Confirming an empty field must not reach the server.
    Press("btnRedeem");
    Press("btnConfirm");
    EXPECT_EQ(requests, 0);
    Press("UI_Redeem/btnClose");

    Enter(0);
    // Titled in the player's language, whatever the service calls the package.
    EXPECT_EQ(TextOf("UI_Redeem/tvTitle"), Word("Redeem.Gift"));
    EXPECT_THAT(TextOf("rewardContent"), testing::StartsWith("+100 +15 +7 "));
    EXPECT_EQ(FindAll("rewardContent/tvNum").size(), 5u);
    Press("btnGet");
    game.Wait(3);
    EXPECT_EQ(PlayerData::Get().diamond, 100);
    EXPECT_EQ(PlayerData::Get().budget, 15);
    EXPECT_EQ(CardData::Get().giantPoint, 7);
    EXPECT_THAT(CardData::Get().giant, testing::ElementsAre("4"));

    // The game restarts before btnGet is pressed, and the second package is still paid: 100 + 100
    // = 200. This server hands out the same code again, so the sum shows one payment per answer.
    Enter(0);
    game.Restart();
    EXPECT_EQ(PlayerData::Get().diamond, 200);
}

TEST_F(Redeem, RefusalsAreWordedAndFaultyPackagesPayNothing)
{
    // Puts a sound gift of 9 diamonds before the faulty one, so that a package paid item by item
    // would leave diamonds behind. The final check for 0 thus proves that one bad item voids the
    // whole package. Among the bad ones, 70000 * 70000 = 4900000000 is too large for a 32-bit int,
    // and 2147483647 fits by itself but not with the 9 added.
    const auto with = [](std::string item) { return R"({"tools":[{"key":"diamonds","count":9},)" + item + "]}"; };
    const std::vector<std::string> answers = {R"({"error_code":2,"tools":[{"key":"diamonds","count":9}]})",
                                              with(R"({"key":"frozen_x","count":1})"),
                                              with(R"({"key":"giant_999","count":1})"),
                                              with(R"({"key":"frozen","count":-5})"),
                                              with(R"({"key":"frozen_70000","count":70000})"),
                                              with(R"({"key":"diamonds","count":2147483647})"),
                                              with(R"({"key":"coins","count":40000000})")};
    Driver& game = StartWith(answers);
    for (size_t code = 0; code < answers.size(); ++code) {
        SCOPED_TRACE(answers[code]);
        Enter(code);
        EXPECT_THAT(TextOf("Tip"), testing::HasSubstr(code == 0 ? "already been used" : "faulty"));
        EXPECT_FALSE(Shows("btnGet"));
        // Lets the tip fade, so that the next code isn't judged by this one's text.
        game.Wait(3);
        Press("UI_Redeem/btnClose");
    }
    EXPECT_EQ(PlayerData::Get().diamond, 0);
}

// The codes of the real server, whose clock the test turns.
class RedeemAtServer : public SettingsPanel {
protected:
    static constexpr int64_t day = ClockedServer::day, start = ClockedServer::friday;

    RedeemAtServer()
    {
        // The code is open from one day after `start` to three days after it. The test enters it
        // before the window and again on day 2.
        server.Server().Service().AddRedeemCode(
            {.code = "SPRING",
             .packageName = "Spring",
             .tools = {{.key = "diamonds", .count = 100}, {.key = "giantPoints", .count = 7}},
             .startedAt = start + day,
             .expiredAt = start + 3 * day});
        options.server = server.Url();
    }
    void Expect(std::string_view tip)
    {
        // Waits for either outcome, so that a code accepted by mistake fails at the checks below
        // instead of holding up the wait for a tip.
        driver->WaitUntil([] { return Shows("Tip") || Shows("btnGet"); });
        EXPECT_EQ(TextOf("Tip"), Word(tip));
        EXPECT_FALSE(Shows("btnGet"));
        driver->Wait(3);
        Press("UI_Redeem/btnClose");
    }

    // Declared before the server, which is built from this folder's path and has to be destroyed
    // first.
    TempFolder serverFolder;
    ClockedServer server{serverFolder.Path(), ClockedServer::ShippedRules()};
};

TEST_F(RedeemAtServer, ACodePaysOnceWithinItsWindow)
{
    Driver& game = Start();
    Press("headicon_btn");
    EnterCode("SPRING");
    Expect("Redeem.NotStarted");
    EnterCode("AUTUMN");
    Expect("Redeem.Unknown");

    server.now = start + 2 * day;
    EnterCode("SPRING");
    game.WaitFor("btnGet");
    Press("btnGet");
    game.Wait(3);
    EXPECT_EQ(PlayerData::Get().diamond, 100);
    EXPECT_EQ(CardData::Get().giantPoint, 7);
    EnterCode("SPRING");
    Expect("Redeem.Used");
    // The refusal must come from the server's memory of the claim and hold in a new session too.
    game.Restart();
    Press("headicon_btn");
    EnterCode("SPRING");
    Expect("Redeem.Used");
    EXPECT_EQ(PlayerData::Get().diamond, 100);

    // WINTER's window closed on day 3, so on day 4 it is expired although nobody has used it.
    server.now = start + 4 * day;
    server.Server().Service().AddRedeemCode({.code = "WINTER",
                                             .tools = {{.key = "diamonds", .count = 5}},
                                             .startedAt = start,
                                             .expiredAt = start + 3 * day});
    EnterCode("WINTER");
    Expect("Redeem.Expired");
    EXPECT_EQ(PlayerData::Get().diamond, 100);
}

} // namespace
