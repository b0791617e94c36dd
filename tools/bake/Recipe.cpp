/*
 * Lists which content folders are baked, which of their files are accepted and which function
 * bakes them. A bake function reads the job's source, appends to its products and may note further
 * inputs.
 */
#include "bake/Recipe.h"

#include "bake/Files.h"
#include "bake/art/BakePicture.h"
#include "bake/art/Picture.h"
#include "bake/sound/BakeSound.h"

namespace {

bool Anything(const std::string&)
{
    return true;
}

void Copy(Job& job)
{
    job.products.push_back({job.resource, ReadFile(job.content / job.source)});
}

bool IsSoundFile(const std::string& name)
{
    return name.ends_with(".yaml") && name != InstrumentsFileName;
}

void Synthesise(Job& job)
{
    // BakeSound is given only a path, so the dependency on the instruments is noted here, before a
    // failure could skip it.
    job.inputs.insert(std::string("file:sound/") + InstrumentsFileName);
    const std::vector<uint8_t> wav = BakeSound(job.content / job.source);
    job.products.push_back({std::filesystem::path(job.resource).replace_extension(".wav"), {wav.begin(), wav.end()}});
}

} // namespace

std::vector<Recipe> AllRecipes()
{
    // The music takes longest, so it starts first.
    return {
        {"sound/", "Sound/", {"sound"}, IsSoundFile, Synthesise},
        {"art/", "", {"art", "image"}, IsPictureFile, BakePicture},
        {"tables/", "", {}, Anything, Copy},
        {"templates/", "", {}, Anything, Copy},
    };
}
