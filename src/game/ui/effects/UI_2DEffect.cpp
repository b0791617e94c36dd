/*
 * Plays a picture sequence from fixed steps. Play shows the first picture at once; FixedUpdate
 * then advances the timer, shows the next picture when it is due, and raises the events whose
 * count has been reached. curFrameIndex counts the pictures shown, so it is also the index of the
 * next one. Running past the last picture calls Stop, which clears the image and the events.
 */
#include "game/ui/effects/UI_2DEffect.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/data/PlayerData.h"

REGISTER_COMPONENT(UI_2DEffect);

void UI_2DEffect::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(resourcePath, numFormation, TotalFrameCount, FrameRate, UnloadAssetEveryFrame, revert, continuePlayBGM);
}

Image& UI_2DEffect::Picture() const
{
    return *GetNode().Get<Image>();
}

void UI_2DEffect::OnCreate()
{
    // Play may have come before creation, and its first picture must stay visible.
    if (!isPlaying)
        Picture().SetEnabled(false);
}

void UI_2DEffect::Play()
{
    curFrameIndex = 0;
    timer = 0;
    isPlaying = true;
    NextFrame();
}

void UI_2DEffect::Stop()
{
    if (continuePlayBGM) {
        SoundMgr::Instance().StopSound();
        if (PlayerData::Get().musicSwitch == 1)
            SoundMgr::Instance().SetBgmMute(false);
    }
    isPlaying = false;
    Picture().SetEnabled(false);
    Picture().SetSprite(Sprite());
    // Comes after the image has let go of its sprite, so that the last picture can count as
    // unused.
    Sprite::ReleaseUnused();
    ClearFrameEvents();
}

void UI_2DEffect::NextFrame()
{
    if (curFrameIndex >= TotalFrameCount)
        return Stop();

    // With 10 frames, revert shows number 9 first and 0 last. A numFormation of three characters
    // writes 9 as 009.
    const int number = revert ? TotalFrameCount - curFrameIndex - 1 : curFrameIndex;
    const Sprite sprite = Sprite::Find(Format(resourcePath, fmt::format("{:0{}}", number, numFormation.size())));
    Picture().SetSprite(sprite);
    // A picture that is not found hides the image for that frame, and the count goes on.
    Picture().SetEnabled(bool(sprite));
    if (curFrameIndex > 0 && UnloadAssetEveryFrame > 0 && curFrameIndex % UnloadAssetEveryFrame == 0)
        Sprite::ReleaseUnused();
    ++curFrameIndex;
}

void UI_2DEffect::RegisterFrameEvent(int triggerFrame, const Object* owner, FrameCallback eventCB)
{
    frameEvents[triggerFrame].push_back(WhileAlive(owner, std::move(eventCB)));
}

void UI_2DEffect::PayAtFrame(int triggerFrame, const PendingGrant& grant)
{
    grant.PayIfHidden(GetNode());
    RegisterFrameEvent(triggerFrame, this, [grant](int) { grant.Pay(); });
}

void UI_2DEffect::FixedUpdate()
{
    if (isPlaying) {
        timer += Time::fixedStep;
        // At 24 frames a second the second picture is due at 1/24 second. At most one follows per
        // fixed step.
        if (timer >= float(curFrameIndex) / FrameRate)
            NextFrame();
    }
    // Also runs while paused, so an event registered then for a count already reached is still
    // raised.
    RaiseFrameEvents();
}

void UI_2DEffect::RaiseFrameEvents()
{
    // Taken out first, as a callback may stop the effect, or play it again with new events.
    const int shown = curFrameIndex;
    std::vector<FrameCallback> due;
    for (size_t i = 0; i < frameEvents.size();) {
        const int frame = frameEvents.EntryAt(i).first;
        if (frame > shown) {
            ++i;
            continue;
        }
        // After the erase `i` stays, as the next entry has moved into its place.
        std::ranges::move(frameEvents.at(frame), std::back_inserter(due));
        frameEvents.erase(frame);
    }
    for (const FrameCallback& callback : due)
        Guarded("frame event", [&] { callback(shown); });
}
