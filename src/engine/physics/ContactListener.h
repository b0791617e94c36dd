#pragma once

class Collider;

// A running component that also derives from this hears the contacts of the colliders on its own node and, if that node
// has a Body, of the colliders below it. Each fixed step tells one thing of each contact. When a collider is switched
// off or hidden its contacts are forgotten, and nobody hears that they ended.
class ContactListener {
public:
    // At least one of the two is a trigger.
    virtual void OnTriggerBegan(Collider& /*other*/) {}
    virtual void OnTriggerContinues(Collider& /*other*/) {}
    virtual void OnTriggerEnded(Collider& /*other*/) {}

    // Both are solid, and at least one belongs to a Body.
    virtual void OnCollisionBegan(Collider& /*other*/) {}
    virtual void OnCollisionContinues(Collider& /*other*/) {}
    virtual void OnCollisionEnded(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};
