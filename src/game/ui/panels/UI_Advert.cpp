/*
 * Runs a timed picture show. Opening it starts the jingle and a routine that, frame by frame,
 * turns the elapsed time into a picture, a caption, a bar and a countdown. When the time is up,
 * the routine swaps the playing node for the ended one and fires onEnded. Both buttons lead to the
 * same exit, so onClosed can come without onEnded before it.
 */
#include "game/ui/panels/UI_Advert.h"

#include "engine/audio/SoundClip.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AdvertNetwork.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"

#include <cmath>

REGISTER_COMPONENT(UI_Advert);

void UI_Advert::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    REQUIRED_FIELDS(seconds, film, frameCount, captions);
    FIELDS(picture, progress, tvCountdown, whilePlaying, whenEnded, btnClose, btnCollect);
}

void UI_Advert::OnView()
{
    UIBase::OnView();
    btnClose->onClick.Set(this, &UI_Advert::Leave);
    btnCollect->onClick.Set(this, &UI_Advert::Leave);

    jingle.SetClip(SoundClip::Load("Sound/advert"));
    jingle.SetMute(SoundMgr::Instance().isSoundMute());
    jingle.Play();
    StartRoutine(Play());
}

// On real time, as a battle may have sped the game up or a tutorial stopped it.
Routine UI_Advert::Play()
{
    for (float elapsed = 0; elapsed < seconds;) {
        ShowMoment(elapsed);
        co_await NextFrame();
        // During a pause the loop still draws and waits, but the time stands still.
        if (!AdvertNetwork::Instance().IsPaused())
            elapsed += Time::RealDelta();
    }
    // The loop ends before it draws the last moment, so this fills the bar and brings the
    // countdown to 0.
    ShowMoment(seconds);
    whilePlaying->SetActive(false);
    whenEnded->SetActive(true);
    onEnded();
}

void UI_Advert::ShowMoment(float elapsed)
{
    const float share = elapsed / seconds;
    // With 30 frames, a share of 0.5 gives frame 15. A share of 1 would give 30, which the min
    // brings back to 29, the last.
    const auto current = [share](int count) { return std::min(int(share * float(count)), count - 1); };

    picture->SetSprite(fmt::format("{}/{:03}", film, current(frameCount)));
    for (int i = 0; i < std::ssize(captions); ++i)
        captions[i]->SetActive(i == current(int(captions.size())));
    progress->SetValue(share);
    tvCountdown->SetText(Word("Advert.Countdown", std::ceil(seconds - elapsed)));
}

void UI_Advert::Leave()
{
    jingle.Stop();
    CloseSelf(true);
    onClosed();
}
