#pragma once

#include "engine/scene/Node.h"

// Node trees described in text; docs/templates.md gives the format. Each is built once, as a prototype that never
// becomes active, and cloned from then on. A malformed template throws DataError.
class Templates {
public:
    static bool Exists(std::string_view path);
    // Null when there is no such template.
    static Node* Prototype(std::string_view path);
    // The copy is named as the template's root, or else as its file. Empty when there is no such template.
    static Ref<Node> Instantiate(std::string_view path, Node* parent);
    // Builds a tree from a description that is no resource.
    static Node& Instantiate(const Value& description, Node* parent);

private:
    static Node& Build(const Value& description);
};

// A field that names another template by its resource path. Reading it checks that the template exists.
struct TemplatePath {
    Node& Instantiate(Node* parent) const;
    // The copy's T, which its root must have.
    template <class T>
    T& Instantiate(Node* parent) const
    {
        return *Instantiate(parent).Get<T>();
    }

    std::string path;
};

DECLARE_FIELD_TRAITS(TemplatePath);
