/*
 * Walks through the settings panels in one long tour: portraits, a redeemed code, languages, the
 * rating panel and feedback. Redeeming talks to an HTTP server inside this process, whose address
 * goes into the tour's options before Prepare is called. Most steps go through Visit, so the order
 * of the taps matters: a later one looks for a button on the panel that an earlier one opened.
 */
#include "gallery/Tour.h"
#include "game/core/GameSettings.h"
#include "game/data/CardData.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/progression/panels/UI_Apprate.h"
#include "game/ui/UIMgr.h"
#include "support/LoopbackServer.h"

namespace {

void Visit(Tour& tour, std::string_view target, const std::string& screen)
{
    tour.Tap(target);
    tour.Wait(0.5);
    tour.Show(screen);
}

} // namespace

TOUR(Settings)
{
    httplib::Server server;
    server.Post("/api/redeem/use", [](auto&, httplib::Response& response) {
        response.body = R"({"code":1,"data":{"redemption_package_name":"WELCOME","tools":[{"key":"coins","count":60},
            {"key":"diamonds","count":200},{"key":"frozen","count":300},{"key":"giantPoints","count":50},
            {"key":"giant_33","count":1}]}})";
    });
    // Declared after the server that it refers to, so it is destroyed before it.
    const LoopbackServer loopback(server);
    tour.options.server = loopback.Url("/api/");
    tour.Prepare([] {
        PlayerData::Get().epoch = 2;
        for (int id = 1; id <= 9; ++id)
            CardData::Get().GainGiant(std::to_string(id), 1);
    });

    Visit(tour, "headicon_btn", "settings");
    Visit(tour, "selectPortrait_btn", "settings-portraits");
    tour.Tap("portraitItem[8]");
    Visit(tour, "btnRedeem", "redeem");
    tour.Tap("evRedeemCode");
    tour.Type("WELCOME");
    Visit(tour, "btnConfirm", "redeem-gift");
    tour.Tap("btnGet");
    tour.Wait(4);
    tour.Tap("UI_Info/close_btn");

    // A reference to the shared instance, filled after the first pictures: "settings" shows the
    // panel without these extras and "settings-everything" with them.
    GameSettings& settings = GameSettings::Get();
    settings.chatGroup = "12345678";
    settings.chatGroupPicture = "Sprites/App/icon";
    settings.surveyUrl = settings.storeUrl = "https://warren.example/";
    Config::Get().openCheatButton = true;
    Visit(tour, "headicon_btn", "settings-everything");
    Visit(tour, "selectLanguage_btn", "settings-languages");
    tour.Tap(Vec2(5, 5));
    tour.Tap("UI_Info/close_btn");

    UIMgr::Open<UI_Apprate>();
    tour.Wait(0.5);
    tour.Show("rate");
    Visit(tour, "feedback_btn", "feedback");
}
