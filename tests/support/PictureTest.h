#pragma once

#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

// A run of the engine whose only resources are the pictures that the test adds before it uses any.
class PictureTest : public EngineTest {
protected:
    PictureTest() { Resources::SetFolder(resources.Path()); }

    // At two pixels to the unit.
    void AddPicture(const std::string& path, const Bitmap& pixels, int border = 0)
    {
        pixels.SavePng(resources.Path() / (path + ".png"));
        index += fmt::format("{0}\t{1}\t{2}\t{3}\t{3}\t{3}\t{3}\n", path, pixels.size.x / 2, pixels.size.y / 2, border);
        resources.Write("pictures.tsv", index);
    }

    TempFolder resources;

private:
    std::string index;
};
