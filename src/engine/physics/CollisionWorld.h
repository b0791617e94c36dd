#pragma once

#include "engine/base/Service.h"
#include "engine/physics/Proxy.h"

struct btDbvt;

// Finds what touches what in each fixed step, slides bodies apart and tells the listeners.
class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The running colliders of these layers, up to date.
    std::vector<const Proxy*> OnLayers(LayerMask layers);
    // The running colliders of these layers, with only their shapes brought up to date.
    std::vector<const Proxy*> Shaped(LayerMask layers);
    // Those of them whose bounds the ray passes through before `length`.
    std::vector<const Proxy*> Along(const Ray& ray, float length, LayerMask layers);

    void BeginStep();
    void FinishStep();

private:
    struct Contact {
        std::pair<uint64_t, uint64_t> key;
        Proxy *first, *second;
        bool trigger;
    };
    enum Phase { Began, Continues, Ended };

    template <class Accept>
    std::vector<const Proxy*> Running(LayerMask layers, Accept accept);
    void Retire(Proxy& proxy);
    void DropRetired();
    void Place(Proxy& proxy);
    void FindContacts();
    void Test(Proxy& one, Proxy& other);
    void SlideApart(const Contact& contact);
    void TellChanges();
    void Tell(const Contact& contact, Phase phase);

    std::unique_ptr<btDbvt> tree;
    std::vector<std::unique_ptr<Proxy>> proxies;
    // Both in the order of their keys.
    std::vector<Contact> contacts, earlierContacts;
    uint64_t nextSerial = 0;
};
