#pragma once

#include "game/battle/BattleMode.h"
#include "game/ui/UIBase.h"

#include <functional>

// One more ticket for watching an advert, in the arena or at the world boss.
class UI_ArenaTicket : public UIBase {
public:
    // What the world boss's panel knows of its advert tickets, and what it does when one is granted.
    struct Activity {
        std::string id;
        int freeCount = 0, freeTotal = 0;
        std::function<void()> granted;
    };

    // Asks again for each advert's ticket whose answer was not heard, as after a kill in between.
    static void AskAgain();
    static void OpenForArena();
    static void OpenForActivity(Activity activity);

    void Fields(FieldList& fields) override;

    void Show(BattleMode battleMode);
    void RefreshTicket();
    void SubmitTicket(std::function<void(bool)> cbk);

    Ref<Button> BtnAD, btnClose;
    Ref<Text> adCountText;
    Ref<Node> ArenaTicket, ActivityTicket;

private:
    void OnCreate() override;
    void WatchAdvert();
    void GrantArena();
    void GrantActivity();
    void SetButtonWord(std::string_view key);

    BattleMode _battleMode = BattleMode::PVP;
    Activity activity;
};
