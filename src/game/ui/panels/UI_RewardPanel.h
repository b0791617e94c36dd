#pragma once

#include "game/ui/UIBase.h"

class Particles;

// The descriptions name the pools of their icons.
ENUMERATION(RewardObject, (Power, 0, "PowerObject"), (Diamond, 1, "DiamondObject"), (Point, 2, "ArenaPoint"),
            (Frozen, 3, "FrozenObject"));

// The clear overlay above every panel: flying rewards, confetti, the spinner and the block on all touches. Each of its
// operations brings it to the front, and it is never closed.
class UI_RewardPanel : public UIBase {
public:
    // `effectFinish` runs exactly once, also when the target's tweens are killed, the target is destroyed or the game
    // quits. It may thus outlive its panel: pass a PendingGrant, or wrap it in WhileAlive.
    static void ShowRewardEffects(RewardObject rewardObject, Ref<Node> start, Ref<Node> target, int effectNum,
                                  Action effectFinish, float animScale = 1);
    // A flag, not a counter.
    static void IgnoreAllClick(bool ignore);
    // Whether the flag is set. Asking does not open the overlay.
    static bool IsBlocking();
    static void ShowWinEffect();
    static void ShowLoading(bool ignoreClick);
    // Also lets touches through.
    static void HideLoading();

    void Fields(FieldList& fields) override;

    Ref<Particles> WinEffect;
    Ref<Image> loading;
    // What the spinner turns by in a second.
    Vec3 targetAnim{0, 0, -360};
};
