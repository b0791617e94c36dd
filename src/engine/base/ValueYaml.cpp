/*
 * Turns YAML text into a tree of Values by walking the parsed nodes depth first, and rethrows the
 * parser's errors as DataError with file and line.
 */
#include "engine/base/Value.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace {

// An alias may point at a node that contains it.
constexpr int maxDepth = 128;

Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth)
{
    // yaml-cpp counts lines from 0.
    Value value{.file = file, .line = node.Mark().line + 1};
    if (depth > maxDepth)
        value.Fail({}, "nested too deeply");

    // A null node matches none of these branches and keeps the default kind.
    if (node.IsScalar()) {
        value.kind = Value::Kind::Scalar;
        value.text = node.Scalar();
    } else if (node.IsSequence()) {
        value.kind = Value::Kind::List;
        for (const YAML::Node& item : node)
            value.items.push_back(Convert(item, file, depth + 1));
    } else if (node.IsMap()) {
        value.kind = Value::Kind::Map;
        for (const auto& entry : node) {
            Value member = Convert(entry.second, file, depth + 1);
            member.key = entry.first.Scalar();
            // The key's line replaces the value's: when a map is written beneath its key, the
            // value starts a line lower.
            member.line = entry.first.Mark().line + 1;
            // This has to come before the push, or Find would meet the member itself.
            if (value.Find(member.key))
                member.Fail(member.key, "is given twice");
            value.items.push_back(std::move(member));
        }
    }
    return value;
}

} // namespace

Value Value::ParseYaml(std::string_view text, const std::string& file)
{
    try {
        return Convert(YAML::Load(std::string(text)), std::make_shared<const std::string>(file), 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}
