#pragma once

#include "engine/render/Dice.h"
#include "engine/render/Paint.h"
#include "engine/render/Visual.h"
#include "engine/render/model/Model.h"

// Throws out flat shapes or small models in the 3D world, on scaled time. Hiding it removes them. A pair of numbers is
// a range from which each particle draws its own.
class ParticleSystem : public Visual {
public:
    void Fields(FieldList& fields) override;
    void AddTo(SceneList& list) override;

    // Play starts from the beginning; Stop lets the particles live out their time. Both reach the systems below it too.
    void Play();
    void Stop();
    bool IsPlaying() const { return emitting || !particles.empty(); }
    // Seconds since it last began to play.
    float PlayTime() const { return time; }
    int Count() const { return int(particles.size()); }

    bool playOnEnable = true, loop = false;
    // After `delay`, each round throws `burst` at once and `rate` a second for `duration`.
    float delay = 0, duration = 1, rate = 0;
    int burst = 0;
    Vec2 lifetime{0.5f}, speed{1}, size{0.2f};
    // They start in a box of this size and fly within `spread` degrees of `direction`; or, as a `ring`, at right
    // angles to it.
    Vec3 area{0}, direction{0, 1, 0};
    float spread = 180;
    bool ring = false;
    // `drag` is the rate at which they lose speed, and `spin` the most degrees that they turn in a second.
    float gravity = 0, drag = 0, spin = 0;
    // The size at the end against that at the start, and the last share of life over which they fade.
    float grow = 1, fade = 0.4f;
    // Draws a shape out along its flight, by this many seconds of it.
    float stretch = 0;
    Paint paint;
    // Each takes one of these in place of the paint's colour, and changes to `endColor` if that is given.
    std::vector<Color> colors;
    std::optional<Color> endColor;
    // Shown in place of the paint's shape, tinted by the colour.
    ModelHandle model;
    // Shapes lie level instead of facing the camera.
    bool flat = false;
    // Particles move with the node instead of staying where they were thrown.
    bool local = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // It does not change: where it is at any age is worked out when it is drawn.
    struct Particle {
        Vec3 start, velocity, turn;
        Color color;
        float birth, lifetime, size;
    };

    void Update() override;
    void Restart();
    void Emit(int count);
    void Show(const Particle& particle, SceneList& list) const;

    std::vector<Particle> particles;
    Dice dice{0};
    float time = 0, owed = 0;
    int rounds = 0;
    bool emitting = false;
};
