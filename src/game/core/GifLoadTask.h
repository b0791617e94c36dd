#pragma once

#include <memory>
#include <string>
#include <vector>

class GifDecodeJob;
class Texture;

// An animated image, ready to be shown.
struct GifAnimation {
    // Decodes it on this thread. Null when the file is missing or damaged.
    static std::shared_ptr<const GifAnimation> Load(const std::string& path);
    // From the text "<path>_config".
    static std::vector<int> ReadSchedule(const std::string& path);

    std::vector<std::shared_ptr<Texture>> frames;
    // The frame to show in each slot of time.
    std::vector<int> schedule;
};

// Decodes one animated image on a worker. Destroying it abandons the work.
class GifLoadTask {
public:
    explicit GifLoadTask(std::string gifPath);
    ~GifLoadTask();

    // A missing file is logged, and counts as done.
    void Begin();
    bool loadDone() const;
    // Builds the textures, once it is done. Null when there was nothing to decode.
    std::shared_ptr<const GifAnimation> ToTex();

    const std::string loadPath;

private:
    std::unique_ptr<GifDecodeJob> job;
};
