#include "game/guide/UI_Guide10.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Records.h"
#include "game/economy/panels/UI_Main.h"
#include "game/online/panels/UI_Arena.h"
#include "game/online/panels/UI_ArenaChallenge.h"
#include "game/online/panels/UI_ArenaStore.h"
#include "game/online/panels/UI_Name.h"
#include "game/online/panels/UI_World.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Guide10);

namespace {

// The first row that a list shows, or none.
Ref<Node> FirstShown(const Node& list)
{
    for (const Ref<Node>& row : list.Children())
        if (row->IsActive())
            return row;
    return nullptr;
}

Ref<UI_Arena> ShownArena()
{
    const Ref<UI_Arena> arena = UI_Arena::Find();
    return arena && arena->IsActive() ? arena : nullptr;
}

// The name panel, while it asks.
Ref<UI_Name> Asking()
{
    const Ref<UI_Name> panel = UIMgr::Find<UI_Name>();
    return panel && panel->IsActive() ? panel : nullptr;
}

} // namespace

void UI_Guide10::Fields(FieldList& fields)
{
    GuidePanel::Fields(fields);
    FIELDS(screen_btn);
}

void UI_Guide10::OnCreate()
{
    GuidePanel::OnCreate();
    screen_btn->GetNode().SetActive(false);
    Counter::ShowGuide(14, "竞技场引导");
}

void UI_Guide10::OnStart()
{
    After(0.2f, [this] { ShowWorld(); });
}

void UI_Guide10::Update()
{
    GuidePanel::Update();
    // A player who gives up the name after a failed try leaves the arena: the guide has nothing left to show.
    if (stage == Stage::Naming && !sending && !Asking())
        Abandon("the name was not given");
}

void UI_Guide10::ShowWorld()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main || !main->Bar_World->GetNode().IsActiveInHierarchy())
        return Abandon("the main screen has no World button");
    world_btn = Copy(main->Bar_World->GetNode());
    OnPress(*world_btn, [this] { OnWorldButtonDown(); });
    PointAt(*world_btn);
    Say("Guide10-1", {0, 500}, HintStyle::FlyIn, [this] { RestartTapping(); });
}

void UI_Guide10::OnWorldButtonDown()
{
    PassOn(
        world_btn,
        [] {
            if (const Ref<UI_Main> main = UIMgr::Find<UI_Main>())
                main->OnWorldButtonDown();
        },
        0.2f, [this] { ShowArenaEntry(); });
}

void UI_Guide10::ShowArenaEntry()
{
    const Ref<UI_World> world = UIMgr::Find<UI_World>();
    if (!world || !world->IsActive() || !world->btnArena->GetNode().IsActiveInHierarchy())
        return Abandon("the World tab shows no arena");
    arena_btn = Copy(world->btnArena->GetNode());
    OnPress(*arena_btn, [this] { OnArenaButtonDown(); });
    // On the entry's emblem, so that the ring leaves its title and its words readable.
    PointAt(*arena_btn, {-213, 0});
}

void UI_Guide10::OnArenaButtonDown()
{
    PassOn(arena_btn, [] {
        if (const Ref<UI_World> world = UIMgr::Find<UI_World>())
            world->OnArenaButtonDown();
    });
    SetBlocking(false);
    // A player without an account is asked for a name, unless one was saved for the arena or the world boss: the
    // arena then logs in with it at once, as it does for a player with an account.
    if (ArenaData::Get().arenaUserId.empty() && Asking())
        return ShowNickname();
    HidePointers();
    SetBlocking(true);
    StartChallenge();
}

void UI_Guide10::ShowNickname()
{
    const Ref<UI_Name> name = Asking();
    stage = Stage::Naming;
    // The arena opens the name panel again when the server refuses a saved name, over this panel: the copy of the
    // confirm button must lie over the panel's own, or the arena would take the name without the guide.
    Raise();
    SetBlocking(false);
    HidePointers();
    name->btnClose->GetNode().SetActive(false);
    Drop(confirm_btn);
    confirm_btn = Copy(name->btnConfirm->GetNode());
    OnPress(*confirm_btn, [this] { OnConfirmButtonDown(); });
    // On the right of the input, so that the finger below it leaves the confirm button's word in view.
    PointAt(name->tvName->GetNode(), {170, 0});
    // Above the name panel: below the input lie the finger and the confirm button.
    Say("Guide10-2", {-170, 330}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide10::OnConfirmButtonDown()
{
    const Ref<UI_Name> panel = Asking();
    const Ref<UI_Arena> arena = ShownArena();
    if (sending || !panel || !arena)
        return;
    const std::optional<std::string> name = UI_Name::Vetted(panel->tvName->GetText(), "请输入昵称");
    if (!name)
        return;
    sending = true;
    arena->Login(*name, WhileAlive(this, [this](bool accepted) {
        sending = false;
        if (!accepted) {
            // The player may try another name, or leave.
            if (const Ref<UI_Name> asking = Asking())
                asking->btnClose->GetNode().SetActive(true);
            return;
        }
        HidePointers();
        Drop(confirm_btn);
        SetBlocking(true);
        StartChallenge();
    }));
}

void UI_Guide10::StartChallenge()
{
    stage = Stage::AwaitingRanking;
    waiting.Stop();
    waiting = StartRoutine(ShowChallangeGuide());
}

Routine UI_Guide10::ShowChallangeGuide()
{
    const double deadline = Time::RealNow() + rankingSeconds;
    Ref<Node> row;
    while (!row) {
        co_await NextFrame();
        const Ref<UI_Arena> arena = ShownArena();
        if (!arena) {
            Abandon("the arena closed before its ranking came");
            co_return;
        }
        row = FirstShown(*arena->RankGroup);
        if (row)
            break;
        // The server refused a saved name, and the arena asks for another.
        if (ArenaData::Get().arenaUserId.empty() && Asking()) {
            ShowNickname();
            co_return;
        }
        if (arena->failed || Time::RealNow() > deadline) {
            Abandon(arena->failed ? "the arena's login or ranking failed" : "the ranking did not come");
            co_return;
        }
    }
    stage = Stage::Other;
    co_await Seconds(0.5);
    row = ShownArena() ? FirstShown(*ShownArena()->RankGroup) : nullptr;
    const Ref<ArenaRankItem> item = row ? row->Get<ArenaRankItem>() : nullptr;
    if (!item || !item->btnBattle) {
        Abandon("the ranking has no row to show");
        co_return;
    }
    Raise();
    Node& screen = screen_btn->GetNode();
    LayOver(screen, *row);
    screen.SetActive(true);
    screen_btn->onClick.Set(this, [this] { OnScreenButtonDown(); });
    // The player's own row offers no challenge: its copy stays hidden, and the row itself leads on.
    const Node& battle = item->btnBattle->GetNode();
    challenge_btn = Copy(battle);
    challenge_btn->SetActive(battle.IsActive());
    OnPress(*challenge_btn, [this] { OnScreenButtonDown(); });
    PointAt(*challenge_btn);
    // Above the first row, clear of the finger below it and of the rivals.
    Say("Guide10-3", {-200, 220}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide10::OnScreenButtonDown()
{
    HidePointers();
    screen_btn->GetNode().SetActive(false);
    Drop(challenge_btn);
    const Ref<UI_Arena> arena = ShownArena();
    if (!arena)
        return Abandon("the arena closed");
    shop_btn = Copy(arena->BtnStore->GetNode());
    OnPress(*shop_btn, [this] { OnShopButtonDown(); });
    PointAt(*shop_btn);
    Say("Guide10-4", {200, 300}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide10::OnShopButtonDown()
{
    const Ref<UI_Arena> arena = ShownArena();
    if (!arena)
        return Abandon("the arena closed");
    PassOn(
        shop_btn, [&arena] { arena->OnShopButtonDown(); }, 0.3f, [this] { ShowStoreItem(); });
}

void UI_Guide10::ShowStoreItem()
{
    const Ref<UI_ArenaStore> store = UIMgr::Find<UI_ArenaStore>();
    if (!store || !store->IsActive())
        return Abandon("the arena's store did not open");
    const Ref<Node> first = FirstShown(*store->Content);
    if (!first)
        return ShowShopBack();
    awardItem_go = Copy(*first);
    // Only looked at: its buttons buy nothing.
    for (const Ref<Button>& button : awardItem_go->GetAllInChildren<Button>())
        button->onClick.Clear();
    // On the item's price, what the player will press to buy it with arena points, and not on the item's empty
    // middle.
    PointAt(Part(*awardItem_go, "btnBuy"));
    // Below the whole list, near the middle of the screen, so that the giants it speaks of stay in view.
    const auto ring = GetNode().ToLocal(circle->Position());
    const auto middle = GetNode().ToLocal(GetNode().Position());
    const float toMiddle = ring && middle ? middle->x - ring->x : 0;
    Say("Guide10-5", {toMiddle - 50, -750}, HintStyle::SlowPlaced, [this] {
        canSkip = true;
        RestartTapping();
    });
    AwaitReading(canSkip, [this] { ShowShopBack(); });
}

void UI_Guide10::ShowShopBack()
{
    canSkip = false;
    PassOn(awardItem_go, {});
    const Ref<UI_ArenaStore> store = UIMgr::Find<UI_ArenaStore>();
    if (!store || !store->IsActive())
        return Abandon("the arena's store closed");
    shopBack_btn = Copy(store->btnClose->GetNode());
    OnPress(*shopBack_btn, [this] { OnShopBackButtonDown(); });
    PointAt(*shopBack_btn);
}

void UI_Guide10::OnShopBackButtonDown()
{
    PassOn(shopBack_btn, {}, 0.5f, [this] { ShowQuit(); });
}

void UI_Guide10::ShowQuit()
{
    UIMgr& panels = UIMgr::Instance();
    if (panels.ContainUI("UI_ArenaStore"))
        panels.CloseUI("UI_ArenaStore", false);
    const Ref<UI_Arena> arena = ShownArena();
    if (!arena)
        return Abandon("the arena closed");
    quit_btn = Copy(arena->quit_btn->GetNode());
    OnPress(*quit_btn, [this] { OnQuitButtonDown(); });
    // The round way back is smaller than the ring: the ring stays on its middle.
    PointAt(*quit_btn);
}

void UI_Guide10::OnQuitButtonDown()
{
    Counter::OnSystemUnlock("竞技场");
    const Ref<UI_Arena> arena = ShownArena();
    EndGuide();
    // The way out of the arena does what it says.
    if (arena)
        arena->OnBack();
}
