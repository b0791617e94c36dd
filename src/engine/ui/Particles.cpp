/*
 * Simulates small moving pictures and draws them as one mesh. Play starts a round with a burst;
 * each Update ages and moves the particles, drops the expired ones, and lets Stream add new ones
 * at the set rate. Emit gives each particle its own random values, and BuildMesh combines those
 * with the curves over its life. Steps that change the particles invalidate the mesh, so that it
 * is built again.
 */
#include "engine/ui/Particles.h"

#include "engine/base/Service.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Particles);

namespace {

// Emitters differ from each other, but look the same in every run.
struct ParticleSeeds {
    // Default-seeded, which is the same in every run, so emitters created in the same order get
    // the same seeds.
    std::mt19937 next;
};

Vec2 Heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Blend(float from, float to, float fraction)
{
    return std::lerp(from, to, fraction);
}

Color Blend(Color from, Color to, float fraction)
{
    return {Blend(from.r, to.r, fraction), Blend(from.g, to.g, fraction), Blend(from.b, to.b, fraction),
            Blend(from.a, to.a, fraction)};
}

template <class Key>
Key Sample(const std::vector<Key>& keys, float fraction, Key whenEmpty)
{
    if (keys.empty())
        return whenEmpty;
    // Keys are spread evenly: with three, a fraction of 0.75 gives place 1.5, halfway between the
    // last two. At 1 there is no next key, so the index below is held to the last.
    const float place = fraction * float(keys.size() - 1);
    const auto before = size_t(place);
    return Blend(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - float(before));
}

} // namespace

void Particles::Fields(FieldList& fields)
{
    Graphic::Fields(fields);
    FIELDS(sprite, burst, maxCount, rate, duration, loop, playOnEnable, realTime, additive);
    FIELDS(area, direction, spread, lifetime, speed, size, angle, spin, gravity, drag);
    FIELDS(colors, sizeOverLife, colorOverLife);
}

void Particles::OnCreate()
{
    random.seed(Service<ParticleSeeds>().next());
}

void Particles::OnEnable()
{
    if (playOnEnable && !emitting)
        Play();
}

void Particles::Play()
{
    emitting = true;
    roundTime = owed = 0;
    Emit(burst);
}

void Particles::Clear()
{
    Stop();
    particles.clear();
    InvalidateMesh();
}

void Particles::Update()
{
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0 || !IsPlaying())
        return;
    // Exponential, so two half steps slow a particle just as much as one whole step.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Expired particles go before new ones are emitted, which frees their places under `maxCount`.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting)
        Stream(seconds);
    InvalidateMesh();
}

void Particles::Stream(float seconds)
{
    // Fractions carry over between frames: a rate of 50 at 0.016 seconds owes 0.8 and emits none,
    // then owes 1.6, emits one and keeps 0.6. Without looping, time past the end of the round
    // earns nothing.
    owed += rate * (loop ? seconds : std::min(seconds, duration - roundTime));
    const float whole = std::floor(owed);
    owed -= whole;
    // The limit keeps a huge count within what an int can hold, and the inner max keeps the
    // clamp's bounds in order.
    Emit(int(std::clamp(whole, 0.0f, float(std::max(maxCount, 0)))));

    roundTime += seconds;
    if (roundTime < duration)
        return;
    emitting = loop;
    // The time left over counts towards the next round: 2.3 of 2 seconds goes on at 0.3. A
    // duration of 0 must stay out, as fmod would give NaN; it streams on without further bursts.
    if (loop && duration > 0) {
        roundTime = std::fmod(roundTime, duration);
        Emit(burst);
    }
}

void Particles::Emit(int count)
{
    const Vec2 centred(-0.5f, 0.5f);
    // What does not fit under `maxCount` is dropped, not owed.
    for (; count > 0 && Count() < maxCount; --count) {
        const Vec2 heading = Heading(direction + spread * Draw(centred));
        // The initializers draw in the order written, so reordering them changes how every run
        // looks.
        particles.push_back({.position = area * Vec2{Draw(centred), Draw(centred)},
                             .velocity = heading * Draw(speed),
                             .lifetime = Draw(lifetime),
                             .size = Draw(size),
                             .angle = Draw(angle),
                             .spin = Draw(spin),
                             .color = colors.empty() ? Color() : colors[random() % colors.size()]});
    }
    InvalidateMesh();
}

float Particles::Draw(Vec2 range)
{
    return std::lerp(range.x, range.y, float(random()) / float(random.max()));
}

void Particles::BuildMesh(UiMesh& mesh)
{
    mesh.additive = additive;
    const auto texture = sprite.GetTexture();
    // `size` is the width; the height follows the sprite's proportions, so 64 by 32 gives (1,
    // 0.5).
    const Vec2 shape(1, sprite ? sprite.Size().y / sprite.Size().x : 1);
    for (const Particle& particle : particles) {
        // Avoids dividing by a lifetime of 0, which counts as the end of life.
        const float life = particle.age < particle.lifetime ? particle.age / particle.lifetime : 1;
        const Vec2 half = shape * particle.size * Sample(sizeOverLife, life, 1.0f) * 0.5f;
        const Color shade = GetColor().WithAlpha(1) * particle.color * Sample(colorOverLife, life, Color());
        const Vec2 right = Heading(particle.angle), up(-right.y, right.x);
        // The rectangle is built around the origin, so its corners can be turned first and then
        // moved to the particle.
        for (UiVertex& corner : mesh.AddRect({-half, half}, {Vec2(0), Vec2(1)}, shade, texture).corners)
            corner.position = particle.position + right * corner.position.x + up * corner.position.y;
    }
}
