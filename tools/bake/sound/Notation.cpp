/*
 * Turns the words of a line of music into numbers: bars of words, pitches in semitones, and chords
 * as a root with intervals. ParsePitch and ParseChord share TakeNoteName, which eats the note name
 * and leaves the rest of the word to its caller. ParseStep combines them for one step, placing
 * chord tones from a base pitch upwards. A word that does not parse ends in Fail of the node it
 * came from, which throws.
 */
#include "bake/sound/Notation.h"

#include <map>
#include <optional>
#include <sstream>

#include "bake/sound/RecipeNode.h"

namespace {

// Takes a letter and its accidental off the front of `word`.
std::optional<int> TakeNoteName(std::string_view& word)
{
    // The gaps stand for the black keys, so the index is the semitone above C: E is 4, F is 5 and
    // B is 11.
    const size_t letter = word.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(word[0]);
    if (letter == std::string_view::npos)
        return std::nullopt;
    word.remove_prefix(1);
    // This is 1, -1 or 0. The result is not wrapped, so "Cb4" is -1 + 60 = 59, just below "C4".
    const int accidental = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(accidental != 0);
    return static_cast<int>(letter) + accidental;
}

int LowestFrom(int base, int pitchClass)
{
    // The remainder of a negative number is negative in C++, hence the second round: from base 60,
    // class 2 gives -10, then 2, so 62.
    return base + ((pitchClass - base) % 12 + 12) % 12;
}

int ParseDegree(const std::string& word, const Chord& chord, int base, const RecipeNode& where)
{
    // The position gives both the tone and the octave: "10" is at index 4, so it is the chord's
    // second tone, 12 semitones up.
    const std::vector<std::string> degrees = {"1", "3", "5", "8", "10", "12", "15"};
    for (size_t i = 0; i < degrees.size(); ++i)
        if (degrees[i] == word)
            return LowestFrom(base, chord.root) + chord.intervals[i % 3] + 12 * static_cast<int>(i / 3);
    where.Fail("'" + word + "' is not one of the degrees 1, 3, 5, 8, 10, 12 and 15");
}

} // namespace

Bars ReadBars(const RecipeNode& where)
{
    Bars bars(1);
    std::istringstream words(where.Text());
    for (std::string word; words >> word;) {
        if (word == "|")
            bars.emplace_back();
        else
            bars.back().push_back(word);
    }
    // Empty text, or a "|" at either end or doubled, is refused here, so callers may rely on one
    // bar at least and one word in each.
    for (const auto& bar : bars)
        if (bar.empty())
            where.Fail("has an empty bar");
    return bars;
}

int ParsePitch(const std::string& word, const RecipeNode& where)
{
    std::string_view rest = word;
    const std::optional<int> name = TakeNoteName(rest);
    if (!name || rest.size() != 1 || rest[0] < '0' || rest[0] > '8')
        where.Fail("'" + word + "' is not a note");
    // "Bb2" is 10 + 12 * 3 = 46.
    return *name + 12 * (rest[0] - '0' + 1);
}

Chord ParseChord(const std::string& word, const RecipeNode& where)
{
    const std::map<std::string_view, std::vector<int>> kinds = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
    std::string_view rest = word;
    const std::optional<int> root = TakeNoteName(rest);
    if (!root || !kinds.contains(rest))
        where.Fail("'" + word + "' is not a chord");
    return {*root, kinds.at(rest)};
}

std::vector<int> ParseStep(const std::string& word, const Chord* chord, int base, const RecipeNode& where)
{
    std::vector<int> pitches;
    std::istringstream tones(word);
    for (std::string tone; std::getline(tones, tone, '+');) {
        if (chord && tone == "*") {
            // Keeping every tone within one octave makes the voices move by small steps from chord to chord.
            for (int interval : chord->intervals)
                pitches.push_back(LowestFrom(base, chord->root + interval));
        } else if (chord && tone[0] >= '0' && tone[0] <= '9') {
            // Note names start with a letter, so a leading digit can only mean a degree. Without a
            // chord it goes to ParsePitch, which refuses it.
            pitches.push_back(ParseDegree(tone, *chord, base, where));
        } else {
            pitches.push_back(ParsePitch(tone, where));
        }
    }
    return pitches;
}
