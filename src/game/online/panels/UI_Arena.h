#pragma once

#include "game/ui/UIBase.h"
#include "protocol/ArenaRecords.h"

#include <functional>

class ArenaRankItem;

// The arena: the player's login, the whole ranking with the player's own row, the tickets, the arena's code and the
// time left in the season. The lists, the store, the season's reward and the tickets open from it.
class UI_Arena : public UIBase {
public:
    // The battle core reopens it after an arena battle.
    static void Open();
    static Ref<UI_Arena> Find();
    // Closes it and the lists for a battle, keeping both.
    static void HideForArenaBattle();
    // The points that the server holds and the local ones.
    static int getTotalPoint();

    void Fields(FieldList& fields) override;
    void OnView() override;
    void OnDisView() override;

    // `name` is "" for a player who has an arena account. `action` hears first whether the server accepted it.
    void Login(const std::string& name, std::function<void(bool)> action);
    void LoadRank();
    void CheckReward();
    void SubmitReward(std::function<void(bool)> cbk);
    void RefreshTicket();
    void RefreshBattleState();
    void OnShopButtonDown();
    void GoChallenge();
    void OnBack();

    Ref<Text> tvArenaCode, tvArenaRemainTime, tvTicket;
    Ref<ArenaRankItem> RankItem;
    Ref<Node> RankGroup;
    Ref<Button> BtnReward, BtnStore, BtnHelp, BtnNotes, BtnChallenge, quit_btn, btnTicketAdd;

    std::optional<RegisterBody> userBody;
    std::optional<RankBody> rankBody;
    std::optional<RewardData> rewardData;
    bool canClick = false;
    // The last login or ranking was refused or went unanswered, and the panel asks for nothing more.
    bool failed = false;
    float expireTime = 0;

private:
    void OnCreate() override;
    void Update() override;
    void AskName(bool always);
    // `user` is the answer's data, none when it failed.
    void OnRegistered(const std::string& name, const ResponseBody<RegisterBody>& answer, const RegisterBody* user);
    void OnRanking(const RankBody& ranking);
    void ShowRemainTime();
    // Runs `action`, with the squash effect unless told otherwise, once the ranking is in.
    void Bind(Button& button, std::string_view event, std::function<void()> action, bool squash = true);
    void ClearRows();
};
