/*
 * Evaluates attributes against the variables, loop time and palette in force at one point of a
 * drawing. Get, Text, Number and Flag pass the scope to Evaluate as its Names, which calls back
 * into Variable and PaletteColour. Scopes form a chain through outer.
 */
#include "bake/art/Scope.h"

#include "bake/art/Library.h"

namespace {

template <class Read>
auto Located(const Element& element, const std::string& attribute, Read read)
{
    try {
        return read();
    } catch (const std::invalid_argument& error) {
        element.Fail(attribute + ": " + error.what());
    }
}

} // namespace

// The inner scope points at this one, which must outlive it. Variables are reached through outer,
// while the other fields are copied here, and one left out would start at its default.
Scope Scope::Inner() const
{
    Scope inner(library, inputs);
    inner.outer = this;
    inner.slots = slots;
    inner.home = home;
    inner.time = time;
    inner.instance = instance;
    return inner;
}

std::optional<Value> Scope::Variable(const std::string& name) const
{
    if (name == "t")
        return time;
    // The search runs outwards, so the nearest definition wins.
    for (const Scope* scope = this; scope; scope = scope->outer)
        if (const auto found = scope->variables.find(name); found != scope->variables.end())
            return found->second;
    return std::nullopt;
}

std::optional<std::string> Scope::PaletteColour(const std::string& name) const
{
    if (name.starts_with('#'))
        return std::nullopt;
    // Noted before the lookup, so a name that the palette lacks is recorded as well.
    inputs.insert("colour:" + name);
    return library.FindColour(name);
}

Value Scope::Get(const Element& element, const std::string& attribute) const
{
    return Located(element, attribute, [&] { return Evaluate(element.Require(attribute), *this); });
}

std::string Scope::Text(const Element& element, const std::string& attribute) const
{
    return Located(element, attribute, [&] { return Get(element, attribute).Text(); });
}

double Scope::Number(const Element& element, const std::string& attribute, std::optional<double> fallback) const
{
    if (fallback && !element.Find(attribute))
        return *fallback;
    // Get places its own errors, and the outer wrapper does the same for the conversion to a
    // number.
    return Located(element, attribute, [&] { return Get(element, attribute).Number(); });
}

bool Scope::Flag(const Element& element, const std::string& attribute, bool fallback) const
{
    return element.Find(attribute) ? Get(element, attribute).IsTrue() : fallback;
}
