/*
 * Gives layers their numbers and records which of them meet, from the data in Config/Layers. A
 * name's place in the list is its number, and the same table answers both calls from code and
 * fields read from data. Code that asks for an unknown name gets a DataError, while a field fails
 * at its own value.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Resources.h"
#include "engine/base/Service.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace {

class LayerTable {
public:
    LayerTable()
    {
        // Layer 0 meets itself whatever the table says, or when there is none.
        meeting[0] = LayerMask::Of(0);
        if (const std::optional<Value> table = Resources::ReadData("Config/Layers"))
            Read(*table);
    }

    std::optional<int> Find(std::string_view name) const
    {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? std::nullopt : std::optional(int(found - names.begin()));
    }

    int Require(const Value& name, const ReadContext& context) const
    {
        const std::optional<int> layer = Find(context.Text(name));
        if (!layer)
            context.Fail(name, fmt::format("there is no layer \"{}\"", name.text));
        return *layer;
    }

    std::array<LayerMask, Layers::limit> meeting;

private:
    void Read(const Value& table)
    {
        const ReadContext context{.field = "layers"};
        // All names are gathered before any list is read, so a layer can name one further down.
        for (const Value& layer : context.Map(table)) {
            if (!Find(layer.key))
                names.push_back(layer.key);
            // Checked before the second pass, which uses the numbers as indices into `meeting`.
            // "Default" counts towards the limit.
            if (names.size() > Layers::limit)
                context.Fail(layer, "there are too many layers");
        }
        for (const Value& layer : table.items) {
            for (const Value& otherName : context.List(layer)) {
                const int one = *Find(layer.key), other = Require(otherName, context);
                // Recorded both ways, so one mention is enough: if layer 2 lists layer 1, each has
                // the other in its mask.
                meeting[one] |= LayerMask::Of(other);
                meeting[other] |= LayerMask::Of(one);
            }
        }
    }

    // Already here, so "Default" is number 0 even if the table leaves it out or lists it last.
    std::vector<std::string> names{"Default"};
};

} // namespace

int Layers::Named(std::string_view name)
{
    const std::optional<int> layer = Service<LayerTable>().Find(name);
    if (!layer)
        throw DataError(fmt::format("there is no layer \"{}\"", name));
    return *layer;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names)
        mask |= LayerMask::Of(Named(name));
    return mask;
}

LayerMask Layers::Meeting(int layer)
{
    // A number outside the array throws std::out_of_range.
    return Service<LayerTable>().meeting.at(layer);
}

void FieldTraits<LayerName>::Read(LayerName& to, const Value& from, ReadContext& context)
{
    to.index = Service<LayerTable>().Require(from, context);
}

void FieldTraits<LayerMask>::Read(LayerMask& to, const Value& from, ReadContext& context)
{
    const LayerTable& table = Service<LayerTable>();
    if (from.IsScalar()) {
        // "all" is special only when it stands alone; inside a list it is looked up as a layer's
        // name.
        to = from.text == "all" ? LayerMask::All() : LayerMask::Of(table.Require(from, context));
        return;
    }
    // A list replaces the mask that was there instead of adding to it.
    to = {};
    for (const Value& name : context.List(from))
        to |= LayerMask::Of(table.Require(name, context));
}
