#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <span>
#include <vector>

class Graphic;
class Node;
class OpacityGroup;

// The running graphics of a tree in drawing order, with what the clips and groups above each one do to it. It is good
// until the next change to the scene.
class DrawList {
public:
    // The combined effect of a run of nested clips and groups.
    struct Scope {
        // In screen pixels.
        Rect clip;
        float alpha = 1;
        bool blocksPointer = true;
    };

    struct Item {
        Graphic* graphic;
        size_t scope;
    };

    // Walks the tree only when its structure has changed.
    void Refresh(const Node& root);

    std::span<const Item> Items() const { return items; }
    const Scope& ScopeOf(const Item& item) const { return scopes[item.scope]; }

private:
    // How a scope differs from the one around it.
    struct Nesting {
        size_t outer = 0;
        const Node* clip = nullptr;
        const OpacityGroup* group = nullptr;
    };

    void Collect(const Node& node, size_t scope);
    size_t Nest(const Nesting& nesting);

    std::vector<Item> items;
    std::vector<Nesting> nestings;
    std::vector<Scope> scopes;
    std::optional<unsigned> structureVersion;
};
