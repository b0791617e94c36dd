#pragma once

#include "game/ui/UIBase.h"

class UI_Comics;

// Plays the opening comic over the whole screen, fades to black, and then starts the game.
class UI_ComicsPlay : public UIBase {
public:
    void Fields(FieldList& fields) override;
    // The name of a comic that AssetsManager has preloaded.
    void SetComic(std::string_view comicName);

    // Its image is also the black of the last fade.
    Ref<Button> clickMask;
    float bgmVolume = 0.5f, endFadeTime = 1;
    // Whether a tap turns a page that has shown for canSkipTime.
    bool ClickSkip = false;
    float canSkipTime = 1;

private:
    void OnCreate() override;
    void Update() override;
    void PlayNext(bool force);
    void FadeEnd();
    void onEnd();

    Ref<UI_Comics> comicData;
    bool fadeEnd = false;
    float skip_timer = 0;
};
