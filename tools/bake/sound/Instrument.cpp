/*
 * Reads sound layers and instruments from recipe nodes into plain structs, handing each field's
 * range to the node that reads it. ReadInstruments calls ReadSoundLayer for each layer of each
 * instrument. A curve left out of the recipe stays empty and tests false, which users of a layer
 * must check before calling Curve::At.
 */
#include "bake/sound/Instrument.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/RecipeNode.h"
#include "bake/sound/Signal.h"

namespace {

constexpr double LowestHertz = 20, HighestHertz = 16000;

Curve ReadCurve(const RecipeNode& recipe, double min, double max)
{
    Curve curve;
    for (const RecipeNode& point : recipe.Items())
        curve.points.push_back(point.Number(min, max));
    // Leaving the field out is fine, but a field that is there without any numbers is an error.
    if (recipe && !curve)
        recipe.Fail("expected at least one number");
    return curve;
}

Wobble ReadWobble(const RecipeNode& recipe, double maxDepth)
{
    // Without the field, rate and depth stay 0. With it, both are read without a fallback.
    if (!recipe)
        return {};
    recipe.Allow({"rate", "depth"});
    return {recipe["rate"].Number(0.1, 200), recipe["depth"].Number(0, maxDepth)};
}

Waveform ReadWaveform(const RecipeNode& recipe)
{
    using enum Waveform;
    const std::map<std::string, Waveform> waves = {{"sine", Sine},     {"triangle", Triangle}, {"saw", Saw},
                                                   {"square", Square}, {"noise", Noise},       {"pluck", Pluck}};
    const auto found = waves.find(recipe.Text());
    // Relies on Fail not returning, as found is dereferenced next.
    if (found == waves.end())
        recipe.Fail("expected sine, triangle, saw, square, noise or pluck");
    return found->second;
}

} // namespace

// Needs at least one point and a progress that is not negative. With the points 0, 10 and 20,
// progress 0.75 gives position 1.5, halfway from 10 to 20, so 15. From progress 1 on, the last
// point holds, and a single point is constant throughout.
double Curve::At(double progress) const
{
    const double position = std::min(progress, 1.0) * (points.size() - 1);
    const size_t index = static_cast<size_t>(position);
    return index + 1 < points.size() ? std::lerp(points[index], points[index + 1], position - index) : points.back();
}

SoundLayer ReadSoundLayer(const RecipeNode& recipe, std::initializer_list<std::string_view> otherFields)
{
    // A field read further down must be named here as well; otherFields adds the caller's own.
    recipe.Allow({"wave", "harmonics", "ratio", "gain", "fm", "attack", "decay", "release", "length", "bend", "swell",
                  "lowpass", "highpass", "bands", "resonance", "vibrato", "tremolo"},
                 otherFields);
    SoundLayer layer;
    layer.wave = ReadWaveform(recipe["wave"]);
    for (const char* field : {"harmonics", "fm"})
        if (recipe[field] && layer.wave != Waveform::Sine)
            recipe[field].Fail("needs a sine wave");
    layer.harmonics = ReadCurve(recipe["harmonics"], 0, 1).points;
    layer.ratio = recipe["ratio"].NumberOr(1, 0.1, 32);
    // Recipes give the gain in decibels, while the layer keeps a factor; the default of 0 dB is a
    // factor of 1.
    layer.gain = FromDecibels(recipe["gain"].NumberOr(0, -60, 20));
    if (const RecipeNode fm = recipe["fm"]) {
        fm.Allow({"ratio", "depth", "decay"});
        layer.fmRatio = fm["ratio"].Number(0.1, 32);
        layer.fmDepth = fm["depth"].Number(0, 20);
        // The fallback 0 lies below the accepted range, so it marks a field that was left out. The
        // layer's decay and length do the same.
        layer.fmDecay = fm["decay"].NumberOr(0, 0.005, 60);
    }
    // Attack and release fall back to short times here, not to the zeros of a default SoundLayer.
    layer.attack = recipe["attack"].NumberOr(0.004, 0.0005, 10);
    layer.decay = recipe["decay"].NumberOr(0, 0.005, 60);
    layer.release = recipe["release"].NumberOr(0.05, 0.002, 10);
    layer.length = recipe["length"].NumberOr(0, 0.005, 30);
    layer.bend = ReadCurve(recipe["bend"], -48, 48);
    layer.swell = ReadCurve(recipe["swell"], 0, 1);
    layer.lowpass = ReadCurve(recipe["lowpass"], LowestHertz, HighestHertz);
    layer.highpass = ReadCurve(recipe["highpass"], LowestHertz, HighestHertz);
    // Each band is a curve of its own, so this field is a list of lists and each band can move
    // during the note.
    for (const RecipeNode& band : recipe["bands"].Items())
        layer.bands.push_back(ReadCurve(band, LowestHertz, HighestHertz));
    layer.resonance = recipe["resonance"].NumberOr(4, 0.3, 40);
    layer.vibrato = ReadWobble(recipe["vibrato"], 12);
    layer.tremolo = ReadWobble(recipe["tremolo"], 1);
    return layer;
}

Instruments ReadInstruments(const RecipeNode& recipe)
{
    Instruments instruments;
    // An entry appears with its first layer, so an instrument without layers is left out of the
    // map.
    for (const RecipeNode& instrument : recipe.Fields())
        for (const RecipeNode& layer : instrument.Items())
            instruments[instrument.Field()].push_back(ReadSoundLayer(layer));
    return instruments;
}
