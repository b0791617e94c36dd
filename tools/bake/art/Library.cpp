/*
 * Loads the shared parts and palette colours and answers lookups by name. The Library constructor
 * reads the .svg files below art/parts, keeps their element trees and files each <part> through
 * AddPart, which pictures also use for parts of their own. A Part points into those trees instead
 * of copying them, and its constructor gathers its slots and checks its parameter names, so
 * mistakes surface on loading.
 */
#include "bake/art/Library.h"

#include "bake/Files.h"
#include "bake/art/Vocabulary.h"

#include <fmt/core.h>

namespace {

void CollectSlots(const Element& parent, std::set<std::string>& slots)
{
    // Any name that is neither an SVG element nor a directive is taken for the name of a part.
    const bool isCall =
        parent.name == "draw" || parent.name == "picture" || !(IsSvgElement(parent.name) || IsDirective(parent.name));
    for (const Element& child : parent.children) {
        // Directly inside a call, a named <slot> fills the other part's slot and declares none.
        if (const std::string* name = child.Find("name"); child.name == "slot" && !(isCall && name))
            slots.insert(name ? *name : "");
        // A nested <part> is left out because its slots belong to it, not to the part around it.
        if (child.name != "part")
            CollectSlots(child, slots);
    }
}

} // namespace

Part::Part(const Element& definition, const Element* defaults, const Picture* home)
    : definition(&definition), defaults(defaults), home(home)
{
    CollectSlots(definition, slots);
    // A parameter under one of these names could not be told apart from what a call can already
    // say. definition and defaults are kept as pointers, so their elements must outlive the Part.
    if (defaults)
        for (const auto& [name, value] : defaults->attributes)
            if (IsPlacement(name) || IsControl(name) || IsPartStyle(name) || name == "t")
                defaults->Fail("every part already takes '" + name + "': give the parameter another name");
}

void AddPart(Parts& parts, const Element& definition, const Picture* home)
{
    const std::string& name = definition.Require("name");
    // A part is called by an element of its name, so a name already in use would be read as that
    // element instead.
    if (IsSvgElement(name) || IsDirective(name))
        definition.Fail("a part cannot be called '" + name + "'");
    // try_emplace leaves an existing entry alone, so known is the earlier part and the message can
    // give its place.
    if (const auto [known, isNew] = parts.try_emplace(name, definition, &definition, home); !isNew)
        definition.Fail(fmt::format("part '{}' is already defined at {}:{}", name, known->second.definition->file,
                                    known->second.definition->line));
}

Library::Library(const std::filesystem::path& content)
{
    const std::filesystem::path folder = content / "art/parts";
    for (const std::string& name : ListFiles(folder)) {
        if (!name.ends_with(".svg"))
            continue;
        // A deque does not move its entries when it grows at the end, so the pointers that parts
        // hold into earlier files stay valid.
        for (const Element& element : files.emplace_back(ReadArtFile(folder / name)).children) {
            if (element.name == "part")
                AddPart(parts, element, nullptr);
            else if (element.name == "palette")
                AddColours(element);
            else
                element.Fail("a file of parts holds only <part> and <palette>");
        }
    }
}

void Library::AddColours(const Element& palette)
{
    // One map serves all the library's files, so a name repeated in another file fails too.
    for (const auto& [name, colour] : palette.attributes)
        if (!colours.emplace(name, colour).second)
            palette.Fail("colour '" + name + "' is already defined");
}

const Part* Library::FindPart(const std::string& name) const
{
    const auto found = parts.find(name);
    return found == parts.end() ? nullptr : &found->second;
}

std::optional<std::string> Library::FindColour(const std::string& name) const
{
    const auto found = colours.find(name);
    return found == colours.end() ? std::nullopt : std::optional(found->second);
}
