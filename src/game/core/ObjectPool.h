#pragma once

#include "engine/scene/Node.h"

// On everything that an ObjectPool made. It can send its node back after a time.
class PoolObjectMark : public Component {
public:
    // In scaled seconds.
    void EnableAutoRecyle(float seconds);
    void onRecyle();

    std::string host_pool_id;
    bool isPooled = false;

private:
    void FixedUpdate() override;

    bool autoRecyle = false;
    float autoRecyleTime = 1, autoRecyleTimer = 0;
};

// Keeps copies of one template for reuse. The idle ones outlive a scene; those handed out belong to it.
class ObjectPool {
public:
    ObjectPool(std::string pool_id, Node& original);

    // The one returned last, or else a new one: shown, and a root of the scene.
    Node& Apply();
    // Does nothing for one that is idle already.
    void Recyle(Node& obj);

private:
    static Node& pools_root();

    std::string pool_id;
    Ref<Node> original, pool_obj_root;
    std::vector<Ref<Node>> poolCahce;
};
