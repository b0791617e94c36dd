#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

struct Proxy;

// A volume that follows its node, on that node's layer. A trigger only reports what overlaps it; a solid one also keeps
// bodies out. Switch it with SetEnabled. Contacts go to ContactListeners.
class Collider : public Component {
public:
    void Fields(FieldList& fields) override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { trigger = value; }
    // In its node's space, like the sizes of the subclasses.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }

    // These two also work while it is switched off.
    Shape WorldShape() const;
    Vec3 NearestPoint(Vec3 point) const { return WorldShape().NearestPoint(point); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    void Reshape(T& measure, T value)
    {
        measure = value;
        ++shapeVersion;
    }

private:
    friend class CollisionWorld;
    friend struct Proxy;

    // Sets `half` and `radius`, for a node of this scale in the world.
    virtual void Measure(Shape& shape, Vec3 scale) const = 0;

    Vec3 center{0};
    bool trigger = false;
    unsigned shapeVersion = 0;
    Proxy* proxy = nullptr;
};

class BoxCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }

private:
    void Measure(Shape& shape, Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    void Measure(Shape& shape, Vec3 scale) const override;

    float radius = 0.5f;
};

ENUMERATION(CapsuleAxis, (x, 0), (y, 1), (z, 2));

// Its height includes both round ends.
class CapsuleCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }

private:
    void Measure(Shape& shape, Vec3 scale) const override;

    float radius = 0.5f, height = 2;
    CapsuleAxis axis = CapsuleAxis::y;
};
