/*
 * Wraps parsed YAML so that a failed lookup or conversion throws an error naming the file, line
 * and field. Load makes the root, and Fields and Items hand the file name down while taking each
 * child's own line. An absent field is still a node, so the mistake is raised only when something
 * requires its value.
 */
#include "bake/sound/RecipeNode.h"

#include <algorithm>

#include <fmt/core.h>

RecipeNode::RecipeNode(YAML::Node node, std::string file, std::string field, int line, bool present)
    : node(node), file(std::move(file)), field(std::move(field)), line(line), present(present)
{
}

RecipeNode RecipeNode::Load(const std::filesystem::path& file)
{
    try {
        return RecipeNode(YAML::LoadFile(file.string()), file.string(), "sound", 1, true);
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception, so it must be caught first.
        RecipeNode({}, file.string(), "sound", 1, false).Fail("cannot be read");
    } catch (const YAML::Exception& error) {
        // YAML marks count lines from zero.
        RecipeNode({}, file.string(), "syntax", error.mark.line + 1, false).Fail(error.msg);
    }
}

void RecipeNode::Fail(const std::string& what) const
{
    throw std::runtime_error(fmt::format("{}:{}: {}: {}", file, line, field, what));
}

RecipeNode RecipeNode::operator[](const std::string& key) const
{
    for (const RecipeNode& child : Fields())
        if (child.field == key)
            return child;
    // An absent field has no line of its own and reports its parent's.
    return RecipeNode({}, file, key, line, false);
}

std::vector<RecipeNode> RecipeNode::Fields() const
{
    if (!node.IsMap())
        Fail(present ? "expected named fields" : "is missing");
    std::vector<RecipeNode> fields;
    for (const auto& entry : node) {
        const RecipeNode child(entry.second, file, entry.first.Scalar(), entry.first.Mark().line + 1, true);
        // Only earlier fields are in the list, so the second of a pair is the one reported.
        if (std::ranges::count(fields, child.field, &RecipeNode::field) > 0)
            child.Fail("is given twice");
        fields.push_back(child);
    }
    return fields;
}

std::vector<RecipeNode> RecipeNode::Items() const
{
    std::vector<RecipeNode> items;
    if (IsList()) {
        for (const YAML::Node& item : node)
            items.push_back(RecipeNode(item, file, field, item.Mark().line + 1, true));
    } else if (present) {
        // A map counts as a single value too, so one entry needs no list around it.
        items.push_back(*this);
    }
    return items;
}

void RecipeNode::Allow(std::initializer_list<std::string_view> keys, std::initializer_list<std::string_view> more) const
{
    for (const RecipeNode& child : Fields())
        if (std::ranges::count(keys, child.field) + std::ranges::count(more, child.field) == 0)
            child.Fail("unknown field");
}

std::string RecipeNode::Text() const
{
    // Numbers and booleans are scalars as well and come back as written.
    if (!node.IsScalar())
        Fail(present ? "expected text" : "is missing");
    return node.Scalar();
}

bool RecipeNode::Flag() const
{
    bool value = false;
    // An absent flag is false, but a present one that is no boolean is a mistake.
    if (present && !YAML::convert<bool>::decode(node, value))
        Fail("expected true or false");
    return value;
}

double RecipeNode::Number(double min, double max) const
{
    if (!present)
        Fail("is missing");
    double value = 0;
    // Negating the whole range test also refuses NaN, for which both comparisons are false.
    if (!YAML::convert<double>::decode(node, value) || !(value >= min && value <= max))
        Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}
