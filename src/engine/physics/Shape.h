#pragma once

#include "engine/base/Math.h"

#include <optional>

// A collider's volume in the world: all points within `radius` of a box. That box is a point for a sphere and a line
// for a capsule.
struct Shape {
    struct Entry {
        float distance;
        Vec3 normal;
    };

    // Half the size of its axis-aligned bounds.
    Vec3 Extent() const;
    // The point itself when it lies inside.
    Vec3 NearestPoint(Vec3 point) const;
    // None for a ray that starts inside.
    std::optional<Entry> Cast(const Ray& ray, float length) const;
    // Whether it came within `gap` of the other anywhere along the `travel` that brought it here.
    bool Touches(const Shape& other, Vec3 travel, float gap) const;
    // The shortest level move that takes it out of the other.
    Vec3 Escape(const Shape& other) const;

    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 half{0};
    float radius = 0;
};

// A shape as its node placed it. The node turns it about its own origin.
struct Placing {
    Shape shape;
    Vec3 origin{0};
};

// How a shape came from where it was at the last step to where it is: its node's origin went straight from one place to
// the other while the node turned evenly about it. So a beam swings about the one who holds it, and a missile flies
// straight whichever way it faces. One that turned without carrying any of its points away from that straight way
// only slides, such as a ball or an upright post that turned about its own middle.
class Motion {
public:
    // Standing where it is.
    Motion() = default;
    explicit Motion(const Shape& now) : now(now) {}
    Motion(const Placing& from, const Placing& to);

    const Shape& Now() const { return now; }
    // Where it was at `share` of the way, 0 being the start and 1 the end.
    Shape At(float share) const;
    // That of the centre, which is all of the move of one that does not turn.
    Vec3 Travel() const { return travel; }
    bool Turns() const { return angle != 0; }
    // The longest way that any point of it went.
    float Reach() const { return reach; }
    // Bounds that hold it all along the way, given the extent that it has now.
    void Bounds(Vec3 extent, Vec3& low, Vec3& high) const;

private:
    Shape now;
    // The origin is where it is now; `walk` is how far it went, and `stray` how far the centre strayed from where the
    // origin would have carried it, which is nothing for a collider that kept its place on its node.
    Vec3 travel{0}, origin{0}, walk{0}, stray{0}, axis{0, 1, 0};
    float angle = 0, reach = 0;
};

// Whether the two came within `gap` of each other anywhere along their moves. A slide is followed throughout; a turn is
// looked at in places close enough that neither can pass through the other between two of them, up to a limit.
bool Touched(const Motion& one, const Motion& other, float gap);
