/*
 * Keeps the GL side of textures. Prepare answers the region to draw from, loading a texture on
 * first use and sending its waiting patches. Pictures from files go into the shared atlas when
 * they suit it and fit, and everything else gets a GL texture of its own. EndFrame drops what is
 * gone or long unused, and belongs after the frame's last Prepare, since it compares each entry's
 * last use with the current frame.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>

namespace {

// For the pictures that lie outside the atlas.
constexpr size_t largePictureBudget = 48 << 20;
// 3600 frames, a minute at 60 a second.
constexpr uint64_t framesKeptUnused = 60 * 60;

size_t BytesWithLevels(glm::ivec2 size)
{
    // Each smaller level has a quarter of the pixels, so all of them together add about a third:
    // 256 by 256 takes 349525 bytes rather than 262144.
    return size_t(size.x) * size.y * 4 * 4 / 3;
}

} // namespace

TextureRegion TextureCache::Prepare(const std::shared_ptr<Texture>& texture)
{
    Entry& entry = entries[texture.get()];
    // An entry can also be left over from an earlier texture at the same address.
    if (entry.source.expired()) {
        entry = {.source = texture, .isFromFile = !texture->File().empty()};
        Load(entry, *texture);
    }
    UploadPatches(entry, *texture);
    entry.lastDrawn = frame;
    return entry.region;
}

void TextureCache::Load(Entry& entry, const Texture& texture)
{
    if (!entry.isFromFile) {
        const int channels = texture.GetFormat() == Texture::Format::Alpha ? 1 : 4;
        Allocate(entry, texture.Size(), channels);
        // The buffer is all zeros, which leaves the texture transparent until its patches arrive.
        entry.own->Write(0, {0, 0}, texture.Size(), std::vector<uint8_t>(entry.bytes).data());
        if (channels == 4)
            glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }

    // If the file cannot be loaded, this single pixel remains and is kept like any other picture.
    Bitmap picture({1, 1});
    Guarded("drawing", [&] { picture = Bitmap::LoadPng(texture.File()); });
    // Done before the smaller levels are made, so that the hidden colour of transparent pixels
    // does not bleed into edges.
    picture.Premultiply();
    entry.suitsAtlas = PictureAtlas::Suits(picture.size);
    if (entry.suitsAtlas) {
        if (const auto region = atlas.Add(picture)) {
            entry.region = *region;
            entry.bytes = BytesWithLevels(picture.size);
            return;
        }
        // Only noted here, because regions handed out earlier in this frame still point into the
        // atlas. EndFrame acts on it.
        atlasOverflowed = true;
    }
    Allocate(entry, picture.size, 4);
    entry.own->Write(0, {0, 0}, picture.size, picture.Bytes());
    glGenerateMipmap(GL_TEXTURE_2D);
}

// Glyphs are made at the size at which they are shown, so a one-channel texture needs no smaller levels.
void TextureCache::Allocate(Entry& entry, glm::ivec2 size, int channels)
{
    // A longest side of 256 has 9 levels, from 256 down to 1, which are then capped at the atlas's
    // number.
    const int possibleLevels = int(std::bit_width(unsigned(std::max(size.x, size.y))));
    entry.own.emplace(size, channels, channels == 1 ? 1 : std::min(possibleLevels, PictureAtlas::levels));
    entry.region = {entry.own->Id()};
    entry.bytes = channels == 1 ? size_t(size.x) * size.y : BytesWithLevels(size);
}

void TextureCache::UploadPatches(Entry& entry, Texture& texture)
{
    const std::vector<Texture::Patch> patches = texture.TakePatches();
    const bool hasColour = texture.GetFormat() == Texture::Format::Rgba;
    for (const Texture::Patch& patch : patches) {
        if (hasColour) {
            Bitmap bitmap(patch.extent);
            std::ranges::copy(patch.pixels, bitmap.Bytes());
            bitmap.Premultiply();
            entry.own->Write(0, patch.origin, patch.extent, bitmap.Bytes());
        } else {
            entry.own->Write(0, patch.origin, patch.extent, patch.pixels.data());
        }
    }
    // Once after all patches, since each rebuild covers the whole texture.
    if (hasColour && !patches.empty())
        glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCache::EndFrame()
{
    std::erase_if(entries, [](const auto& item) { return item.second.source.expired(); });
    TrimLargePictures();
    if (std::exchange(atlasOverflowed, false))
        RepackIfWorthwhile();
    // The count moves last, because trimming and repacking both tell this frame's entries by
    // comparing with it.
    ++frame;
}

void TextureCache::TrimLargePictures()
{
    size_t total = 0;
    std::vector<std::pair<uint64_t, const Texture*>> unused;
    for (const auto& [texture, entry] : entries)
        if (entry.isFromFile && entry.own) {
            total += entry.bytes;
            if (entry.lastDrawn < frame)
                unused.emplace_back(entry.lastDrawn, texture);
        }
    std::ranges::sort(unused);
    for (const auto& [lastDrawn, texture] : unused) {
        // The oldest come first, so once the total is within budget and one is recent enough, the
        // rest are recent too.
        if (total <= largePictureBudget && frame - lastDrawn < framesKeptUnused)
            break;
        total -= entries.extract(texture).mapped().bytes;
    }
}

// Starting afresh means reading this screen's pictures again, which only pays when they leave plenty of room.
void TextureCache::RepackIfWorthwhile()
{
    size_t inUse = 0;
    for (const auto& [texture, entry] : entries)
        if (entry.suitsAtlas && entry.lastDrawn == frame)
            inUse += entry.bytes;
    // Room for all the pages is halved: if this frame's pictures need more than that, the atlas
    // would soon overflow again.
    if (inUse > BytesWithLevels(glm::ivec2(PictureAtlas::pageSide)) * PictureAtlas::mostPages / 2)
        return;
    // The entries must go together with the pages that their regions point into. Pictures that had
    // overflowed into textures of their own go too, and get another chance at the atlas.
    std::erase_if(entries, [](const auto& item) { return item.second.suitsAtlas; });
    atlas.Clear();
}

size_t TextureCache::Bytes() const
{
    // Pages count whole, however full they are. Entries inside them have no texture of their own
    // and are not counted twice.
    size_t bytes = atlas.PageCount() * BytesWithLevels(glm::ivec2(PictureAtlas::pageSide));
    for (const auto& [texture, entry] : entries)
        if (entry.own)
            bytes += entry.bytes;
    return bytes;
}
