#include "engine/physics/CollisionWorld.h"

#include "engine/scene/Node.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace {

// Solid colliders this close are touching, so that a contact outlasts the push that parts them.
constexpr float skin = 0.02f;
// A trigger that moves further in one step was put somewhere else, and touches nothing on the way.
constexpr float longestTravel = 8;
// Room around a leaf of the tree, which saves moving it in every step.
constexpr float leafSlack = 0.1f;
// How much of an overlap one step undoes. All of it would make a heap of bodies shake.
constexpr float pushShare = 0.5f;
// A body stands on, and is not pushed by, what reaches no higher than this above its underside.
constexpr float stepHeight = 0.1f;

btDbvtVolume VolumeOf(const Proxy& proxy)
{
    const Vec3 low = proxy.low - skin, high = proxy.high + skin;
    return btDbvtVolume::FromMM({low.x, low.y, low.z}, {high.x, high.y, high.z});
}

bool Yields(const Proxy& proxy, const Proxy& to)
{
    if (!proxy.body || !proxy.body->CanBePushed())
        return false;
    if (proxy.body->IsWalking() && (!to.body || to.body->IsInCrowd()))
        return false;
    return to.shape.center.y + to.extent.y > proxy.shape.center.y - proxy.extent.y + stepHeight;
}

void Push(Proxy& proxy, Vec3 move)
{
    Node& node = proxy.body->GetNode();
    node.SetPosition(node.Position() + move);
    proxy.Refresh();
}

} // namespace

CollisionWorld::CollisionWorld() : tree(std::make_unique<btDbvt>()) {}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::Add(Collider& collider)
{
    if (collider.proxy)
        return;
    collider.proxy = proxies.emplace_back(std::make_unique<Proxy>()).get();
    collider.proxy->collider = collider;
    collider.proxy->serial = nextSerial++;
}

// One that no step has seen yet stays for the next, however briefly it was on.
void CollisionWorld::Remove(Collider& collider)
{
    if (collider.proxy && (collider.proxy->tested || !collider.GetNode().IsActiveInHierarchy()))
        Retire(*collider.proxy);
}

void CollisionWorld::Retire(Proxy& proxy)
{
    if (!std::exchange(proxy.retired, true) && proxy.collider)
        proxy.collider->proxy = nullptr;
}

// `accept` brings the proxy up to date as far as it needs.
template <class Accept>
std::vector<const Proxy*> CollisionWorld::Running(LayerMask layers, Accept accept)
{
    std::vector<const Proxy*> found;
    for (const auto& proxy : proxies) {
        const Collider* collider = proxy->collider.Get();
        if (!proxy->retired && collider && collider->IsRunning() && layers.Has(collider->GetNode().layer) &&
            accept(*proxy))
            found.push_back(proxy.get());
    }
    return found;
}

std::vector<const Proxy*> CollisionWorld::OnLayers(LayerMask layers)
{
    return Running(layers, [](Proxy& proxy) {
        proxy.Refresh();
        return true;
    });
}

std::vector<const Proxy*> CollisionWorld::Shaped(LayerMask layers)
{
    return Running(layers, [](Proxy& proxy) {
        proxy.RefreshShape();
        return true;
    });
}

// Asked for every ray, so it brings only the shapes up to date.
std::vector<const Proxy*> CollisionWorld::Along(const Ray& ray, float length, LayerMask layers)
{
    return Running(layers, [&](Proxy& proxy) {
        proxy.RefreshShape();
        return proxy.NearsBounds(ray, length);
    });
}

// A projectile's first move is swept too, from where it was put after being shown.
void CollisionWorld::BeginStep()
{
    for (const auto& proxy : proxies)
        if (!proxy->tested && proxy->collider)
            proxy->lastPlacing = Placing{proxy->collider->WorldShape(), proxy->collider->GetNode().Position()};
}

void CollisionWorld::FinishStep()
{
    if (proxies.empty())
        return;
    DropRetired();
    for (const auto& proxy : proxies)
        Place(*proxy);
    FindContacts();
    for (const Contact& contact : contacts)
        if (!contact.trigger)
            SlideApart(contact);
    TellChanges();

    for (const auto& proxy : proxies)
        if (proxy->tested && proxy->collider && !proxy->collider->IsRunning())
            Retire(*proxy);
}

void CollisionWorld::DropRetired()
{
    for (const auto& proxy : proxies) {
        if (!proxy->collider || !proxy->collider->GetNode().IsActiveInHierarchy())
            Retire(*proxy);
        if (proxy->retired && proxy->leaf)
            tree->remove(proxy->leaf);
    }
    std::erase_if(contacts, [](const Contact& contact) { return contact.first->retired || contact.second->retired; });
    std::erase_if(proxies, [](const auto& proxy) { return proxy->retired; });
}

void CollisionWorld::Place(Proxy& proxy)
{
    proxy.Refresh();
    proxy.tested = true;
    proxy.trigger = proxy.collider->IsTrigger();
    proxy.layer = proxy.collider->GetNode().layer;
    proxy.meets = Layers::Meeting(proxy.layer);

    const Placing now{proxy.shape, proxy.origin};
    const bool travels =
        proxy.lastPlacing && glm::distance(now.shape.center, proxy.lastPlacing->shape.center) <= longestTravel;
    proxy.motion = travels ? Motion(*proxy.lastPlacing, now) : Motion(now.shape);
    // A solid is sought where it is now: its move counts only against that of a trigger, which is swept relative to it.
    (proxy.trigger ? proxy.motion : Motion(now.shape)).Bounds(proxy.extent, proxy.low, proxy.high);
    proxy.lastPlacing = now;

    btDbvtVolume volume = VolumeOf(proxy);
    if (proxy.leaf)
        tree->update(proxy.leaf, volume, leafSlack);
    else if (proxy.meets != LayerMask())
        proxy.leaf = tree->insert(volume, &proxy);
}

void CollisionWorld::FindContacts()
{
    struct Tester : btDbvt::ICollide {
        explicit Tester(CollisionWorld& world) : world(world) {}
        using ICollide::Process;
        void Process(const btDbvtNode* one, const btDbvtNode* other) override
        {
            world.Test(*static_cast<Proxy*>(one->data), *static_cast<Proxy*>(other->data));
        }

        CollisionWorld& world;
    } tester(*this);

    std::swap(contacts, earlierContacts);
    contacts.clear();
    tree->optimizeIncremental(1 + tree->m_leaves / 100);
    tree->collideTTpersistentStack(tree->m_root, tree->m_root, tester);
    // The tree's own order depends on addresses.
    std::ranges::sort(contacts, {}, &Contact::key);
}

void CollisionWorld::Test(Proxy& one, Proxy& other)
{
    if (one.serial > other.serial)
        return Test(other, one);
    const bool trigger = one.trigger || other.trigger;
    if (!one.meets.Has(other.layer) || (one.body == other.body && (one.body || !trigger)))
        return;
    // The slack of the leaves depends on their history, and must not decide a near miss.
    if (!Intersect(VolumeOf(one), VolumeOf(other)))
        return;

    // The way that led out of a contact starts inside it, so only new contacts are looked for along the way.
    const Contact contact{{one.serial, other.serial}, &one, &other, trigger};
    const float gap = trigger ? 0 : skin;
    const bool moved = trigger && (one.motion.Reach() > 0 || other.motion.Reach() > 0);
    if (moved && !std::ranges::binary_search(earlierContacts, contact.key, {}, &Contact::key)
            ? Touched(one.motion, other.motion, gap)
            : one.shape.Touches(other.shape, Vec3(0), gap))
        contacts.push_back(contact);
}

void CollisionWorld::SlideApart(const Contact& contact)
{
    Proxy &first = *contact.first, &second = *contact.second;
    const bool firstYields = Yields(first, second), secondYields = Yields(second, first);
    if (!firstYields && !secondYields)
        return;
    const Vec3 escape = first.shape.Escape(second.shape) * (firstYields && secondYields ? pushShare / 2 : 1);
    if (firstYields)
        Push(first, escape);
    if (secondYields)
        Push(second, -escape);
}

void CollisionWorld::TellChanges()
{
    auto earlier = earlierContacts.begin();
    for (const Contact& contact : contacts) {
        bool continues = false;
        for (; earlier != earlierContacts.end() && earlier->key <= contact.key; ++earlier) {
            continues = earlier->key == contact.key && earlier->trigger == contact.trigger;
            if (!continues)
                Tell(*earlier, Ended);
        }
        Tell(contact, continues ? Continues : Began);
    }
    for (; earlier != earlierContacts.end(); ++earlier)
        Tell(*earlier, Ended);
}

void CollisionWorld::Tell(const Contact& contact, Phase phase)
{
    using Listener = ContactListener;
    static constexpr Proxy::Message messages[2][3] = {
        {&Listener::OnCollisionBegan, &Listener::OnCollisionContinues, &Listener::OnCollisionEnded},
        {&Listener::OnTriggerBegan, &Listener::OnTriggerContinues, &Listener::OnTriggerEnded}};

    const auto isPresent = [](const Proxy* proxy) {
        return !proxy->retired && proxy->collider && proxy->collider->GetNode().IsActiveInHierarchy();
    };
    if (!isPresent(contact.first) || !isPresent(contact.second))
        return;
    Collider &first = *contact.first->collider, &second = *contact.second->collider;
    contact.first->Tell(messages[contact.trigger][phase], second);
    contact.second->Tell(messages[contact.trigger][phase], first);
}
