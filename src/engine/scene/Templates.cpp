/*
 * Turns template descriptions into node trees and resolves the references inside them. Build
 * expands a description, lets BuildTree create every node and attach every component, and then has
 * ReadComponent fill in the components' fields. Trees are built under the world's dormant
 * container. Prototype keeps one tree per path there for Instantiate to clone, while a bare
 * description's tree is moved straight to its parent.
 */
#include "engine/scene/Templates.h"

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/scene/World.h"

#include <map>

namespace {

struct Prototypes {
    std::map<std::string, Ref<Node>, std::less<>> byPath;
};

// Fractions run from the bottom left, so "top" has y 1. Where min and max agree on an axis the
// node is pinned to a point; where they differ it stretches between them, as "fill-x" does from 0
// to 1 at half height.
struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

const AnchorPreset anchorPresets[] = {
    {"center", {.5, .5}, {.5, .5}}, {"top", {.5, 1}, {.5, 1}},       {"bottom", {.5, 0}, {.5, 0}},
    {"left", {0, .5}, {0, .5}},     {"right", {1, .5}, {1, .5}},     {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},  {"bottom-left", {0, 0}, {0, 0}}, {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},       {"fill-x", {0, .5}, {1, .5}},    {"fill-y", {.5, 0}, {.5, 1}},
    {"fill-top", {0, 1}, {1, 1}},   {"fill-bottom", {0, 0}, {1, 0}}, {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}}};

struct Anchors {
    Vec2 min{0.5f}, max{0.5f};
};

} // namespace

template <>
struct FieldTraits<Anchors> {
    static void Read(Anchors& to, const Value& from, ReadContext& context)
    {
        if (from.IsList()) {
            Vec4 corners;
            FieldTraits<Vec4>::Read(corners, from, context);
            // The order is left, bottom, right, top: 0, 0, 1, 0.5 covers the lower half.
            to = {{corners.x, corners.y}, {corners.z, corners.w}};
            return;
        }
        std::string names;
        for (const AnchorPreset& preset : anchorPresets) {
            if (preset.name == from.text) {
                to = {preset.min, preset.max};
                return;
            }
            // Gathered while the presets fail to match, so the message below can list them all.
            names.append(preset.name).append(", ");
        }
        context.Fail(from, "must be one of " + names + "or four fractions");
    }
};

namespace {

// What a template says of a node itself.
struct NodeDescription {
    void Fields(FieldList& fields)
    {
        FIELDS(name, tag, layer, active, anchor, pivot, at, size, inset, scale, angle, rotation);
    }

    // Without a pivot of its own the node takes the middle of its anchors: pinned "top-left" it
    // gets (0, 1) and so extends inwards from that corner.
    Placement ToPlacement() const
    {
        Placement placement{.anchorMin = anchor.min,
                            .anchorMax = anchor.max,
                            .pivot = pivot.value_or((anchor.min + anchor.max) * 0.5f),
                            .sizeDelta = size,
                            .offset = at,
                            .scale = scale,
                            .rotation = FromEuler(rotation + Vec3(0, 0, angle))};
        // `inset` is written left, top, right, bottom, while y grows upwards, so the low corner is
        // left and bottom.
        const Vec2 lowInset(inset.x, inset.w), highInset(inset.z, inset.y);
        // On a stretched axis the insets replace `size`; on a pinned one they have no effect. With
        // insets of 10 left and 30 right and a pivot of 0.5, the size delta is -40 and the offset
        // 10 - 20 = -10, so in a parent 100 wide the node spans 10 to 70.
        for (int axis = 0; axis < 2; ++axis) {
            if (anchor.min[axis] == anchor.max[axis])
                continue;
            placement.sizeDelta[axis] = -lowInset[axis] - highInset[axis];
            placement.offset[axis] += lowInset[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
        }
        return placement;
    }

    std::string name, tag;
    LayerName layer;
    bool active = true;
    Anchors anchor;
    std::optional<Vec2> pivot;
    Vec3 at{0}, scale{1}, rotation{0};
    Vec2 size{0};
    Vec4 inset{0};
    float angle = 0;
};

using ComponentDescriptions = std::vector<std::pair<Component*, const Value*>>;

// Creates nodes and components, parents before children, but leaves the components' fields unread.
// `components` receives pointers into `description`, which must outlive it.
void BuildTree(Node& node, const Value& description, ComponentDescriptions& components)
{
    // Component keys and `children` are no fields of NodeDescription, so they are kept out of what
    // ReadContent sees.
    Value own{.kind = Value::Kind::Map};
    for (const Value& member : description.items) {
        if (NamesComponent(member)) {
            auto component = ComponentRegistry::Make(member.key);
            if (!component)
                member.Fail(member.key, "there is no such component");
            components.emplace_back(&node.Attach(std::move(component)), &member);
        } else if (member.key != "children") {
            own.items.push_back(member);
        }
    }

    NodeDescription described;
    ReadContent(described, own);
    node.name = described.name;
    node.tag = described.tag;
    node.layer = described.layer.index;
    node.SetActive(described.active);
    node.SetPlacement(described.ToPlacement());

    if (const Value* children = description.Find("children"))
        for (const Value& child : children->items)
            BuildTree(Node::Create({}, &node), child, components);
}

// Reads the fields that are written, then binds each reference left out to a node named like the
// field: a reference `title` finds the node "title" without being mentioned.
void ReadComponent(Component& component, const Value& description)
{
    Node& node = component.GetNode();
    ReadContext context{.field = description.key, .scope = &node};
    const FieldList fields = FieldsOf(component);
    fields.Read(description, context);

    for (const FieldList::Field& field : fields.All()) {
        if (!field.type->isReference || field.use == FieldUse::State || description.Find(field.name))
            continue;
        context.field = field.name;
        // Looked for here first because the read below also searches the ancestors, where a
        // namesake would be bound by accident. An optional reference without such a node is left
        // alone.
        if (node.name == field.name || node.FindBelow(field.name))
            field.type->read(field.address, Value::Scalar(std::string(field.name), description), context);
        else if (field.use != FieldUse::Optional)
            context.Fail(description, description.key + " needs a node of this name below it");
    }
}

// The node itself comes before its components, and the first fit wins.
Object* FitIn(Node& node, bool (*fits)(Object&))
{
    if (fits(node))
        return &node;
    for (const auto& component : node.Components())
        if (fits(*component))
            return component.get();
    return nullptr;
}

// Breadth first, so that a panel's own node wins over a namesake deep inside one of its rows.
Object* Search(Node& top, bool topCounts, std::span<const std::string_view> names, bool (*fits)(Object&))
{
    std::vector<Node*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        Node& node = *queue[i];
        // The rest of a path is searched strictly below this node, so "Row/Row" needs two nodes.
        // If the rest is not there, the loop goes on to the next namesake.
        if (node.name == names.front() && (topCounts || i > 0))
            if (Object* found = names.size() == 1 ? FitIn(node, fits) : Search(node, false, names.subspan(1), fits))
                return found;
        for (int child = 0; child < node.ChildCount(); ++child)
            queue.push_back(&node.Child(child));
    }
    return nullptr;
}

} // namespace

// `context.scope` must be the node to start from, as ReadComponent sets it. An empty name gives
// null rather than an error.
Object* ResolveReference(const Value& name, ReadContext& context, const std::type_info& type, bool (*fits)(Object&))
{
    const std::string& path = context.Text(name);
    if (path.empty())
        return nullptr;
    // Each round searches the whole subtree of one more ancestor, so the nearest match wins. The
    // path "." means the starting node alone and never climbs.
    for (Node* top = static_cast<Node*>(context.scope); top; top = path == "." ? nullptr : top->Parent())
        if (Object* found = path == "." ? FitIn(*top, fits) : Search(*top, true, Split(path, '/'), fits))
            return found;
    context.Fail(name, fmt::format("there is no {} named \"{}\"", NameOfType(type), path));
}

bool Templates::Exists(std::string_view path)
{
    return Resources::Find(path, ".yaml").has_value();
}

Node* Templates::Prototype(std::string_view path)
{
    auto& prototypes = Service<Prototypes>().byPath;
    // An entry may outlive its node, since World::Clear frees the dormant ones too; the template
    // is then built again and the entry replaced.
    if (const auto found = prototypes.find(path); found != prototypes.end() && found->second)
        return found->second.Get();

    std::optional<Value> description = Resources::ReadData(path);
    if (!description)
        return nullptr;
    Node& prototype = Build(*description);
    // Asks the description as written, so a name inherited through `use` gives way to the file's:
    // "Kit/Theme" gives "Theme". With no slash, npos + 1 wraps to 0 and the whole path is kept.
    if (!description->Find("name"))
        prototype.name = path.substr(path.rfind('/') + 1);
    prototypes.insert_or_assign(std::string(path), prototype);
    return &prototype;
}

Ref<Node> Templates::Instantiate(std::string_view path, Node* parent)
{
    const Node* prototype = Prototype(path);
    return prototype ? &prototype->CloneAs(prototype->name, parent) : nullptr;
}

Node& Templates::Instantiate(const Value& description, Node* parent)
{
    // The tree leaves the dormant container only after every field has been read.
    Node& node = Build(description);
    node.SetParent(parent);
    return node;
}

Node& Templates::Build(const Value& description)
{
    const Value expanded = Service<TemplateExpander>().Expand(description);
    Node& root = Node::Create({}, World::Current().dormant.get());
    try {
        // References can be resolved only once every node exists.
        ComponentDescriptions components;
        // The pairs collected here point into `expanded`, which must stay unchanged until the last
        // component is read.
        BuildTree(root, expanded, components);
        for (const auto& [component, fields] : components)
            ReadComponent(*component, *fields);
    } catch (...) {
        // No caller has seen the half-built tree, so it would otherwise linger in the dormant
        // container.
        root.DestroyNow();
        throw;
    }
    return root;
}

Node& TemplatePath::Instantiate(Node* parent) const
{
    const Ref<Node> node = Templates::Instantiate(path, parent);
    if (!node)
        throw DataError(fmt::format("there is no template \"{}\"", path));
    return *node;
}

// Looks for the resource without building it, so templates may name each other without endless
// recursion. A mistake inside the named one shows when its prototype is first built.
void FieldTraits<TemplatePath>::Read(TemplatePath& to, const Value& from, ReadContext& context)
{
    to.path = context.Text(from);
    if (!Templates::Exists(to.path))
        context.Fail(from, fmt::format("there is no template \"{}\"", to.path));
}

void FieldTraits<TemplatePath>::Write(const TemplatePath& from, JsonWriter& to)
{
    to.Text(from.path);
}
