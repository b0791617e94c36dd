#pragma once

#include "engine/render/PictureAtlas.h"

#include <memory>
#include <unordered_map>

class Texture;

// The GL side of every texture that has been drawn. A written texture stays for as long as it exists. A picture from a
// file can be read again, so it also goes when it has not been drawn for a while or memory is short.
class TextureCache {
public:
    // Reads or uploads what is missing. The answer is good until EndFrame.
    TextureRegion Prepare(const std::shared_ptr<Texture>& texture);
    void EndFrame();

    size_t Bytes() const;

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        // None for a picture in the atlas.
        std::optional<GlTexture> own;
        TextureRegion region;
        size_t bytes = 0;
        bool isFromFile = false, suitsAtlas = false;
        uint64_t lastDrawn = 0;
    };

    void Load(Entry& entry, const Texture& texture);
    static void Allocate(Entry& entry, glm::ivec2 size, int channels);
    static void UploadPatches(Entry& entry, Texture& texture);
    void TrimLargePictures();
    void RepackIfWorthwhile();

    std::unordered_map<const Texture*, Entry> entries;
    PictureAtlas atlas;
    bool atlasOverflowed = false;
    uint64_t frame = 0;
};
