#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

// Where a node lies in its parent. The anchors are fractions of the parent's rectangle, y up; the node's size is the
// distance between them plus `sizeDelta`, and its pivot lies `offset` from the same fraction of the way between them.
// A node of the 3D world is the same thing with no size, so that its offset is simply its position.
struct Placement {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};
    Vec3 offset{0}, scale{1};
    Quat rotation{1, 0, 0, 0};

    bool operator==(const Placement&) const = default;
};

enum class Keep { Local, World };

// One object of the scene: a place, ordered children and components. Lookups include what is inactive, and answer a
// handle that is empty when there is no such thing.
class Node final : public Object {
public:
    // Without a parent it is a root of the current scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    // The first active node of this name, anywhere.
    static Ref<Node> FindActive(std::string_view name);

    // Copies the subtree with its fields and state, keeping the local placement. The copy's name ends in "(Clone)".
    Node& Clone(Node* parent) const;
    // Hides it and takes it from its parent at once. Handles still reach it until the frame ends.
    void Destroy();
    // Also runs OnDestroy and empties every handle before returning.
    void DestroyNow();
    void DestroyChildren();
    // Lets it survive scene loads. That goes for its whole root node.
    void MakePersistent();

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // The family.

    Node* Parent() const { return parent && !parent->isContainer ? parent : nullptr; }
    // It becomes the last child, unless it already is a child of that parent.
    void SetParent(Node* newParent, Keep keep = Keep::Local);
    // True of itself too.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return int(children.size()); }
    // Throws when there is no such child.
    Node& Child(int index) const { return *children.at(index); }
    // A copy of the list, so it can be walked while children come and go.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A child by name, or a descendant by the names on the way joined by "/".
    Ref<Node> Find(std::string_view path) const;
    // The nearest descendant of this name.
    Ref<Node> FindBelow(std::string_view descendantName) const;
    std::string Path() const;

    // Components.

    template <class T>
    T& Add()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // T may also be an interface that is no Component.
    template <class T>
    T* Peek() const
    {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const
    {
        return Peek<T>();
    }
    template <class T>
    T& GetOrAdd()
    {
        T* existing = Peek<T>();
        return existing ? *existing : Add<T>();
    }
    // These three start with the node itself; the first two go on in tree order.
    template <class T>
    Ref<T> GetInChildren() const
    {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(std::vector<Ref<T>> found = {}) const
    {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        for (const auto& child : children)
            found = child->GetAllInChildren<T>(std::move(found));
        return found;
    }
    template <class T>
    Ref<T> GetInParents() const
    {
        Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // The rectangle, in the parent's units.

    const Placement& GetPlacement() const { return placement; }
    void SetPlacement(const Placement& value);
    Vec2 AnchoredPosition() const { return placement.offset; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    // From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - placement.sizeDelta * placement.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + placement.sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    // In its own space, where the pivot is the origin.
    Rect LocalRect() const { return {-placement.pivot * size, (1.0f - placement.pivot) * size}; }

    // The transform. Local values are relative to the parent's pivot.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Scale() const { return placement.scale; }
    void SetScale(Vec3 scale);
    Quat LocalRotation() const { return placement.rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 Position() const { return WorldMatrix()[3]; }
    // Has no effect under a parent that is scaled to nothing.
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    // Copes with a z scale of 0. None when the node is flattened to a line or a point.
    std::optional<Vec3> ToLocal(Vec3 world) const;
    // The upright rectangle around `rect`, given in this node's own space, in the space of another node of the same
    // world. Depth plays no part.
    Rect RectIn(const Node& space, const Rect& rect) const;
    Rect RectIn(const Node& space) const { return RectIn(space, LocalRect()); }
    // Differs from what it was whenever the world matrix or the rectangle may have changed.
    unsigned PlacementVersion() const;

    std::string name, tag;
    int layer = 0;

private:
    friend class World;
    friend class Templates;

    // Plain pointers will do within a frame: nothing is freed before its end.
    using ComponentList = std::vector<Component*>;

    explicit Node(std::string name) : name(std::move(name)) {}

    Node& CloneAs(std::string cloneName, Node* newParent) const;
    Node& CopyTree(Node& into, CloneMap& map) const;
    void CopyFields(Node& copy, const CloneMap& map) const;
    void MoveInto(Node& container);
    void RefreshActivity();
    void SpreadActivity(ComponentList& affected);
    void Doom();
    void RunDestroyHooks();
    void CutAllHandles();
    void Notify(void (Component::*hook)());

    Vec2 AnchorPoint() const;
    void RefreshSize();
    void InvalidateMatrix();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Placement placement;
    Vec2 size{0};
    mutable Mat4 worldMatrix{1};
    mutable unsigned placementVersion = 0;
    mutable bool matrixIsStale = true;
    bool active = true, activeInHierarchy = false, persistent = false;
    // One of the world's hidden holders of root nodes.
    bool isContainer = false;
    // Part of a template's prototype, or of a copy that is not finished.
    bool dormant = false;
};
