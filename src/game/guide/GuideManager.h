#pragma once

#include "game/core/MonoSingleton.h"
#include "game/guide/GuideCondition.h"
#include "game/guide/GuideType.h"

// Keeps track of the tutorial.
class GuideManager : public MonoSingleton<GuideManager> {
public:
    // Records it and saves, the first time.
    void ReachCondition(GuideCondition condition);
    static bool HasReached(GuideCondition condition);
    // Opens the guide that is due, if any.
    void ShowGuide() {}
    // Goes on from the guide that runs, if any.
    void NextGuide() {}

    GuideType CurGuideType = GuideType::Max;
    bool InGuide = false;
};
