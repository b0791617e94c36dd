/*
 * Answers whether a name belongs to one of several fixed vocabularies, by exact, case-sensitive
 * comparison and without any state. The vocabularies overlap: "stroke" is a colour, a part style
 * and an SVG attribute, and "x" is both an SVG attribute and a placement. A yes from one function
 * therefore does not rule out a yes from another.
 */
#include "bake/art/Vocabulary.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

// The filter primitives, whose many attributes are left to the renderer.
bool IsFilterPrimitive(std::string_view name)
{
    // The size test comes first because it guards name[2]. "feBlend" passes, "fe" is too short and
    // "feet" fails on its small third letter. Any other name of this shape passes too, whether or
    // not SVG defines it.
    return name.size() > 2 && name.starts_with("fe") && name[2] >= 'A' && name[2] <= 'Z';
}

} // namespace

bool IsSvgElement(std::string_view name)
{
    // An SVG element that is not listed, such as "text", gets false.
    return IsFilterPrimitive(name) ||
           IsAmong(name, {"g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "defs", "use", "svg",
                          "clipPath", "mask", "pattern", "filter", "linearGradient", "radialGradient", "stop"});
}

bool IsSvgAttribute(std::string_view name)
{
    // The two narrower vocabularies count as well, which is how "fill" and "opacity" get in
    // without standing in the list below. A name added to either of them becomes an SVG attribute
    // too.
    return IsColourAttribute(name) || IsPartStyle(name) ||
           IsAmong(name, {"d",
                          "x",
                          "y",
                          "cx",
                          "cy",
                          "r",
                          "rx",
                          "ry",
                          "width",
                          "height",
                          "x1",
                          "y1",
                          "x2",
                          "y2",
                          "fx",
                          "fy",
                          "fr",
                          "points",
                          "id",
                          "href",
                          "offset",
                          "transform",
                          "viewBox",
                          "overflow",
                          "preserveAspectRatio",
                          "fill-rule",
                          "fill-opacity",
                          "clip-rule",
                          "stop-opacity",
                          "stroke-opacity",
                          "stroke-linecap",
                          "stroke-linejoin",
                          "stroke-miterlimit",
                          "stroke-dasharray",
                          "stroke-dashoffset",
                          "paint-order",
                          "gradientUnits",
                          "gradientTransform",
                          "spreadMethod",
                          "patternUnits",
                          "patternContentUnits",
                          "patternTransform",
                          "clipPathUnits",
                          "maskUnits",
                          "maskContentUnits",
                          "filterUnits",
                          "color-interpolation-filters",
                          "shape-rendering",
                          "style"});
}

bool IsColourAttribute(std::string_view name)
{
    return IsAmong(name, {"fill", "stroke", "stop-color", "flood-color", "color"});
}

bool IsDirective(std::string_view name)
{
    // None of these names passes IsSvgElement, so the two tests never both claim an element.
    return IsAmong(name, {"let", "repeat", "slot", "draw", "picture", "part", "params", "variant", "palette"});
}

bool IsPlacement(std::string_view name)
{
    // Only x, y and transform are SVG attributes as well; IsSvgAttribute rejects the rest.
    return IsAmong(name, {"x", "y", "rotate", "scale", "scaleX", "scaleY", "flip", "transform"});
}

bool IsControl(std::string_view name)
{
    return IsAmong(name, {"if", "phase", "speed"});
}

bool IsPartStyle(std::string_view name)
{
    // Apart from "stroke", these names reach IsSvgAttribute through this list alone, so removing
    // one here removes it there.
    return IsAmong(name, {"opacity", "stroke", "stroke-width", "clip-path", "mask", "filter"});
}
