#pragma once

#include "engine/base/Fields.h"

#include <memory>
#include <string>

class Texture;

// A baked picture, or none. It is cheap to copy, and its pixels are read only when it is drawn.
class Sprite {
public:
    // The widths of the edges that keep their size when the picture is stretched.
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool Any() const { return left + top + right + bottom > 0; }
    };

    Sprite() = default;

    // Both are empty when there is no such picture; Load also logs an error.
    static Sprite Find(std::string_view path);
    static Sprite Load(std::string_view path);
    // One that was not baked: it has no path, and a pixel is a unit. Throws for bytes that are no PNG.
    static Sprite FromPng(std::string bytes);
    // Frees the pixels of the pictures that nothing holds. They can still be found afterwards.
    static void ReleaseUnused();

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    // An empty sprite answers "", zeros and null. Lengths are in canvas units.
    const std::string& Path() const { return Described().path; }
    Vec2 Size() const { return Described().size; }
    const Borders& GetBorders() const { return Described().borders; }
    std::shared_ptr<Texture> GetTexture() const;
    std::string ToPng() const;

private:
    struct Picture {
        std::string path;
        Vec2 size{0};
        Borders borders;
        std::shared_ptr<Texture> texture;
        // Only of one that was not baked.
        std::string png;
    };
    struct Catalogue;

    const Picture& Described() const;

    std::shared_ptr<Picture> picture;
};

// A resource path, which must name a picture. Null or "" is none.
DECLARE_FIELD_TRAITS(Sprite);
