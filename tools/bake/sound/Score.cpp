/*
 * Turns a recipe into tracks of timed notes. ReadScore takes a recipe with "tracks" as music and
 * any other as an effect, then fills in the level and room that both have. The callers keep the
 * clock and pass each word to a LineWriter, which appends to one track's notes. For music, each
 * section's chords are read first, and its patterns are then repeated over those bars.
 */
#include "bake/sound/Score.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/sound/Notation.h"
#include "bake/sound/RecipeNode.h"

namespace {

constexpr double LongestSeconds = 600;
constexpr double SoftHit = 0.5;

// Turns the steps of a line, one after another, into the notes of a track.
class LineWriter {
public:
    // `sounding` starts at the end of the notes, so a "-" that opens a pattern cannot stretch
    // notes from an earlier section. The track's notes and `where` are held by reference and must
    // outlive the writer.
    LineWriter(ScoreTrack& track, int pitch, const RecipeNode& where)
        : notes(track.notes), pitch(pitch), where(where), sounding(notes.size())
    {
    }

    void Step(const std::string& word, double start, double seconds, double strength, const Chord* chord)
    {
        // Only the start is checked, so a last step may run past the limit. With a step of 0.1 and
        // a slow of 2, the fourteenth word would start at 819.1 and is refused.
        if (start > LongestSeconds)
            where.Fail("goes on for more than ten minutes");
        if (word == "-") {
            // Each "-" adds its own step to all notes of the last word: "C4 - -" at 0.1 each lasts
            // 0.3. After a "." there is nothing to hold.
            for (size_t i = sounding; i < notes.size(); ++i)
                notes[i].seconds += seconds;
            return;
        }
        // This has to come before the notes are added, so that a chord's tones are all held
        // together.
        sounding = notes.size();
        if (word == "x" || word == "o") {
            notes.push_back({start, seconds, pitch, word == "x" ? strength : strength * SoftHit});
        } else if (word != ".") {
            for (int tone : ParseStep(word, chord, pitch, where))
                notes.push_back({start, seconds, tone, strength});
        }
    }

private:
    std::vector<ScoreNote>& notes;
    int pitch;
    const RecipeNode& where;
    size_t sounding; // the first of the notes that a "-" holds
};

int ReadPitch(const RecipeNode& track)
{
    const RecipeNode pitch = track["pitch"];
    // This pitch is played by "x" and "o" and is also the base from which chords are built.
    return ParsePitch(pitch ? pitch.Text() : "C4", pitch);
}

// A track names a shared instrument or is a layer itself.
ScoreTrack ReadTrack(const RecipeNode& recipe, const Instruments& instruments,
                     std::initializer_list<std::string_view> fields)
{
    ScoreTrack track;
    if (const RecipeNode name = recipe["instrument"]) {
        // Beside a shared instrument, only the caller's fields are accepted.
        recipe.Allow({"instrument"}, fields);
        if (!instruments.contains(name.Text()))
            name.Fail("there is no instrument '" + name.Text() + "'");
        track.instrument = instruments.at(name.Text());
    } else {
        track.instrument = {ReadSoundLayer(recipe, fields)};
    }
    track.level = recipe["level"].NumberOr(0, -60, 0);
    track.pan = recipe["pan"].NumberOr(0, -1, 1);
    return track;
}

Score ReadEffect(const RecipeNode& recipe, const Instruments& instruments)
{
    recipe.Allow({"level", "room", "loop", "play"});
    Score score;
    score.loopSeconds = recipe["loop"].NumberOr(0, 0.05, 60);
    for (const RecipeNode& item : recipe["play"].Items()) {
        ScoreTrack track = ReadTrack(item, instruments, {"level", "pitch", "notes", "at", "step", "slow", "fade"});
        const RecipeNode notes = item["notes"];
        const double slow = item["slow"].NumberOr(1, 0.5, 2), fade = item["fade"].NumberOr(1, 0.1, 2);
        double time = item["at"].NumberOr(0, 0, 60), step = item["step"].NumberOr(0.1, 0.005, 30), strength = 1;
        LineWriter line(track, ReadPitch(item), notes);
        // Without notes, the track is a single hit. Bar lines in an effect do not affect the
        // timing.
        for (const auto& bar : notes ? ReadBars(notes) : Bars{{"x"}}) {
            for (const std::string& word : bar) {
                line.Step(word, time, step, strength, nullptr);
                // The clock moves on by the step just played before that step is scaled: with 0.1
                // and a slow of 1.5, words start at 0, 0.1 and 0.25.
                time += step;
                step *= slow;
                strength *= fade;
            }
        }
        score.tracks.push_back(std::move(track));
    }
    if (score.tracks.empty())
        recipe["play"].Fail("is missing");
    return score;
}

using Harmony = std::vector<std::vector<Chord>>;

Harmony ReadHarmony(const RecipeNode& chords)
{
    Harmony harmony;
    for (const auto& bar : ReadBars(chords)) {
        harmony.emplace_back();
        for (const std::string& word : bar)
            harmony.back().push_back(ParseChord(word, chords));
    }
    return harmony;
}

// Repeats a pattern over the bars of a section.
void WritePattern(LineWriter& line, const RecipeNode& pattern, const Harmony& harmony, double start, double barSeconds)
{
    const Bars bars = ReadBars(pattern);
    // Bars must be equally long, since one step count serves the whole pattern.
    const size_t steps = bars[0].size();
    for (size_t bar = 0; bar < bars.size(); ++bar)
        if (bars[bar].size() != steps)
            pattern.Fail(fmt::format("bar {} has {} steps, but the first has {}", bar + 1, bars[bar].size(), steps));
    // The pattern must repeat a whole number of times: 2 bars fit into 8, but 3 do not.
    if (harmony.size() % bars.size() != 0)
        pattern.Fail(fmt::format("{} bars do not fit into the section's {}", bars.size(), harmony.size()));

    for (size_t bar = 0; bar < harmony.size(); ++bar) {
        for (size_t step = 0; step < steps; ++step) {
            // The first step is strongest, then the middle one: of 8 steps, step 4 gets 0.92. An
            // odd count has no middle.
            const double accent = step == 0 ? 1 : 2 * step == steps ? 0.92 : 0.82;
            // Chords share a bar by integer division: with 8 steps and 3 chords, steps 0 to 2 use
            // the first, 3 to 5 the second, and 6 and 7 the third.
            line.Step(bars[bar % bars.size()][step], start + barSeconds * (bar + static_cast<double>(step) / steps),
                      barSeconds / steps, accent, &harmony[bar][step * harmony[bar].size() / steps]);
        }
    }
}

Score ReadMusic(const RecipeNode& recipe, const Instruments& instruments)
{
    recipe.Allow({"level", "room", "loop", "tempo", "beats", "tracks", "sections", "order"});
    Score score{.music = true};
    // Four beats at tempo 120 make a bar of 2 seconds.
    const double barSeconds = recipe["beats"].NumberOr(4, 1, 16) * 60 / recipe["tempo"].Number(20, 400);
    const std::vector<RecipeNode> tracks = recipe["tracks"].Fields();
    // All tracks are added before any LineWriter refers to one, as growing the vector would move
    // them. Both lists keep the same order, so an index into one serves the other.
    for (const RecipeNode& track : tracks)
        score.tracks.push_back(ReadTrack(track, instruments, {"level", "pitch", "pan"}));

    double time = 0;
    for (const RecipeNode& name : recipe["order"].Items()) {
        const RecipeNode section = recipe["sections"][name.Text()];
        if (!section)
            name.Fail("there is no section '" + name.Text() + "'");
        const Harmony harmony = ReadHarmony(section["chords"]);
        for (const RecipeNode& pattern : section.Fields()) {
            if (pattern.Field() == "chords")
                continue;
            const auto track = std::ranges::find(tracks, pattern.Field(), &RecipeNode::Field);
            if (track == tracks.end())
                pattern.Fail("there is no such track");
            LineWriter line(score.tracks[track - tracks.begin()], ReadPitch(*track), pattern);
            WritePattern(line, pattern, harmony, time, barSeconds);
        }
        time += barSeconds * harmony.size();
    }
    // Each section has at least one bar, so the time stays zero only when the order is empty.
    if (time == 0)
        recipe["order"].Fail("is missing");
    // In music "loop" is a flag and the loop is the whole piece; in an effect it is a number of
    // seconds.
    score.loopSeconds = recipe["loop"].Flag() ? time : 0;
    return score;
}

} // namespace

Score ReadScore(const RecipeNode& recipe, const Instruments& instruments)
{
    Score score = recipe["tracks"] ? ReadMusic(recipe, instruments) : ReadEffect(recipe, instruments);
    score.level = recipe["level"].NumberOr(-18, -60, 0);
    score.room = recipe["room"].NumberOr(0, 0, 1);
    return score;
}
