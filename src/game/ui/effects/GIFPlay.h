#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class RawImage;
class Texture;
struct GifAnimation;

// Whether a player decodes its file itself, at once, or shows what AssetsManager has decoded.
ENUMERATION(GifLoadType, (ORIGINAL, 0), (ASSETSMANAGER, 1));
ENUMERATION(GifPlayState, (ONCE, 0), (LOOP, 1));

// Plays an animated image on a raw image, in scaled time. That is the one on its own node unless the template names
// another.
class GIFPlay : public Component {
public:
    using LOADTYPE = GifLoadType;
    using PLAYSTATE = GifPlayState;

    void Fields(FieldList& fields) override;

    // Loads it and rewinds. Nothing changes on screen while AssetsManager lacks the image, or when a player that
    // decodes for itself is given the same name without `force`.
    void SetGifFileName(std::string fileName, bool force = false);
    void ReloadGifAsset();
    void LoadFromAssetMananer();

    void Play();
    void Pause() { m_bIsPlayer = false; }
    // Rewinds, but leaves the picture as it is.
    void Stop();
    bool IsPlayer() const { return m_bIsPlayer; }

    // Shows the current slot's frame.
    void ChangeImage();
    std::shared_ptr<Texture> GetNextFrame() const;
    // In slots.
    int FrameCount() const;

    LOADTYPE loadType = LOADTYPE::ASSETSMANAGER;
    Ref<RawImage> m_RawImage;
    bool m_bAutoPlay = true;
    PLAYSTATE m_state = PLAYSTATE::LOOP;
    // Slots a second.
    int m_frameCount = 21;
    std::string m_GifFileName;
    // Whether it loads its image by itself when it starts.
    bool isLoad = true;

    int FrameIndex = 0;
    // After the last slot of each pass.
    Event<> playFinish;

private:
    void OnStart() override;
    void FixedUpdate() override;
    void Begin(std::shared_ptr<const GifAnimation> loaded);

    std::shared_ptr<const GifAnimation> animation;
    bool m_bIsPlayer = false;
    float oldTimer = 0;
};
