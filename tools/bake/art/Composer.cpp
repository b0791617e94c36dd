/*
 * Walks a picture's element tree and appends plain SVG to one string, resolving conditions,
 * variables, repeats, slots and parts on the way. Compose resets the shared state and starts the
 * walk; Draw then picks a handler for each element, and the handlers come back to Draw through
 * DrawChildren. Scopes carry the variables, the time and the home picture downwards, and a part
 * starts with a fresh one. Files, parts and palette colours that are looked up end in the caller's
 * set of inputs, even when a composition fails later.
 */
#include "bake/art/Composer.h"

#include "bake/art/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <sstream>

namespace {

constexpr int deepestNesting = 48;
constexpr int mostRepeats = 10000;
constexpr int mostFrames = 1000;
constexpr int mostPixelsAcross = 4096;

// Fails on an attribute outside the list, so that a misspelt one is not silently ignored. "if"
// passes everywhere, because Draw deals with it.
void AllowOnly(const Element& element, std::initializer_list<std::string_view> names)
{
    for (const auto& [name, value] : element.attributes)
        if (name != "if" && std::ranges::find(names, name) == names.end())
            element.Fail("<" + element.name + "> has no attribute '" + name + "'");
}

// Fills in only what is still unbound, so the caller's arguments must be in the scope first. A
// default is evaluated in the scope being filled.
void BindDefaults(const Part& part, Scope& scope)
{
    if (part.defaults)
        for (const auto& [name, value] : part.defaults->attributes)
            if (name != "name" && !scope.variables.contains(name))
                scope.variables[name] = scope.Get(*part.defaults, name);
}

void BindSize(const Element& root, Scope& scope)
{
    scope.variables["W"] = scope.Number(root, "width");
    scope.variables["H"] = scope.Number(root, "height");
}

// Gives a whole attribute with a leading space, or nothing if there is no change. SVG applies the
// list from right to left: the thing is scaled, then rotated, then moved, and its own transform
// comes last.
std::string TransformOf(const Element& element, const Scope& scope, bool withPosition)
{
    std::string transform = element.Find("transform") ? scope.Text(element, "transform") : "";
    if (withPosition && (element.Find("x") || element.Find("y")))
        transform += fmt::format(" translate({} {})", scope.Number(element, "x", 0), scope.Number(element, "y", 0));
    if (element.Find("rotate"))
        transform += fmt::format(" rotate({})", scope.Text(element, "rotate"));
    const double scale = scope.Number(element, "scale", 1);
    // A flip is a negative horizontal scale: scale 2 with flip gives -2 across and 2 down.
    const double across = scale * scope.Number(element, "scaleX", 1) * (scope.Flag(element, "flip", false) ? -1 : 1);
    const double down = scale * scope.Number(element, "scaleY", 1);
    // The renderer ignores a transform that it cannot invert, which would show the thing at full size.
    if (std::abs(across) < 1e-3 || std::abs(down) < 1e-3)
        return " display=\"none\"";
    if (across != 1 || down != 1)
        transform += fmt::format(" scale({} {})", across, down);
    return transform.empty() ? "" : " transform=\"" + transform.substr(transform[0] == ' ') + '"';
}

std::array<double, 4> ReadSlice(const Element& root, const std::string& text)
{
    std::istringstream in(text);
    std::vector<double> sides;
    for (double side; in >> side;)
        sides.push_back(side);
    // Reading stops at the end or at the first thing that is no number, and only the former sets
    // eof. The count is tested before the minimum, which needs at least one value.
    if (!in.eof() || (sides.size() != 1 && sides.size() != 4) || std::ranges::min(sides) < 0)
        root.Fail("slice is one border, or four: left top right bottom");
    // A single border is copied to the other sides: "4" becomes 4 4 4 4.
    sides.resize(4, sides[0]);
    return {sides[0], sides[1], sides[2], sides[3]};
}

} // namespace

// The library and the inputs are held by reference, so both must outlive the composer.
Composer::Composer(std::filesystem::path content, const Library& library, std::set<std::string>& inputs)
    : content(std::move(content)), library(library), inputs(inputs)
{
}

const Picture& Composer::Open(const std::string& path)
{
    // The file is noted before it is read, so that a faulty one still counts as an input. Map
    // nodes stay in place, so references given out earlier survive the opening of further
    // pictures.
    if (!pictures.contains(path)) {
        inputs.insert("file:art/" + path + ".svg");
        pictures.try_emplace(path, ReadArtFile(content / "art" / (path + ".svg")), path);
    }
    return pictures.at(path);
}

// The order matters: the variant's arguments come first, then defaults for the rest, and last the
// size, whose expressions may depend on both.
Scope Composer::ScopeOf(const Picture& picture, const Variant& variant, double time)
{
    Scope scope(library, inputs);
    scope.home = &picture;
    scope.time = time;
    if (variant.arguments)
        for (const auto& [name, value] : variant.arguments->attributes) {
            if (picture.drawing.HasParameter(name))
                scope.variables[name] = scope.Get(*variant.arguments, name);
            else if (name != "name")
                variant.arguments->Fail("the picture has no parameter '" + name + "'");
        }
    BindDefaults(picture.drawing, scope);
    BindSize(picture.root, scope);
    return scope;
}

Format Composer::FormatOf(const Picture& picture, const Variant& variant)
{
    const Element& root = picture.root;
    AllowOnly(root,
              {"xmlns", "width", "height", "viewBox", "density", "slice", "frames", "gif", "loop", "still", "stillAt"});
    // The format is worked out at time 0, once per variant, so it holds for all frames.
    const Scope scope = ScopeOf(picture, variant, 0);
    Format format{scope.Number(root, "width"), scope.Number(root, "height")};
    format.density = scope.Number(root, "density", format.density);
    if (format.density <= 0 || std::min(format.width, format.height) * format.density < 1 ||
        std::max(format.width, format.height) * format.density > mostPixelsAcross)
        root.Fail(fmt::format("a picture is 1 to {} pixels across", mostPixelsAcross));
    if (root.Find("slice"))
        format.slice = ReadSlice(root, scope.Text(root, "slice"));
    // Left and right count against the width, top and bottom against the height. A picture 16 wide
    // with borders of 8 fails, as nothing would be left between them.
    if (format.slice[0] + format.slice[2] >= format.width || format.slice[1] + format.slice[3] >= format.height)
        root.Fail("the slice borders leave no middle");

    const double frames = scope.Number(root, "frames", 0);
    format.gif = scope.Flag(root, "gif", false);
    // Without gif, 0 frames is valid and means a still picture; a GIF needs at least one.
    if (frames < (format.gif ? 1 : 0) || frames > mostFrames)
        root.Fail(fmt::format("an animation needs 'frames', from 1 to {}", mostFrames));
    format.frames = static_cast<int>(frames);
    format.loop = scope.Flag(root, "loop", true);
    format.stillAt = scope.Number(root, "stillAt", 0);
    if (scope.Flag(root, "still", false)) {
        format.still = scope.Text(root, "still");
        CheckResourcePath(format.still, root);
    }
    return format;
}

std::string Composer::Compose(const Picture& picture, const Variant& variant, double time)
{
    subject = &picture;
    // Both counters start afresh: an exception leaves depth raised, and restarting the instances
    // gives each frame the same ids.
    instances = depth = 0;
    Scope scope = ScopeOf(picture, variant, time);
    // The house style, which every shape inherits.
    svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none" )"
                      R"(fill="none" stroke="{}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">)",
                      scope.Variable("W")->Text(), scope.Variable("H")->Text(),
                      scope.PaletteColour("ink").value_or("#000"));
    // Nothing calls the outermost picture, so its root stands in as the call, which DrawPart uses
    // only to place an error.
    DrawPart(picture.drawing, picture.root, scope);
    return svg + "</svg>";
}

void Composer::DrawChildren(const Element& parent, const Scope& scope)
{
    // The children share one inner scope: a <let> reaches the siblings after it and what they
    // contain, and ends with the parent.
    Scope inner = scope.Inner();
    // Declarations are passed over only directly below the root of the scope's own picture.
    const bool isRoot = scope.home && &parent == &scope.home->root;
    for (const Element& child : parent.children)
        if (!isRoot || (child.name != "part" && child.name != "params" && child.name != "variant"))
            Draw(child, inner);
}

void Composer::Draw(const Element& element, Scope& scope)
{
    // The condition comes before anything else, so the rest of a skipped element is never
    // evaluated. This is also what lets a part that draws itself come to an end.
    if (!scope.Flag(element, "if", true))
        return;
    if (element.name == "let") {
        for (const auto& [name, value] : element.attributes) {
            // The old value is still bound while the new one is worked out, so a <let> can build
            // on the name that it replaces.
            Value result = scope.Get(element, name);
            scope.variables[name] = std::move(result);
        }
        return;
    }
    if (element.name == "repeat")
        return DrawRepeat(element, scope);
    if (element.name == "slot")
        return DrawSlot(element, scope);

    Scope timed = scope.Inner();
    if (element.Find("phase") || element.Find("speed")) {
        const double time = scope.time * scope.Number(element, "speed", 1) + scope.Number(element, "phase", 0);
        // Keeps the time within one loop: time 0.75 at speed 2 with phase 0.25 gives 1.75, hence
        // 0.75. Because of floor a negative sum wraps too, so -0.25 becomes 0.75.
        timed.time = time - std::floor(time);
    }
    // SVG names are tried first, so a part with such a name can be drawn only through <draw>. A
    // <draw> whose part is false draws nothing.
    if (IsSvgElement(element.name))
        DrawShape(element, timed);
    else if (element.name == "picture")
        DrawIncluded(element, timed);
    else if (element.name != "draw")
        DrawCall(FindPart(element.name, element, timed), element, timed);
    else if (timed.Get(element, "part").IsTrue())
        DrawCall(FindPart(timed.Text(element, "part"), element, timed), element, timed);
}

void Composer::DrawShape(const Element& element, const Scope& scope)
{
    // These elements keep x and y as attributes of their own, while others are moved by a
    // translate: x="5" stays on a <rect>, but gives a <circle> translate(5 0). Filter primitives
    // get no transform at all, so their placement names are written out like other attributes.
    const bool ownsPosition = element.name == "rect" || element.name == "svg" || element.name == "mask" ||
                              element.name == "pattern" || element.name == "filter" || element.name.starts_with("fe");
    const bool isPrimitive = element.name.starts_with("fe");
    svg += '<' + element.name + (isPrimitive ? "" : TransformOf(element, scope, !ownsPosition));
    for (const auto& [name, value] : element.attributes) {
        if (IsControl(name) || (IsPlacement(name) && !isPrimitive && !(ownsPosition && (name == "x" || name == "y"))))
            continue;
        if (!isPrimitive && !IsSvgAttribute(name))
            element.Fail("<" + element.name + "> has no attribute '" + name + "'");
        WriteAttribute(element, name, scope);
    }
    svg += '>';
    DrawChildren(element, scope);
    svg += "</" + element.name + '>';
}

void Composer::WriteAttribute(const Element& element, const std::string& name, const Scope& scope)
{
    std::string value = scope.Text(element, name);
    // The value is written without escaping, so characters that would end the attribute or start
    // markup are refused. An href must point into the same document.
    if (value.find_first_of("<&\"") != std::string::npos || (name == "href" && !value.starts_with('#')))
        element.Fail(name + ": '" + value + "' is not allowed");
    // A part drawn twice would repeat its ids, so ids and the references to them carry the
    // instance number. In instance 3, "glow" becomes "i3-glow" and "url(#glow)" becomes
    // "url(#i3-glow)". An id and its references must therefore be written in scopes of the same
    // instance.
    if (name == "id" || name == "href" || value.starts_with("url(#")) {
        value.insert(name == "id" ? 0 : value.find('#') + 1, fmt::format("i{}-", scope.instance));
    } else if (IsColourAttribute(name) && value != "none" && value != "currentColor") {
        // A palette name wins; anything else must be a literal colour.
        const std::string colour = scope.PaletteColour(value).value_or(value);
        const size_t size = colour.size();
        // The last character that is no hex digit must be the '#' at the front, followed by 3, 4,
        // 6 or 8 digits. An empty text finds no such character and fails before its first
        // character is looked at.
        if (colour.find_last_not_of("0123456789abcdefABCDEF") != 0 || colour[0] != '#' ||
            (size != 4 && size != 5 && size != 7 && size != 9))
            element.Fail(name + ": '" + value + "' is not a colour");
        value = colour;
    }
    svg += ' ' + name + "=\"" + value + '"';
}

void Composer::DrawRepeat(const Element& element, const Scope& scope)
{
    AllowOnly(element, {"count", "as"});
    const double count = scope.Number(element, "count");
    if (count > mostRepeats)
        element.Fail(fmt::format("count is at most {}", mostRepeats));
    // The counter lives in this scope, while DrawChildren opens another in each round, so a <let>
    // in the body does not carry over. A count of zero or less draws nothing.
    Scope inner = scope.Inner();
    for (int i = 0; i < count; ++i) {
        inner.variables[element.Find("as") ? *element.Find("as") : "i"] = i;
        DrawChildren(element, inner);
    }
}

void Composer::DrawSlot(const Element& element, const Scope& scope)
{
    AllowOnly(element, {"name"});
    const std::string name = element.Find("name") ? *element.Find("name") : "";
    // A slot that the caller left out shows its own children as a fallback. One filled with
    // nothing is still in the map and stays blank.
    if (!scope.slots || !scope.slots->contains(name))
        return DrawChildren(element, scope);

    const SlotContent& filling = scope.slots->at(name);
    // The filling belongs to the caller, so it is drawn with the caller's variables, parts, time
    // and ids, not with those of the part around the slot. The pointer holds because DrawCall
    // keeps that scope alive until the part is drawn.
    Scope callers = filling.scope->Inner();
    if (!filling.part.empty()) {
        const Part& part = FindPart(filling.part, *filling.call, callers);
        // A part handed over by name gets no arguments or slots, just its defaults and the
        // caller's W and H.
        Scope inner = Enter(part, callers);
        DrawPart(part, *filling.call, inner);
    }
    for (const Element* child : filling.elements)
        Draw(*child, callers);
}

void Composer::DrawIncluded(const Element& call, const Scope& scope)
{
    const std::string path = scope.Text(call, "src");
    CheckResourcePath(path, call);
    // Checked here so that the error names the calling element and not a failed read.
    if (!std::filesystem::exists(content / "art" / (path + ".svg")))
        call.Fail("there is no picture file '" + path + ".svg'");
    DrawCall(Open(path).drawing, call, scope);
}

// Starts a part's scope with nothing from the caller but the time, W and H, so parts cannot come
// to depend on variables around the call. The caller must already have W and H, as both are
// dereferenced. Each entry takes a new instance number, which keeps its ids apart.
Scope Composer::Enter(const Part& part, const Scope& caller)
{
    Scope inner(library, inputs);
    inner.home = part.home;
    inner.time = caller.time;
    inner.instance = ++instances;
    inner.variables = {{"W", *caller.Variable("W")}, {"H", *caller.Variable("H")}};
    return inner;
}

void Composer::DrawCall(const Part& part, const Element& call, const Scope& scope)
{
    // The attribute that chooses what to draw is no argument, so it is skipped below; for a part
    // called by its own tag there is none.
    const std::string selector = call.name == "draw" ? "part" : call.name == "picture" ? "src" : "";
    const std::string title = selector.empty() ? call.name : scope.Text(call, selector);
    std::map<std::string, SlotContent> slots;
    Scope inner = Enter(part, scope);
    inner.slots = &slots;

    // The tag stays open while the loop appends style attributes to it, so nothing else may be
    // written to svg before the '>'.
    svg += "<g" + TransformOf(call, scope, true);
    for (const auto& [name, value] : call.attributes) {
        if (name == selector || IsControl(name) || IsPlacement(name))
            continue;
        // Arguments are evaluated in the caller's scope. An attribute named after a slot gives the
        // name of a part to draw there; a false value fills the slot with nothing, which
        // suppresses its fallback.
        if (IsPartStyle(name))
            WriteAttribute(call, name, scope);
        else if (part.HasParameter(name))
            inner.variables[name] = scope.Get(call, name);
        else if (part.slots.contains(name))
            slots[name] = {&scope, &call, {}, scope.Flag(call, name, false) ? scope.Text(call, name) : ""};
        else
            call.Fail("'" + title + "' has no parameter '" + name + "'");
    }
    svg += '>';

    for (const Element& child : call.children) {
        // Loose children go to the slot with the empty name, and the children of <slot
        // name="icon"> go to "icon".
        const std::string name = child.name == "slot" && child.Find("name") ? *child.Find("name") : "";
        if (!part.slots.contains(name))
            child.Fail("'" + title +
                       (name.empty() ? "' takes no content outside named slots" : "' has no slot '" + name + "'"));
        // A named <slot> is only a wrapper and never reaches Draw itself, so its condition is
        // tested here. If it is false and nothing else fills the slot, the fallback shows. Loose
        // children keep their condition for Draw.
        if (!name.empty() && !scope.Flag(child, "if", true))
            continue;
        // A slot already filled by an attribute or an earlier child is kept and added to.
        SlotContent& slot = slots.try_emplace(name, SlotContent{&scope, &call}).first->second;
        if (name.empty())
            slot.elements.push_back(&child);
        else
            for (const Element& element : child.children)
                slot.elements.push_back(&element);
    }
    // The slots and scopes that inner points to live in this call, so the part must be drawn
    // before it returns.
    DrawPart(part, call, inner);
    svg += "</g>";
}

void Composer::DrawPart(const Part& part, const Element& call, Scope& inner)
{
    // Without this limit, a part that draws itself without end would exhaust the stack.
    if (++depth > deepestNesting)
        call.Fail("parts are nested too deeply: does one draw itself?");
    BindDefaults(part, inner);
    const Element& definition = *part.definition;
    const bool isPicture = definition.name == "svg";
    // An included picture replaces the caller's W and H by its own size, after the defaults that
    // the size may depend on. Other parts keep the W and H they were entered with.
    if (isPicture) {
        // A nested <svg> clips the picture to its own edges.
        BindSize(definition, inner);
        svg += fmt::format(R"(<svg width="{}" height="{}")", inner.Variable("W")->Text(), inner.Variable("H")->Text());
        if (definition.Find("viewBox"))
            WriteAttribute(definition, "viewBox", inner);
        svg += '>';
    }
    DrawChildren(definition, inner);
    if (isPicture)
        svg += "</svg>";
    --depth;
}

const Part& Composer::FindPart(const std::string& name, const Element& call, const Scope& scope)
{
    // The picture's own parts hide those of the library. They are not noted, since the file that
    // holds them already is.
    if (scope.home && scope.home->parts.contains(name))
        return scope.home->parts.at(name);
    // Noted before the lookup, so a name that is not found is recorded as well.
    inputs.insert("part:" + name);
    if (const Part* part = library.FindPart(name))
        return *part;
    // A picture may hand the name of one of its own parts to a part of the library.
    if (subject->parts.contains(name))
        return subject->parts.at(name);
    call.Fail("unknown part '" + name + "'");
}
