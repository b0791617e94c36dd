#pragma once

#include "bake/art/Library.h"

#include <array>

// Whether a file, named from the art folder, is a picture rather than a file of parts.
bool IsPictureFile(const std::string& name);

// One resource that a picture file yields.
struct Variant {
    std::string path;                   // without extension
    const Element* arguments = nullptr; // the <variant>, if the file has any
};

// What the root of a picture says, for one variant. Lengths are in canvas units.
struct Format {
    double width = 0, height = 0;
    double density = 2;
    std::array<double, 4> slice{}; // left, top, right, bottom
    int frames = 0;                // 0 for a single picture
    bool gif = false;
    bool loop = true;
    std::string still;
    double stillAt = 0;

    double TimeOf(int frame) const { return frames < 2 ? 0 : double(frame) / (loop ? frames : frames - 1); }
};

// A picture file: its drawing, its own parts and its variants.
class Picture {
public:
    Picture(Element root, const std::string& path);
    Picture(const Picture&) = delete;

    const Element root;
    const Part drawing;
    Parts parts;
    std::vector<Variant> variants;
};

// Fails unless the path stays inside the resource folder.
void CheckResourcePath(const std::string& path, const Element& where);
