/*
 * Answers ray casts from the collision world's proxies, and hands the frame's physics calls on to
 * the CollisionWorld and the Crowd. A cast leaves out proxies by their bounds, tests the exact
 * shape of the rest and sorts what it hits. One ray has the world pick the proxies along it, while
 * many rays share one list and check the bounds themselves.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Crowd.h"
#include "engine/scene/Time.h"

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers)
{
    const std::vector<RayHit> hits = RaycastAll(ray, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

namespace {

// Pass boundsChecked only when the proxies were already chosen for this very ray.
std::vector<RayHit> Meet(const Ray& ray, float length, const std::vector<const Proxy*>& proxies, bool boundsChecked)
{
    std::vector<RayHit> hits;
    for (const Proxy* proxy : proxies)
        if (boundsChecked || proxy->NearsBounds(ray, length))
            if (const auto entry = proxy->shape.Cast(ray, length))
                hits.push_back({proxy->collider, ray.At(entry->distance), entry->normal, entry->distance});
    // Stable, so hits at equal distances stay in the order of the proxies.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers)
{
    return Meet(ray, length, Service<CollisionWorld>().Along(ray, length, layers), true);
}

std::vector<std::vector<RayHit>> Physics::RaycastAll(std::span<const Ray> rays, float length, LayerMask layers)
{
    const std::vector<const Proxy*> proxies = Service<CollisionWorld>().Shaped(layers);
    std::vector<std::vector<RayHit>> hits;
    // One entry for each ray, in the same order, and an empty one for a ray that meets nothing.
    hits.reserve(rays.size());
    for (const Ray& ray : rays)
        hits.push_back(Meet(ray, length, proxies, false));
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
