/*
 * Expands a description by recursion: ExpandFile fills in one template's parameters, ExpandNode
 * turns a node's `use` into a base tree, and Merge lays the node's own members over that base,
 * expanding children as it adds them. Loaded templates stay unexpanded in `sources`, and each use
 * works on its own copy. `depth` is shared by the whole recursion. The `slot` markers survive
 * until the outermost call, because a template further out may still need them to place its
 * children.
 */
#include "engine/scene/TemplateExpander.h"

#include "engine/base/Resources.h"

#include <fmt/core.h>

namespace {

// Loops are told by nesting alone, so a chain of 25 uses fails even if no template repeats.
constexpr int deepestUse = 24;

// Relies on Find returning an address inside `items`. Erasing shifts the later members, so
// pointers into `map.items` taken earlier no longer hold.
std::optional<Value> Take(Value& map, std::string_view key)
{
    const Value* member = map.Find(key);
    if (!member)
        return std::nullopt;
    const auto position = map.items.begin() + (member - map.items.data());
    Value taken = std::move(*position);
    map.items.erase(position);
    return taken;
}

// Replaces a member of the same key in its old position, or else appends it, so no key is doubled
// here.
void Put(Value& map, Value member)
{
    map.kind = Value::Kind::Map;
    if (Value* existing = map.Find(member.key))
        *existing = std::move(member);
    else
        map.items.push_back(std::move(member));
}

// Breadth first: the shallowest match wins, and `node` itself never matches.
Value* FindNamed(Value& node, std::string_view name)
{
    std::vector<Value*> queue{&node};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (Value* children = queue[i]->Find("children")) {
            for (Value& child : children->items) {
                if (const Value* childName = child.Find("name"); childName && childName->text == name)
                    return &child;
                queue.push_back(&child);
            }
        }
    }
    return nullptr;
}

// Each part of the path is sought at any depth below the one before. The first match is final: if
// "Panel/Title" finds a Panel without a Title, no second Panel is tried.
Value& RequireNamed(Value& node, std::string_view path, const Value& place)
{
    const size_t slash = path.find('/');
    Value* found = FindNamed(node, path.substr(0, slash));
    if (!found)
        place.Fail(place.key, fmt::format("there is no node named \"{}\" here", path.substr(0, slash)));
    return slash == path.npos ? *found : RequireNamed(*found, path.substr(slash + 1), place);
}

void DropSlots(Value& node)
{
    Take(node, "slot");
    if (Value* children = node.Find("children"))
        for (Value& child : children->items)
            DropSlots(child);
}

// Any text but an empty one and exactly "false" holds, even "0" or "no".
bool Holds(const Value& condition)
{
    return !condition.items.empty() || (!condition.text.empty() && condition.text != "false");
}

// Null passes, so a key with nothing after it counts as an empty map or list.
void RequireKind(const Value& value, Value::Kind kind)
{
    if (value.kind != kind && !value.IsNull())
        value.Fail(value.key, kind == Value::Kind::Map ? "must be a map of names and values" : "must be a list");
}

} // namespace

TemplateExpander::TemplateExpander() : theme(Resources::ReadData("Kit/Theme").value_or(Value())) {}

Value TemplateExpander::Expand(const Value& description)
{
    // An exception skips the decrement in ExpandNode, so a failed expansion would otherwise use up
    // part of the next one's limit.
    depth = 0;
    Value expanded = ExpandFile(description, nullptr);
    DropSlots(expanded);
    return expanded;
}

Value TemplateExpander::ExpandFile(Value root, const Value* arguments)
{
    Value parameters = Take(root, "params").value_or(Value());
    RequireKind(parameters, Value::Kind::Map);
    // Defaults are filled in against no parameters, so they may draw on the theme but not on one
    // another.
    Substitute(parameters, Value());
    if (arguments) {
        RequireKind(*arguments, Value::Kind::Map);
        for (const Value& argument : arguments->items) {
            if (!parameters.Find(argument.key))
                argument.Fail(argument.key, "the template has no such parameter");
            Put(parameters, argument);
        }
    }
    Substitute(root, parameters);
    return ExpandNode(std::move(root));
}

Value TemplateExpander::ExpandNode(Value node)
{
    RequireKind(node, Value::Kind::Map);
    Value base{.kind = Value::Kind::Map, .file = node.file, .line = node.line};
    // A slot is for those who use this template, so its own children must not go there.
    const auto slot = Take(node, "slot");
    if (const auto use = Take(node, "use")) {
        if (++depth > deepestUse)
            use->Fail("use", "a template uses itself");
        const auto with = Take(node, "with");
        base = ExpandFile(Source(*use), with ? &*with : nullptr);
        --depth;
    }
    // Even without `use` the node goes through Merge, since that expands its children and applies
    // its `set`.
    Merge(base, std::move(node));
    // The node's own slot replaces the base's; without one, the base's slot stays open to the next
    // user outwards.
    if (slot)
        Put(base, *slot);
    return base;
}

const Value& TemplateExpander::Source(const Value& use)
{
    if (const auto found = sources.find(use.text); found != sources.end())
        return found->second;
    auto source = Resources::ReadData(use.text);
    if (!source)
        use.Fail("use", fmt::format("there is no template \"{}\"", use.text));
    return sources[use.text] = std::move(*source);
}

// Children add to those already there, a component merges field by field, and other members
// replace. Over an Image with a color and a sprite, a change of Image with only a color keeps the
// sprite.
void TemplateExpander::Merge(Value& node, Value changes)
{
    RequireKind(changes, Value::Kind::Map);
    // Taken out first but applied last, so its paths can also reach children that this merge adds.
    auto descendants = Take(changes, "set");
    for (Value& member : changes.items) {
        Value* component = NamesComponent(member) ? node.Find(member.key) : nullptr;
        if (member.key == "children") {
            AddChildren(node, std::move(member));
        } else if (component && member.text == "none") {
            Take(node, member.key);
        } else if (component) {
            RequireKind(member, Value::Kind::Map);
            for (Value& field : member.items)
                Put(*component, std::move(field));
        } else {
            Put(node, std::move(member));
        }
    }
    if (descendants) {
        RequireKind(*descendants, Value::Kind::Map);
        for (Value& change : descendants->items) {
            Value& descendant = RequireNamed(node, change.key, change);
            Merge(descendant, std::move(change));
        }
    }
}

void TemplateExpander::AddChildren(Value& node, Value children)
{
    RequireKind(children, Value::Kind::List);
    const Value* slot = node.Find("slot");
    Value& holder = slot ? RequireNamed(node, slot->text, *slot) : node;
    if (!holder.Find("children"))
        Put(holder, {.kind = Value::Kind::List, .key = "children"});
    for (Value& child : children.items) {
        if (!child.IsMap())
            child.Fail("children", "each must be a map of names and values");
        // Judged before ExpandNode, so a child that is left out never loads the template it uses.
        const auto condition = Take(child, "if");
        if (!condition || Holds(*condition))
            holder.Find("children")->items.push_back(ExpandNode(std::move(child)));
    }
}

// `$name` takes the whole value, list or map included, while `$(name)` splices in text: with size
// 4, "$(size)px" becomes "4px".
void TemplateExpander::Substitute(Value& value, const Value& parameters) const
{
    for (Value& item : value.items)
        Substitute(item, parameters);

    // Decided before the splicing, whose result may begin with '$' by chance. The name itself may
    // hold a piece: with size 2, "$icon$(size)" looks up "icon2".
    const bool isWholeValue = value.text.starts_with('$') && !value.text.starts_with("$(");
    for (size_t open = 0; (open = value.text.find("$(", open)) != std::string::npos;) {
        const size_t close = value.text.find(')', open);
        if (close == std::string::npos)
            value.Fail(value.key, "\"$(\" is not closed");
        const std::string& piece = Lookup(value, value.text.substr(open + 2, close - open - 2), parameters).text;
        value.text.replace(open, close - open + 1, piece);
        // Steps over the inserted text, so a "$(" inside it is not expanded again.
        open += piece.size();
    }
    if (isWholeValue) {
        const std::string name = value.text.substr(1);
        Value replacement = Lookup(value, name, parameters);
        // The value arrives under the key it was defined with, which would rename the member here.
        replacement.key = value.key;
        // A mistake in an argument is the caller's, but a theme value that does not fit is the mistake of its user.
        if (!parameters.Find(name)) {
            replacement.file = value.file;
            replacement.line = value.line;
        }
        value = std::move(replacement);
    }
}

// A parameter hides a theme value of the same name.
const Value& TemplateExpander::Lookup(const Value& place, std::string_view name, const Value& parameters) const
{
    const Value* found = parameters.Find(name);
    if (!found)
        found = theme.Find(name);
    if (!found)
        place.Fail(place.key, fmt::format("\"{}\" is neither a parameter nor in the theme", name));
    return *found;
}
