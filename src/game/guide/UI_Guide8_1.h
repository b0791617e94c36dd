#pragma once

#include "game/guide/GuideManager.h"
#include "game/ui/UIMgr.h"

// The guide through the first draw of giants, which follows the cards as they are turned.
class UI_Guide8_1 : public UIBase {
public:
    // Empty unless this guide is under way.
    static Ref<UI_Guide8_1> Running()
    {
        const GuideManager& guides = GuideManager::Instance();
        const bool runs = guides.InGuide && guides.CurGuideType == GuideType::Guide8_1;
        return runs ? UIMgr::Find<UI_Guide8_1>(NameOf(GuideType::Guide8_1)) : nullptr;
    }

    // Its mask blocks every tap while a card turns.
    void CloseHole() {}
    void PointAtNextCard() { ++turnoverCardIndex; }
    void ShowFinishDrawButtonGuide() {}

    int turnoverCardIndex = 0;
};
