/*
 * Holds the functions that expressions can call, in a table from name to argument limits and code.
 * CallFunction looks the name up, checks the number of arguments and wraps them with the Names in
 * Arguments, through which the functions read numbers, colours and the loop time. Nothing is kept
 * between calls, so a result depends on the arguments and the Names alone.
 */
#include "bake/art/Expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <map>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double degree = std::numbers::pi / 180;
constexpr size_t many = 999;

using Rgb = std::array<double, 3>;

// Rounding down keeps negatives in the range from 0 to 1 as well: -0.25 gives 0.75.
double Fraction(double x)
{
    return x - std::floor(x);
}

double Ease(double x)
{
    // Past 1 the curve turns back, so an unclamped 2 would give -4. Within the range, 0.25 gives
    // 0.0625 * 2.5 = 0.15625.
    x = std::clamp(x, 0., 1.);
    return x * x * (3 - 2 * x);
}

struct Arguments {
    std::span<const Value> values;
    const Names& names;

    // There is no bounds check: the fewest count in the table must cover each index read this way,
    // and optional arguments go through Or.
    double operator[](size_t i) const { return values[i].Number(); }
    double Or(size_t i, double otherwise) const { return i < values.size() ? (*this)[i] : otherwise; }
    // The optional is used unchecked, so a Names must always supply t.
    double Time() const { return names.Variable("t")->Number(); }

    // How far through its cycle a motion is, given where its optional (cycles, phase) arguments start.
    double Cycle(size_t first) const { return Fraction(Time() * Or(first, 1) + Or(first + 1, 0)); }

    Rgb Colour(size_t i) const { return Parse(values[i].Text()); }

    Rgb Parse(const std::string& name) const
    {
        // Text that is no palette name is parsed as a colour itself.
        std::string hex = names.PaletteColour(name).value_or(name);
        // Doubles each digit of the short form: #f80 becomes #ff8800, which yields 255, 136, 0.
        if (hex.size() == 4)
            hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
        unsigned rgb = 0;
        // from_chars stops at a stray character without an error, so the end pointer is compared
        // to make sure that all six digits were read.
        if (hex.size() != 7 || hex[0] != '#' || std::from_chars(&hex[1], &hex[7], rgb, 16).ptr != &hex[7])
            throw std::invalid_argument("'" + name + "' is not a colour");
        return {double(rgb >> 16), double(rgb >> 8 & 255), double(rgb & 255)};
    }
};

Value Mix(const Rgb& from, const Rgb& to, double share)
{
    std::string hex = "#";
    // Clamping the share keeps each channel within 0 to 255 and so within two digits. Black to
    // white at .25 gives 63.75, rounded to 64, hence #404040.
    for (size_t i = 0; i < from.size(); ++i)
        hex += fmt::format("{:02x}", std::lround(std::lerp(from[i], to[i], std::clamp(share, 0., 1.))));
    return hex;
}

Value Keyframes(const Arguments& a, bool eased)
{
    if (a.values.size() % 2)
        throw std::invalid_argument("keyframes come in pairs of time and value");
    // Equal times pass this check and make the value jump at that moment.
    for (size_t i = 2; i < a.values.size(); i += 2)
        if (a[i] < a[i - 2])
            throw std::invalid_argument("keyframe times must rise");
    const double t = a.Time();
    if (t < a[0])
        return a[1];
    // The first keyframe later than t ends the segment, and the one before it is not later than t,
    // so the divisor is above zero even among equal times. With value 10 at time 0, 20 at time 1
    // and t at .25, linear gives 12.5 and eased 11.5625.
    for (size_t i = 2; i < a.values.size(); i += 2)
        if (t < a[i]) {
            const double share = (t - a[i - 2]) / (a[i] - a[i - 2]);
            return std::lerp(a[i - 1], a[i + 1], eased ? Ease(share) : share);
        }
    return a.values.back();
}

Value Random(const Arguments& a)
{
    // Seeds count in thousandths, and equal seeds give equal numbers, so a picture comes out the
    // same each time. Without the + 1, seed 0 would stay zero through the multiplications and give
    // the lower bound.
    uint64_t bits = (std::llround(a[0] * 1000) + 1) * 0x9e3779b97f4a7c15u;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9u;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111ebu;
    // The top 24 bits divided by 2^24 make a fraction from 0 to just below 1.
    return std::lerp(a.Or(1, 0), a.Or(2, 1), double(bits >> 40) / (1 << 24));
}

Value Pick(const Arguments& a)
{
    const long count = std::ssize(a.values) - 1;
    // % keeps the sign of the index, so count is added and % taken again: with 3 choices, index -1
    // picks the last and 3 the first. The table demands two arguments, so count is at least 1.
    return a.values[1 + (std::lround(std::floor(a[0])) % count + count) % count];
}

Value OneOf(const Arguments& a)
{
    // The search skips the first argument, which would otherwise match itself.
    if (std::find(a.values.begin() + 1, a.values.end(), a.values[0]) != a.values.end())
        return a.values[0];
    std::string choices;
    for (const Value& choice : a.values.subspan(1))
        choices += " " + choice.Text();
    throw std::invalid_argument("'" + a.values[0].Text() + "' is not one of:" + choices);
}

struct Function {
    size_t fewest, most;
    Value (*run)(const Arguments&);
};

using A = const Arguments&;

// The limits must agree with the indexes each function reads. Angles are in degrees. Among the
// motions, swing starts at its first value, reaches the second half-way through a cycle and
// returns, while during includes its start and excludes its end.
const std::map<std::string, Function> functions = {
    {"sin", {1, 1, [](A a) -> Value { return std::sin(a[0] * degree); }}},
    {"cos", {1, 1, [](A a) -> Value { return std::cos(a[0] * degree); }}},
    {"atan2", {2, 2, [](A a) -> Value { return std::atan2(a[0], a[1]) / degree; }}},
    {"abs", {1, 1, [](A a) -> Value { return std::abs(a[0]); }}},
    {"sqrt", {1, 1, [](A a) -> Value { return std::sqrt(a[0]); }}},
    {"pow", {2, 2, [](A a) -> Value { return std::pow(a[0], a[1]); }}},
    {"floor", {1, 1, [](A a) -> Value { return std::floor(a[0]); }}},
    {"round", {1, 1, [](A a) -> Value { return std::round(a[0]); }}},
    {"frac", {1, 1, [](A a) -> Value { return Fraction(a[0]); }}},
    {"min", {2, 2, [](A a) -> Value { return std::min(a[0], a[1]); }}},
    {"max", {2, 2, [](A a) -> Value { return std::max(a[0], a[1]); }}},
    {"clamp", {1, 3, [](A a) -> Value { return std::min(std::max(a[0], a.Or(1, 0)), a.Or(2, 1)); }}},
    {"lerp", {3, 3, [](A a) -> Value { return std::lerp(a[0], a[1], a[2]); }}},
    {"ease", {1, 1, [](A a) -> Value { return Ease(a[0]); }}},
    {"easeIn", {1, 1, [](A a) -> Value { return std::pow(std::clamp(a[0], 0., 1.), 3); }}},
    {"easeOut", {1, 1, [](A a) -> Value { return 1 - std::pow(1 - std::clamp(a[0], 0., 1.), 3); }}},
    {"rand", {1, 3, Random}},
    {"pick", {2, many, Pick}},
    {"oneOf", {2, many, OneOf}},

    {"swing",
     {2, 4, [](A a) -> Value { return std::lerp(a[0], a[1], .5 - .5 * std::cos(a.Cycle(2) * 360 * degree)); }}},
    {"wave", {1, 3, [](A a) -> Value { return a[0] * std::sin(a.Cycle(1) * 360 * degree); }}},
    {"bounce", {1, 3, [](A a) -> Value { return a[0] * std::sin(a.Cycle(1) * 180 * degree); }}},
    {"saw", {2, 4, [](A a) -> Value { return std::lerp(a[0], a[1], a.Cycle(2)); }}},
    {"span", {2, 2, [](A a) -> Value { return std::clamp((a.Time() - a[0]) / (a[1] - a[0]), 0., 1.); }}},
    {"during", {2, 2, [](A a) -> Value { return a.Time() >= a[0] && a.Time() < a[1]; }}},
    {"keys", {2, many, [](A a) { return Keyframes(a, true); }}},
    {"linear", {2, many, [](A a) { return Keyframes(a, false); }}},

    {"mix", {3, 3, [](A a) { return Mix(a.Colour(0), a.Colour(1), a[2]); }}},
    {"shade", {1, 2, [](A a) { return Mix(a.Colour(0), a.Parse("ink"), a.Or(1, .25)); }}},
    {"tint",
     {1, 2,
      [](A a) {
          // The default goes 40% of the way to white: black gets 102 per channel, #666666.
          return Mix(a.Colour(0), {255, 255, 255}, a.Or(1, .4));
      }}},
};

} // namespace

Value CallFunction(const std::string& name, std::span<const Value> arguments, const Names& names)
{
    const auto found = functions.find(name);
    if (found == functions.end())
        throw std::invalid_argument("unknown function '" + name + "'");
    if (arguments.size() < found->second.fewest || arguments.size() > found->second.most)
        throw std::invalid_argument(fmt::format("{}() does not take {} arguments", name, arguments.size()));
    return found->second.run({arguments, names});
}
