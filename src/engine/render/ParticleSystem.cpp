/*
 * Throws particles while a system is emitting and works out their place, size and colour afresh at
 * each drawing from their age. Restart resets the clock and the dice, Update drops the dead and
 * emits rounds, and Show turns each particle into a model or a quad. A particle's start and
 * velocity are in world space, or in the node's space when `local` is set, and Show has to apply
 * the matching matrix.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Service.h"
#include "engine/render/SceneList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

// Particles beyond this are skipped and not made up for later.
constexpr size_t mostParticles = 500;

// Each restart takes the next seed, so systems started together still differ.
struct Seeds {
    uint32_t next = 1;
};

} // namespace

void ParticleSystem::Fields(FieldList& fields)
{
    Visual::Fields(fields);
    paint.Fields(fields);
    FIELDS(playOnEnable, loop, delay, duration, rate, burst, lifetime, speed, size, area, direction, spread, ring);
    FIELDS(gravity, drag, spin, grow, fade, stretch, colors, endColor, model, flat, local);
}

void ParticleSystem::AddTo(SceneList& list)
{
    for (const Particle& particle : particles)
        Show(particle, list);
}

void ParticleSystem::Play()
{
    for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>())
        system->Restart();
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>())
        system->emitting = false;
}

void ParticleSystem::OnEnable()
{
    Visual::OnEnable();
    if (playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable()
{
    Visual::OnDisable();
    particles.clear();
    emitting = false;
}

// Nothing is thrown before the first update, so that whoever shows an effect can still place it.
void ParticleSystem::Update()
{
    time += Time::Delta();
    // This comes before the early return, so particles also die after Stop.
    std::erase_if(particles, [&](const Particle& particle) { return time - particle.birth >= particle.lifetime; });
    const float played = time - delay;
    if (!emitting || played < 0)
        return;
    // With a duration of 0.5 the second burst comes once 0.5 seconds are played. One round starts
    // per update, so after a long frame the missed ones follow in the next updates.
    if (rounds == 0 || (loop && played >= float(rounds) * duration)) {
        ++rounds;
        Emit(burst);
    }
    // Checked after the burst, so a system with a duration of 0 still throws it once.
    emitting = loop || played < duration;
    // Fractions carry over: at 1.5 particles an update, one is thrown, then two.
    owed += rate * Time::Delta();
    Emit(int(owed));
    owed = glm::fract(owed);
}

void ParticleSystem::Restart()
{
    particles.clear();
    dice = Dice(Service<Seeds>().next++);
    time = owed = 0;
    rounds = 0;
    emitting = true;
}

void ParticleSystem::Emit(int count)
{
    const Mat4 space = local ? Mat4(1) : GetNode().WorldMatrix();
    // A zero direction cannot be normalized, so it counts as straight up.
    const Quat aim(Vec3(0, 1, 0), direction == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(direction));
    for (int i = 0; i < count && particles.size() < mostParticles; ++i) {
        // The height along the aim is drawn instead of the angle, which keeps headings from
        // crowding around the axis. A spread of 180 gives -1 to 1, the whole sphere, and 0 gives
        // straight ahead.
        const float rise = ring ? 0 : dice.Between({std::cos(glm::radians(spread)), 1});
        const float around = glm::two_pi<float>() * dice.Value(), out = std::sqrt(std::max(0.0f, 1 - rise * rise));
        const Vec3 heading = aim * Vec3(out * std::cos(around), rise, out * std::sin(around));
        // The 1 lets the node's position move the start, and the 0 keeps it out of the velocity.
        // The least lifetime keeps Show from dividing by zero.
        particles.push_back({.start = space * Vec4(dice.InCube() * area * 0.5f, 1),
                             .velocity = space * Vec4(heading * dice.Between(speed), 0),
                             .turn = dice.InCube() * spin,
                             .color = colors.empty() ? paint.color : colors[dice.Index(colors.size())],
                             .birth = time,
                             .lifetime = std::max(dice.Between(lifetime), 1e-4f),
                             .size = dice.Between(size) * glm::length(space[0])});
    }
}

void ParticleSystem::Show(const Particle& particle, SceneList& list) const
{
    const float age = time - particle.birth, life = age / particle.lifetime;
    // Speed decays exponentially, and this is its sum over time: with a drag of 2, one second
    // carries a particle as far as 0.43 seconds without drag.
    const float slowed = std::exp(-drag * age), flown = drag > 0 ? (1 - slowed) / drag : age;
    const Mat4 space = local ? GetNode().WorldMatrix() : Mat4(1);
    Vec3 position = space * Vec4(particle.start + particle.velocity * flown, 1);
    // Gravity pulls down the world's y even for local particles, and none sinks below 0.
    position.y = std::max(position.y - gravity * age * age / 2, 0.0f);
    // Growth is quick at first: half way through life, three quarters of it is done.
    const float extent = particle.size * glm::mix(1.0f, grow, life * (2 - life)) * glm::length(space[0]);
    // With a fade of 0.4 it stays full until 0.6 of its life and is at half by 0.8.
    const float left = fade > 0 ? std::min((1 - life) / fade, 1.0f) : 1;
    const Color color = Mix(particle.color, endColor.value_or(particle.color), life);
    const Vec3 turn = particle.turn * (age + 1);
    if (model) {
        // A model shrinks away, which keeps it solid and cheap.
        list.AddModel(model, Compose(position, turn, Vec3(extent * left)), {.tint = color}, {}, false);
        return;
    }

    const Quat plane = flat ? FromEuler({90, 0, 0}) : list.facing;
    Vec2 up(std::sin(glm::radians(turn.z)), std::cos(glm::radians(turn.z)));
    float length = extent;
    const Vec3 velocity = Vec3(space * Vec4(particle.velocity * slowed, 0)) - Vec3(0, gravity * age, 0);
    // The flight is seen in the quad's own plane, dropping the part that points out of it. If
    // hardly any is left, the spin's angle stands.
    if (const Vec2 seen = glm::conjugate(plane) * velocity * stretch; glm::length(seen) > 1e-4f) {
        up = glm::normalize(seen);
        length += glm::length(seen);
    }
    Paint own = paint;
    own.color = color.WithAlpha(color.a * left);
    list.AddQuad(position, plane * Vec3(up.y, -up.x, 0) * extent / 2.0f, plane * Vec3(up, 0) * length / 2.0f, own,
                 flat ? SceneList::airOrder - 1 : SceneList::airOrder);
}
