/*
 * Turns a recipe into the bytes of a WAV file: it loads the recipe and the instruments beside it,
 * reads the score, mixes it down and encodes the channels.
 */
#include "bake/sound/BakeSound.h"

#include <cmath>

#include "bake/sound/Mixdown.h"
#include "bake/sound/RecipeNode.h"
#include "bake/sound/Score.h"

namespace {

// Writes the low bytes first, as WAV requires: 0x1234 in two bytes becomes 34 12. Higher bytes are
// dropped.
void Append(std::vector<uint8_t>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Append(std::vector<uint8_t>& bytes, std::string_view tag)
{
    for (char letter : tag)
        bytes.push_back(letter);
}

// Needs at least one channel, and all of the same length, since the first sets the frame count.
std::vector<uint8_t> EncodeWav(const std::vector<Samples>& channels)
{
    const uint32_t frameSize = 2 * channels.size();
    const uint32_t dataSize = frameSize * channels[0].size();
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    Append(bytes, "RIFF");
    // The 44 header bytes less the 8 up to and including this field.
    Append(bytes, 36 + dataSize, 4);
    Append(bytes, "WAVEfmt ");
    Append(bytes, 16, 4);
    Append(bytes, 1, 2); // integer samples
    Append(bytes, channels.size(), 2);
    Append(bytes, SampleRate, 4);
    Append(bytes, SampleRate * frameSize, 4);
    Append(bytes, frameSize, 2);
    Append(bytes, 16, 2);
    Append(bytes, "data");
    Append(bytes, dataSize, 4);
    // Channels alternate within a frame. A sample of -0.5 becomes -16384, stored as 00 C0.
    for (size_t frame = 0; frame < channels[0].size(); ++frame)
        for (const Samples& channel : channels)
            Append(bytes, static_cast<uint32_t>(std::lrint(channel[frame] * 32767)), 2);
    return bytes;
}

} // namespace

std::vector<uint8_t> BakeSound(const std::filesystem::path& source)
{
    const RecipeNode recipe = RecipeNode::Load(source);
    const std::filesystem::path library = source.parent_path() / InstrumentsFileName;
    // A missing instruments file just means that there are none.
    const Instruments instruments =
        std::filesystem::exists(library) ? ReadInstruments(RecipeNode::Load(library)) : Instruments();
    const std::vector<Samples> channels = MixDown(ReadScore(recipe, instruments));
    // For a single channel, front and back are the same one.
    if (Peak(channels[0]) == 0 && Peak(channels.back()) == 0)
        recipe.Fail("makes no sound");
    return EncodeWav(channels);
}
