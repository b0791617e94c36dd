#pragma once

#include <string_view>

// A place where the game offers an advert, by the names that analytics knows it under.
struct AdPlacement {
    std::string_view position, zumiPosition;
    int type;
    // A press of its button may be filed under another type or name than the video.
    int buttonType = type;
    std::string_view buttonPosition = zumiPosition;
};

struct AdPlacements {
    static constexpr AdPlacement doubleIncome{"doublereward", "多倍奖励_双倍收益", 3};
    static constexpr AdPlacement doubleOffline{"offline", "多倍奖励_离线双倍", 3};
    static constexpr AdPlacement doubleOfflineAgain{"doubleOfflineReward", "多倍奖励_重新领取双倍离线奖励", 3};
    static constexpr AdPlacement superRevolution{"superRevolution", "多倍奖励_超级变革", 3};
    static constexpr AdPlacement skipRevolutionCooldown{"jumpOverRevolution", "跳过_变革跳过冷却", 9};
    static constexpr AdPlacement singleDraw{"SingleDraw", "抽奖_单次抽卡", 1};
    static constexpr AdPlacement redrawSingle{"ReDraw", "抽奖_单抽重新抽卡", 1, 1, "抽奖_单抽重新抽卡_广告"};
    static constexpr AdPlacement redrawFive{"ReDraw", "抽奖_五连重新抽卡", 1, 1, "抽奖_重新抽卡"};
    static constexpr AdPlacement giantPoints{"AddGiantPoint", "伟人点获取_伟人点广告", 1, 1, "伟人_获取伟人点"};
    static constexpr AdPlacement battleWin{"battlewin", "多倍奖励_双倍钻石", 3};
    static constexpr AdPlacement breakfast{"meal", "干饭_早饭", 0, 3};
    static constexpr AdPlacement dinner{"meal", "干饭_晚饭", 0, 3};
    static constexpr AdPlacement food{"food", "抽奖_胡萝卜奖励", 1};
    static constexpr AdPlacement diamondMine{"diamondMine_double", "钻石_钻石矿双倍", 0, 3};
    static constexpr AdPlacement arenaTicket{"arenaTicket", "获取道具_竞技场门票", 14};
    static constexpr AdPlacement bossTicket{"bossTicket", "获取道具_Boss战门票", 14};
};
