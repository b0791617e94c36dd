#pragma once

#include "engine/motion/Tween.h"
#include "game/core/MonoSingleton.h"
#include "game/guide/GuideCondition.h"
#include "game/guide/GuideType.h"

#include <optional>
#include <span>

// Drives the tutorial: a chain of guides, one due at a time, each opening once the event that it waits for has been
// recorded. The due guide and the recorded events live in GuideData. It also places the ring, the finger and the
// hint with which every guide panel points at a control.
class GuideManager : public MonoSingleton<GuideManager> {
public:
    // Records it and saves, the first time.
    void ReachCondition(GuideCondition condition);
    static bool HasReached(GuideCondition condition);
    // Whether the event that the due guide waits for has been recorded.
    bool IsReachCondition() const;
    GuideCondition GetGudieCondition() const;
    static GuideCondition ConditionOf(GuideType guide);
    // Opens the due guide's panel, if the tutorial is on, the guide's event was recorded and no plot is showing. While
    // the income of an absence is on offer the guide waits, and ShowGuideAfterPopup asks again when that closes.
    void ShowGuide();
    void ShowGuideAfterPopup();
    // Whether a guide's panel is open.
    bool ShowsGuide() const;
    // Makes the next guide due, and saves. It passes the revolution's guide for a player who has had a revolution,
    // and the arena's while the activities are off. The guide's panel closes itself.
    void NextGuide();

    // The ring on a world position, moved by an offset in canvas units.
    static void SetCircle(Node& circle, Vec3 pos, Vec2 offset);
    // The finger below the ring, tapping or sliding.
    static void SetFinger(Node& finger, const Node& circle, bool punchAni);
    // Types `str` into the bubble in half a second. The first hint of a guide flies in from below the screen, and
    // `onFinish` runs when it lands; a later one is placed at once and runs `onFinish` before typing.
    void SetHint(Node& hint, Vec3 pos, Vec2 offset, std::string str, bool isFirstGuide, Action onFinish = {});
    // `keepClearOf` are the pointers that the bubble must not cover: it moves up or down, away from them.
    void SetHint_DoText(Node& hint, Vec3 pos, Vec2 offset, std::string str, Action onFinish, float duation,
                        bool isFirstGuide, std::span<const Node* const> keepClearOf = {});

    // Shows `str` in the bubble in place of its text, all at once and where it is, as a count that changes does.
    void RewordHint(Node& hint, const std::string& str);

    GuideType CurGuideType = GuideType::Guide1;
    // From the opening of a guide's panel until the next guide is due.
    bool InGuide = false;
    Tween hint_tween;

    // The tweens that type hints share this id, so that each new hint stops the last.
    static constexpr int hintTweenId = 1;

protected:
    void OnCreate() override;

private:
    void TypeHint(Node& hint, std::string str, float seconds);

    // A guide whose panel could not be made, which is not tried again in this run; the error was logged once.
    std::optional<GuideType> unopenable;
    // ShowGuide was asked while the income of an absence was on offer.
    bool waitsForPopup = false;
};
