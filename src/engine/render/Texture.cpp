/*
 * Holds pixels only as patches: Write checks and copies them, and they wait in the order written
 * until TakePatches hands them on.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

std::shared_ptr<Texture> Texture::Create(glm::ivec2 size, Format format)
{
    auto texture = std::make_shared<Texture>();
    texture->size = glm::max(size, 1);
    texture->format = format;
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file)
{
    auto texture = std::make_shared<Texture>();
    texture->file = std::move(file);
    return texture;
}

void Texture::Write(glm::ivec2 origin, glm::ivec2 extent, std::span<const uint8_t> pixels)
{
    const size_t bytes = size_t(extent.x) * extent.y * (format == Format::Rgba ? 4 : 1);
    // A negative value means that the area sticks out: size 8, origin 6 and extent 4 leave -2.
    const glm::ivec2 least = glm::min(glm::min(origin, extent), size - origin - extent);
    if (least.x < 0 || least.y < 0 || pixels.size() < bytes)
        throw std::invalid_argument("the pixels written do not fit the texture");
    // A write over the whole texture covers whatever was still waiting.
    if (extent == size)
        patches.clear();
    if (bytes > 0)
        patches.push_back({origin, extent, {pixels.begin(), pixels.begin() + bytes}});
}
