#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gallery/Tour.h"
#include "game/core/EasyObjectPool.h"
#include "game/data/Records.h"
#include "game/online/panels/UI_Arena.h"
#include "game/online/panels/UI_ArenaChallenge.h"
#include "game/online/panels/UI_ArenaResult.h"
#include "game/online/panels/UI_ArenaReward.h"
#include "game/online/panels/UI_ArenaStore.h"
#include "game/online/panels/UI_Name.h"
#include "game/online/panels/UI_Network.h"
#include "game/ui/UIMgr.h"
#include "protocol/ServerNames.h"

// The arena on the game's own server, from the choice of a name to the store.
TOUR(Arena)
{
    tour.options.overrides.push_back("unlockAll=true");
    tour.Restart();
    tour.Tap("Bar_World");
    tour.Wait(1);
    tour.Show("arena-entry");
    tour.Tap("btnArena");
    tour.WaitFor("UI_Name/tvName");
    tour.Show("arena-name");
    // A name that reads as a robot's is refused before it is sent, for the reason that the server gives.
    tour.Tap("UI_Name/tvName");
    tour.Type(Tour::Typed("Clover", "小苜"));
    tour.Tap("UI_Name/btnConfirm");
    tour.WaitFor("Tip");
    tour.Wait(0.6);
    tour.Show("arena-name-refused");
    tour.WaitUntil([] { return !Shows("Tip"); }, 10);
    UIMgr::Find<UI_Name>()->tvName->SetText("");
    tour.Tap("UI_Name/tvName");
    tour.Type(Tour::Typed("Hopper", "跳跳"));
    tour.Tap("UI_Name/btnConfirm");
    tour.WaitFor("RankGroup/Name");
    tour.Wait(1);
    tour.Show("arena");

    tour.Tap("btnTicketAdd");
    tour.Wait(0.5);
    tour.Show("arena-ticket");
    tour.Tap("UI_ArenaTicket/btnClose");
    tour.Wait(1);
    // Every advert of the day watched.
    RegisterBody& user = *UI_Arena::Find()->userBody;
    const RegisterBody before = user;
    user.count = user.totalCount;
    tour.Tap("btnTicketAdd");
    tour.Wait(0.5);
    tour.Show("arena-ticket-none");
    tour.Tap("UI_ArenaTicket/btnClose");
    tour.Wait(1);
    user = before;

    tour.Tap("BtnChallenge");
    tour.WaitFor("UI_ArenaChallenge/btnBattle");
    tour.Show("arena-challenge");
    tour.Tap("UI_ArenaChallenge/btnClose");
    tour.Wait(1);
    tour.Tap("BtnNotes");
    tour.Wait(1);
    tour.Show("arena-history-empty");
    // A won battle, and three lost defences that offer their revenge, one to a player of a name near the longest and
    // one to a player whom the server named.
    const Ref<UI_ArenaChallenge> lists = UIMgr::Find<UI_ArenaChallenge>();
    const std::string named = ServerNames::Rabbit("04811235");
    for (const auto& [name, score] : {std::pair<std::string, int>{"Sorrel", 20},
                                      {"Mallow", -12},
                                      {"兔子王国里跑得最快的那只小白兔", -8},
                                      {named, -6}})
        EasyObjectPool::Instance()
            .GetObjectFromPool("RankItem", &*lists->Content)
            ->Get<ArenaRankItem>()
            ->SetUpHistoryRank({.score = score, .enemy = {.id = name, .name = name}});
    tour.Wait(0.5);
    tour.Show("arena-history");
    tour.Tap("UI_ArenaChallenge/btnClose");
    tour.Wait(1);

    tour.Tap("BtnReward");
    tour.Wait(0.5);
    tour.Show("arena-forecast");
    UIMgr::Find<UI_ArenaReward>()->SetUpReward({.rank = 3, .reward = {.type = "gold", .num = 320}});
    tour.Show("arena-season");
    UIMgr::Instance().CloseUI("UI_ArenaReward", false);

    // Points enough for all but the dearest giant, which was bought already.
    ArenaData::Get().CompetitivePoints = 1500;
    ArenaData::Get().boughtCache = {4};
    tour.Tap("BtnStore");
    tour.WaitFor("UI_ArenaStore/btnBuy");
    tour.Show("arena-store");
    UIMgr::Open<UI_ArenaCardDetail>()->Refresh("36");
    tour.Wait(0.5);
    tour.Show("arena-card");
    tour.Tap("UI_ArenaCardDetail/close_btn");
    tour.Tap("UI_ArenaStore/btnClose");

    // As the server answered a win, away from the arena.
    UI_Arena::HideForArenaBattle();
    const Ref<UI_ArenaResult> result = UIMgr::Open<UI_ArenaResult>();
    result->point = 10;
    result->tvRewardPoint->SetText("x10");
    result->back_btn_win->SetInteractable(true);
    result->showResult(true, 20);
    tour.Wait(1);
    tour.Show("arena-result");
    result->Close(false);
    UI_Arena::Open();
    tour.WaitFor("RankGroup/Name");
    tour.Tap("BtnHelp");
    tour.WaitFor("UI_ActivityTips/btnConfirm");
    tour.Show("arena-rules");
    tour.Tap("UI_ActivityTips/btnConfirm");
    tour.Wait(1);

    UI_Network::Show(nullptr);
    tour.Show("network");
}
