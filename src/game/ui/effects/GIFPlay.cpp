/*
 * Plays a decoded GIF on a RawImage in fixed steps. SetGifFileName gets the animation from the
 * assets manager or by loading the file, and both ways end in Begin, which rewinds, shows the
 * first frame and may start playing. FixedUpdate then walks `FrameIndex` through the schedule, and
 * ChangeImage puts the frame it points at on the image.
 */
#include "game/ui/effects/GIFPlay.h"

#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "game/core/AssetsManager.h"

REGISTER_COMPONENT(GIFPlay);

void GIFPlay::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(loadType, m_bAutoPlay, m_state, m_frameCount, m_GifFileName, isLoad);
    OPTIONAL_FIELDS(m_RawImage);
    STATE_FIELDS(animation, FrameIndex, m_bIsPlayer);
}

void GIFPlay::OnStart()
{
    // Whoever made it may have given it an image, and set it going, already.
    if (isLoad && !animation && !m_GifFileName.empty())
        SetGifFileName(m_GifFileName, true);
}

void GIFPlay::SetGifFileName(std::string fileName, bool force)
{
    // Compared before the name is moved into the member, after which the two could no longer be
    // told apart.
    const bool isSame = animation && fileName == m_GifFileName;
    m_GifFileName = std::move(fileName);
    if (loadType == LOADTYPE::ASSETSMANAGER)
        LoadFromAssetMananer();
    else if (!isSame || force)
        ReloadGifAsset();
}

void GIFPlay::LoadFromAssetMananer()
{
    if (auto cached = AssetsManager::Instance().GetGIF(m_GifFileName))
        Begin(std::move(cached));
}

void GIFPlay::ReloadGifAsset()
{
    Stop();
    if (auto decoded = GifAnimation::Load(m_GifFileName))
        Begin(std::move(decoded));
    else
        Log::Warning("不能打开gif文件 \"{}\" 来自: {}", m_GifFileName, GetNode().name);
}

void GIFPlay::Begin(std::shared_ptr<const GifAnimation> loaded)
{
    animation = std::move(loaded);
    Stop();
    // Shows the first frame even when nothing starts playing. It needs the new animation and the
    // index 0 that Stop has just set.
    ChangeImage();
    if (m_bAutoPlay)
        Play();
}

void GIFPlay::Play()
{
    // Goes on from the current `FrameIndex`; only Stop rewinds.
    if (animation)
        m_bIsPlayer = true;
    else
        Log::Error("Can't Play Null GIF Textures");
}

void GIFPlay::Stop()
{
    m_bIsPlayer = false;
    FrameIndex = 0;
}

void GIFPlay::FixedUpdate()
{
    if (!m_bIsPlayer)
        return;
    // `m_frameCount` is a rate, the slots per second, and not the length of the animation: 25
    // gives slots of 0.04 seconds.
    const float slotLength = 1.0f / float(m_frameCount);
    oldTimer += Time::fixedStep;
    if (oldTimer < slotLength)
        return;
    // Keeps the remainder instead of clearing the timer, so the average speed stays right when a
    // slot isn't a whole number of fixed steps.
    oldTimer -= slotLength;
    if (++FrameIndex >= FrameCount()) {
        playFinish();
        // Also done when playing once, so the image ends on the first frame and not on the last.
        FrameIndex = 0;
        if (m_state == PLAYSTATE::ONCE)
            m_bIsPlayer = false;
    }
    ChangeImage();
}

int GIFPlay::FrameCount() const
{
    return animation ? int(animation->schedule.size()) : 0;
}

std::shared_ptr<Texture> GIFPlay::GetNextFrame() const
{
    if (FrameIndex < 0 || FrameIndex >= FrameCount())
        return nullptr;
    // The schedule names a frame for each slot, so a frame can last for several: 0, 0, 1 shows
    // frame 0 twice as long as frame 1.
    const size_t frame = animation->schedule[FrameIndex];
    return frame < animation->frames.size() ? animation->frames[frame] : nullptr;
}

void GIFPlay::ChangeImage()
{
    (m_RawImage ? m_RawImage : GetNode().Get<RawImage>())->SetTexture(GetNextFrame());
}
