#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <random>

// Emits small pictures around its node's pivot; they move with the node. Hiding it removes them. In the fields, a pair
// of numbers is a range from which each particle draws, and angles are degrees counter-clockwise from the right.
class Particles : public Graphic {
public:
    void Fields(FieldList& fields) override;

    // Emits the burst and starts the stream from its beginning. Earlier particles live on.
    void Play();
    // Emits no more.
    void Stop() { emitting = false; }
    // Also removes those that are there.
    void Clear();
    // Emitting, or some particle is still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int Count() const { return int(particles.size()); }

    // None gives plain squares.
    Sprite sprite;
    // A round is `burst` at once and then `rate` a second for `duration` seconds. With `loop`, rounds follow each
    // other.
    int burst = 0, maxCount = 500;
    float rate = 0, duration = 1;
    bool loop = false, playOnEnable = true, realTime = false, additive = false;

    // The size of the rectangle in which they appear.
    Vec2 area{0};
    // `spread` is the whole width of the fan around `direction`.
    float direction = 90, spread = 360;
    // `size` is the width, `angle` the turn at birth and `spin` its change a second.
    Vec2 lifetime{1}, speed{100}, size{16}, angle{0}, spin{0};
    Vec2 gravity{0};
    // Speed falls to about a third in 1 / drag seconds.
    float drag = 0;
    // Each particle takes one of these.
    std::vector<Color> colors;
    // Factors, evenly spaced from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Update() override;
    void BuildMesh(UiMesh& mesh) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float lifetime, size, angle, spin;
        Color color;
        float age = 0;
    };

    void Stream(float seconds);
    void Emit(int count);
    float Draw(Vec2 range);

    std::vector<Particle> particles;
    // Not the game's Random: decoration must not change what the rules roll.
    std::minstd_rand random;
    float roundTime = 0, owed = 0;
    bool emitting = false;
};
