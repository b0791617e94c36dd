#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Layers.h"

struct btDbvtNode;

// What the collision world keeps of a collider, from being switched on to being switched off.
struct Proxy {
    using Message = void (ContactListener::*)(Collider&);

    // Brings the shape, the body and the listeners up to date.
    void Refresh();
    // Only the shape.
    void RefreshShape();
    // Whether the ray comes within a small margin of the shape's bounds before `length`. Most rays pass wide of most
    // colliders, and this tells so without a search.
    bool NearsBounds(const Ray& ray, float length) const;
    void Tell(Message message, Collider& other) const;

    Ref<Collider> collider;
    // Counts up in the order of switching on, which is the order of everything that happens to contacts.
    uint64_t serial = 0;
    Shape shape;
    // That of the shape.
    Vec3 extent{0};
    // That of the node, about which it turns.
    Vec3 origin{0};
    Ref<Body> body;

    // As of the current step.
    bool trigger = false;
    int layer = 0;
    LayerMask meets;
    // From the shape of the last step.
    Motion motion;
    // All along it.
    Vec3 low{0}, high{0};

    std::optional<Placing> lastPlacing;
    btDbvtNode* leaf = nullptr;
    bool tested = false, retired = false;

private:
    void FindListeners();

    std::vector<std::pair<Ref<Component>, ContactListener*>> listeners;
    std::optional<std::pair<unsigned, unsigned>> shapedAt;
    const Node* parent = nullptr;
    size_t componentCount = 0;
};
