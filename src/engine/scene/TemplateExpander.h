#pragma once

#include "engine/base/Value.h"

#include <map>

// In a node's description, a key that starts with a capital names a component.
inline bool NamesComponent(const Value& member)
{
    return !member.key.empty() && member.key[0] >= 'A' && member.key[0] <= 'Z';
}

// Turns a template as it is written into plain nodes and components: fills in parameters and the theme's values, and
// merges in the templates that it uses.
class TemplateExpander {
public:
    TemplateExpander();

    Value Expand(const Value& description);

private:
    Value ExpandFile(Value root, const Value* arguments);
    Value ExpandNode(Value node);
    const Value& Source(const Value& use);
    void Merge(Value& node, Value changes);
    void AddChildren(Value& node, Value children);
    void Substitute(Value& value, const Value& parameters) const;
    const Value& Lookup(const Value& place, std::string_view name, const Value& parameters) const;

    Value theme;
    std::map<std::string, Value> sources;
    int depth = 0;
};
