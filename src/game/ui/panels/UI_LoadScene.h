#pragma once

#include "game/ui/UIBase.h"

class GIFPlay;

// Covers the screen while a scene loads.
class UI_LoadScene : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;
    // From 0 to 1, though it never shows as complete.
    void SetProgress(float progress);

    Ref<Text> loadDesText;
    Ref<Image> loadProgressFill;
    Ref<GIFPlay> gif;
};
