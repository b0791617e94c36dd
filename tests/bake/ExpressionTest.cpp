/*
 * Evaluates short texts with expressions in braces against a fixed set of names, and compares the
 * resulting text or expects std::invalid_argument. SomeNames supplies four variables and one
 * palette colour; n is a number held as text, and the text "none" counts as false.
 */
#include "bake/art/Expression.h"

#include <gtest/gtest.h>

namespace {

struct SomeNames final : Names {
    std::map<std::string, Value> variables{
        {"t", .25}, {"n", std::string("-3")}, {"order", 2}, {"coat", std::string("none")}};

    std::optional<Value> Variable(const std::string& name) const override
    {
        return variables.contains(name) ? std::optional(variables.at(name)) : std::nullopt;
    }

    std::optional<std::string> PaletteColour(const std::string& name) const override
    {
        return name == "red" ? std::optional<std::string>("#ff0000") : std::nullopt;
    }
};

TEST(ArtExpression, GivesTheValuesThatTheGuidePromises)
{
    // With t at .25, linear(0, 0, 1, 8) gives 2, while keys eases: 64 * (3 * t^2 - 2 * t^3) = 64 *
    // .15625 = 10. Before its first key and after its last it holds their values.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 - 8 / 4 / 2}", "6"},
        {"{n % 4} {-n} {0 * n}", "1 3 0"},
        {"M0-{n} {1 / 3}", "M0 3 0.3333"},
        {"{n < 0 and order <= 2 and not coat ? 'yes' : 'no'}", "yes"},
        {"{n == -3.0} {coat == none} {coat or red}", "1 1 #ff0000"},
        {"{coat ? shade(coat) * 2 : order > 2 ? 1 : 7}", "7"},
        {"{swing(10, 20)} {swing(10, 20, 2)} {wave(4)} {saw(0, 8, 1, .5)} {bounce(5, 2)}", "15 20 4 6 5"},
        {"{linear(0, 0, 1, 8)} {keys(0, 0, 1, 64)} {keys(.5, 3, 1, 9)} {keys(0, 1, .2, 2)}", "2 10 3 2"},
        {"{span(.2, .4)} {during(0, .25)} {pick(-1, 'a', 'b', 'c')}", "0.25 0 c"},
        {"{mix('red', #00f, .2)}", "#cc0033"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Evaluate(text, SomeNames()).Text(), expected) << text;
}

TEST(ArtExpression, RefusesWhatMakesNoSense)
{
    // An unknown name is refused even in the branch not taken, and keys needs pairs whose times do
    // not run backwards.
    for (const char* text :
         {"{1 +}", "{(1}", "{1", "{1 2}", "{'open}", "{1 ? 2 : typo}", "{nope(1)}", "{sin()}", "{coat + 1}", "{1 / 0}",
          "{keys(0, 1, 2)}", "{keys(1, 0, 0, 1)}", "{tint('mauve')}", "{oneOf(coat, 'a')}"})
        EXPECT_THROW(Evaluate(text, SomeNames()).Text(), std::invalid_argument) << text;
}

} // namespace
