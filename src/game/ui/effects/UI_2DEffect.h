#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Image;
class PendingGrant;

// Shows numbered pictures one after another on its node's image, in scaled time, and runs callbacks at given frames.
// The image is hidden while it does not play.
class UI_2DEffect : public Component {
public:
    using FrameCallback = std::function<void(int framesShown)>;

    void Fields(FieldList& fields) override;

    // From the first frame. The frame events stay.
    void Play();
    // Also forgets the frame events. It stops by itself after the last frame.
    void Stop();
    void Pause() { isPlaying = false; }
    void Continue() { isPlaying = true; }

    // Runs once, in the first fixed step in which this many frames have been shown since Play.
    void RegisterFrameEvent(int triggerFrame, const Object* owner, FrameCallback eventCB);
    // Pays at that frame, or when the effect is stopped, hidden or destroyed before it.
    void PayAtFrame(int triggerFrame, const PendingGrant& grant);
    void UnregisterFrameEvent(int triggerFrame) { frameEvents.erase(triggerFrame); }
    void ClearFrameEvents() { frameEvents.clear(); }

    // Its {0} takes the frame's number, with as many digits as `numFormation` has.
    std::string resourcePath, numFormation = "000";
    int TotalFrameCount = 0, FrameRate = 24;
    // How many frames pass between releases of unused pictures; 0 for never.
    int UnloadAssetEveryFrame = 6;
    bool revert = false;
    // Stopping also ends the interface sound and lets the music be heard again.
    bool continuePlayBGM = false;

    int curFrameIndex = 0;
    bool isPlaying = false;

protected:
    void OnCreate() override;

private:
    void FixedUpdate() override;
    void NextFrame();
    void RaiseFrameEvents();
    Image& Picture() const;

    float timer = 0;
    OrderedMap<int, std::vector<FrameCallback>> frameEvents;
};
