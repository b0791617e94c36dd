#pragma once

#include "bake/art/Element.h"
#include "bake/art/Expression.h"

#include <map>
#include <set>

class Library;
class Picture;
struct Scope;

// What a caller put into a slot: elements, or the name of a part. Either is drawn in the caller's scope.
struct SlotContent {
    const Scope* scope = nullptr;
    const Element* call = nullptr;
    std::vector<const Element*> elements;
    std::string part;
};

// The names in force at one place of a drawing. A part does not see its caller's.
struct Scope final : Names {
    const Library& library;
    std::set<std::string>& inputs; // notes each palette colour asked for
    const Scope* outer = nullptr;
    std::map<std::string, Value> variables;
    const std::map<std::string, SlotContent>* slots = nullptr;
    const Picture* home = nullptr;
    double time = 0;
    int instance = 0; // keeps the ids of one use of a part apart from those of the next

    Scope(const Library& library, std::set<std::string>& inputs) : library(library), inputs(inputs) {}

    Scope Inner() const;

    std::optional<Value> Variable(const std::string& name) const override;
    std::optional<std::string> PaletteColour(const std::string& name) const override;

    // The value of an element's attribute, which must be there unless a fallback is given. Faults name the element's
    // line.
    Value Get(const Element& element, const std::string& attribute) const;
    std::string Text(const Element& element, const std::string& attribute) const;
    double Number(const Element& element, const std::string& attribute, std::optional<double> fallback = {}) const;
    bool Flag(const Element& element, const std::string& attribute, bool fallback) const;
};
