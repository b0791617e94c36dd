#pragma once

#include "bake/art/Picture.h"
#include "bake/art/Scope.h"

// Turns a picture, with its parts, slots and expressions, into plain SVG for one moment of its loop.
class Composer {
public:
    // Every file, part and colour consulted is noted in `inputs`, named as in Job.
    Composer(std::filesystem::path content, const Library& library, std::set<std::string>& inputs);

    // The picture of art/<path>.svg. It lives as long as the composer.
    const Picture& Open(const std::string& path);

    Format FormatOf(const Picture& picture, const Variant& variant);
    std::string Compose(const Picture& picture, const Variant& variant, double time);

private:
    Scope ScopeOf(const Picture& picture, const Variant& variant, double time);
    void Draw(const Element& element, Scope& scope);
    void DrawChildren(const Element& parent, const Scope& scope);
    void DrawShape(const Element& element, const Scope& scope);
    void DrawRepeat(const Element& element, const Scope& scope);
    void DrawSlot(const Element& element, const Scope& scope);
    void DrawIncluded(const Element& call, const Scope& scope);
    void DrawCall(const Part& part, const Element& call, const Scope& scope);
    void DrawPart(const Part& part, const Element& call, Scope& inner);
    void WriteAttribute(const Element& element, const std::string& name, const Scope& scope);
    Scope Enter(const Part& part, const Scope& caller);
    const Part& FindPart(const std::string& name, const Element& call, const Scope& scope);

    const std::filesystem::path content;
    const Library& library;
    std::set<std::string>& inputs;
    std::map<std::string, Picture> pictures;

    // The state of the composition under way.
    const Picture* subject = nullptr;
    std::string svg;
    int instances = 0;
    int depth = 0;
};
