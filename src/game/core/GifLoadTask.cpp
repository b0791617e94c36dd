/*
 * Turns a gif into one texture per frame and a playing schedule, either at once through Load or in
 * the background through GifLoadTask. In the background, Begin reads the file and starts the job,
 * loadDone is polled, and ToTex takes the decoded image. Both ways end in Build, which creates the
 * textures on the calling thread.
 */
#include "game/core/GifLoadTask.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/platform/GifDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace {

// Without a renderer Build still creates a texture per frame, but writes no pixels to it.
GifDetail WantedDetail()
{
    return Renderer::Exists() ? GifDetail::Pixels : GifDetail::SizeOnly;
}

std::shared_ptr<const GifAnimation> Build(const std::string& path, const std::optional<GifImage>& image)
{
    if (!image) {
        Log::Error("the animated image {} is damaged", path);
        return nullptr;
    }
    const auto animation = std::make_shared<GifAnimation>();
    animation->schedule = GifAnimation::ReadSchedule(path);
    const glm::ivec2 size{image->width, image->height};
    for (size_t i = 0; i < image->frames.size(); ++i)
        animation->frames.push_back(Texture::Create(size, Texture::Format::Rgba));
    if (WantedDetail() == GifDetail::Pixels)
        image->ForEachFrame([&](int index, auto rgba) { animation->frames[index]->Write({0, 0}, size, rgba); });
    return animation;
}

} // namespace

std::shared_ptr<const GifAnimation> GifAnimation::Load(const std::string& path)
{
    const auto bytes = Resources::Read(path, ".gif");
    return bytes ? Build(path, GifDecoder::Decode(*bytes, WantedDetail())) : nullptr;
}

std::vector<int> GifAnimation::ReadSchedule(const std::string& path)
{
    const std::string text = ReplaceAll(Resources::ReadText(path + "_config").value_or(""), "Frame_", "");
    const std::vector<std::string_view> lines = Split(text, '\n');
    std::vector<int> schedule;
    // The first line is skipped. A line Frame_3x2 is down to 3x2 here and appends the index 2
    // twice, as the text counts frames from 1 and `frames` from 0.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty())
            continue;
        const std::vector<std::string_view> cells = Split(Trim(lines[i]), 'x');
        const auto frame = ParseNumber<int>(cells.front()), slots = ParseNumber<int>(cells.back());
        // A negative count is raised to 0, since insert would take it for a huge unsigned one.
        if (cells.size() == 2 && frame && slots)
            schedule.insert(schedule.end(), std::max(*slots, 0), *frame - 1);
        else
            Log::Error("{}_config:{}: this is no line such as Frame_3x2", path, i + 1);
    }
    return schedule;
}

GifLoadTask::GifLoadTask(std::string gifPath) : loadPath(std::move(gifPath)) {}

// Defined here because deleting the job needs the full GifDecodeJob, which the header only
// declares.
GifLoadTask::~GifLoadTask() = default;

void GifLoadTask::Begin()
{
    if (auto bytes = Resources::Read(loadPath, ".gif"))
        job = std::make_unique<GifDecodeJob>(std::move(*bytes), WantedDetail());
    else
        Log::Warning("不能打开gif文件 \"{}", loadPath);
}

bool GifLoadTask::loadDone() const
{
    return !job || job->IsDone();
}

std::shared_ptr<const GifAnimation> GifLoadTask::ToTex()
{
    // The exchange empties `job`, so a second call gives null.
    return job ? Build(loadPath, std::exchange(job, nullptr)->TakeImage()) : nullptr;
}
