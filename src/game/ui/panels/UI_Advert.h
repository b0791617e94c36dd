#pragma once

#include "engine/audio/Voice.h"
#include "game/ui/UIBase.h"

// The game's own advert: a short film with a jingle and a countdown. It covers everything until it is closed, which the
// player may do at any time.
class UI_Advert : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    Event<> onEnded, onClosed;

private:
    Routine Play();
    void ShowMoment(float elapsed);
    void Leave();

    float seconds = 0;
    // The folder of the film's frames, which are spread evenly over its length.
    std::string film;
    int frameCount = 0;
    // Each has an equal share of the time.
    std::vector<Ref<Node>> captions;

    Ref<Image> picture;
    Ref<Slider> progress;
    Ref<Text> tvCountdown;
    Ref<Node> whilePlaying, whenEnded;
    Ref<Button> btnClose, btnCollect;

    Voice jingle;
};
