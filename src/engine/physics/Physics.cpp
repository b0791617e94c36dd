#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Crowd.h"
#include "engine/scene/Time.h"

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers)
{
    const std::vector<RayHit> hits = RaycastAll(ray, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers)
{
    std::vector<RayHit> hits;
    for (const Proxy* proxy : Service<CollisionWorld>().Along(ray, length, layers))
        if (const auto entry = proxy->shape.Cast(ray, length))
            hits.push_back({proxy->collider, ray.At(entry->distance), entry->normal, entry->distance});
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::BeginStep()
{
    Service<CollisionWorld>().BeginStep();
}

void Physics::FinishStep()
{
    Service<CollisionWorld>().FinishStep();
}

void Physics::MoveWalkers()
{
    Service<Crowd>().Update(Time::Delta());
}
