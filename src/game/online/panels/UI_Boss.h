#pragma once

#include "game/online/WorldBossConfig.h"
#include "game/online/WorldBossReward.h"
#include "game/online/panels/UI_Name.h"
#include "game/ui/UIBase.h"
#include "protocol/ActivityRecords.h"

#include <map>

class Item_BossSkill;
class UI_World;

// One world-boss activity: the player's tickets, score and reward box, the boss's skills and the time left. From it
// the player fights the boss, buys a ticket with an advert, reads the ranking and, once the challenges are over,
// collects the box.
class UI_Boss : public UIBase {
public:
    // Also after a battle against the boss, once the World tab is open again.
    static void Open(std::string_view id, bool fromBattle);

    void Fields(FieldList& fields) override;

    void InitView();
    void LoginWithName(Action action);
    // `inherited` is a name that the player chose for the arena.
    void Login(const std::string& userName, Action action, bool inherited = false);
    void LoadActivityInfo();
    void initReward();
    void RefreshTicket();
    // A second tap on the same skill hides its detail.
    void showDetail(Item_BossSkill& bossSkill, const WorldBossConfig::SkillInfo& skillInfo);

    std::string getActivityId() const { return _activity ? _activity->id : std::string(); }
    // Null before the first load.
    AcTicketInfo* getCurTicketInfo() { return _Ticket ? &*_Ticket : nullptr; }
    // The first step whose threshold the score has not reached; one past the last when it has reached them all.
    int getRankRewardStep(double score) const;
    // What the steps before `step` give together.
    int getTotalRankReward(int step) const;
    int getTotalReward() const;

    Ref<Text> tvTicket, tvCountDown, tvCountDownDesc, tvScore, tvTotalStep, tvTips;
    Ref<Button> btnTicketAdd, btnChallenge, btnRank, btnCollect, btnBack, btnHelp, btnHelpClose, btnHelpOk;
    Ref<Node> SkillGroup, skillDetailPop, diamondObject, bossEffect, HelpPanel;

    std::optional<Activity> _activity;
    std::optional<AcTicketInfo> _Ticket;
    bool fromBattle = false;

private:
    void OnCreate() override;
    void Update() override;
    void OnChallenge();
    void OnTicketAdd();
    void OnRank();
    void Collect();
    // Logs in with the name, or closes the panel when the player gave none.
    UI_Name::Callback NameAnswer(Action action);
    void SetPeriodLook(bool canGo, const char* description, int64_t secondsLeft);

    std::map<int, WorldBossRankReward> _bossRankRewards;
    const WorldBossConfig* bossConfig = nullptr;
    bool activityCanGo = false, collectingReward = false;
    Ref<UI_World> _uiWorld;
    std::string curSkillName;
};
