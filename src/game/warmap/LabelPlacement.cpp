#include "game/warmap/LabelPlacement.h"

#include <algorithm>
#include <numeric>

namespace {

Rect Around(Vec2 centre, Vec2 size)
{
    return {centre - size * 0.5f, centre + size * 0.5f};
}

Rect Grown(const Rect& rect, float by)
{
    return {rect.min - Vec2(by), rect.max + Vec2(by)};
}

bool Holds(const Rect& outer, const Rect& inner)
{
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// Within [low, high], or in the middle when that is empty.
float Within(float value, float low, float high)
{
    return low > high ? (low + high) * 0.5f : std::clamp(value, low, high);
}

// Below what it names, a label further down, or one or two labels higher over its own picture, each also moved a
// quarter, a half or three quarters of a label to either side; then above it, and beside it on the right and on the
// left.
std::vector<Vec2> PlacesFor(const LabelRequest& label, float gap)
{
    const Vec2 size = label.size, at = label.preferred;
    const Rect& subject = label.subject;
    std::vector<Vec2> places;
    for (const float down : {0.f, -1.f, 1.f, 2.f})
        for (const float aside : {0.f, 0.25f, -0.25f, 0.5f, -0.5f, 0.75f, -0.75f})
            places.push_back(at + Vec2(aside, down) * (size + Vec2(gap)));
    places.push_back({subject.Center().x, subject.max.y + gap + size.y * 0.5f});
    places.push_back({subject.max.x + gap + size.x * 0.5f, at.y});
    places.push_back({subject.min.x - gap - size.x * 0.5f, at.y});
    return places;
}

// Inside the view, as far as the label still stands within a label's breadth, or two of its heights, of what it names.
Vec2 Inside(Vec2 centre, const LabelRequest& label, const Rect& view, const LabelSpacing& spacing)
{
    const Vec2 half = label.size * 0.5f, reach = Vec2(label.size.x, label.size.y * 2) + Vec2(spacing.gap);
    const Rect near = {label.subject.min - reach, label.subject.max + reach};
    for (int axis = 0; axis < 2; ++axis) {
        centre[axis] = Within(centre[axis], view.min[axis] + spacing.margin + half[axis],
                              view.max[axis] - spacing.margin - half[axis]);
        centre[axis] = Within(centre[axis], near.min[axis] + half[axis], near.max[axis] - half[axis]);
    }
    return centre;
}

// A place that a label may take, how much it covers of other pictures, in shares of each, and how far it strays from
// what it names.
struct Place {
    Rect rect;
    float covers = 0;
    float away = 0;

    // Covering another picture weighs more than any distance.
    float Cost() const { return covers > 0 ? 1e4f * (1 + covers) + away : away; }
};

// How far a label's middle strays from what it names: beyond the sides of its picture, and up or down from where the
// label would stand, twice as far where that leaves its picture, towards another row; and a little for each step aside.
float Straying(Vec2 centre, const LabelRequest& label)
{
    const Rect& subject = label.subject;
    const Vec2 shift = centre - label.preferred;
    const float beside = std::max({0.f, subject.min.x - centre.x, centre.x - subject.max.x});
    const bool overItsPicture = centre.y >= subject.min.y && centre.y <= subject.max.y;
    return glm::length(Vec2(beside, std::abs(shift.y) * (overItsPicture ? 1 : 2))) + std::abs(shift.x) * 0.25f;
}

// What it costs that a label is not shown.
constexpr float unshown = 1e8f;

// The label's places from the one it prefers: first those that cover no other picture, from the nearest, then the rest
// from the one that covers least.
std::vector<Place> PlacesOf(const LabelRequest& label, const LabelGround& ground, const LabelSpacing& spacing)
{
    std::vector<Place> places;
    for (const Vec2 centre : PlacesFor(label, spacing.gap)) {
        const Rect rect = Around(Inside(centre, label, ground.view, spacing), label.size);
        const Rect spaced = Grown(rect, spacing.gap);
        const auto covers = [&](const Rect& other) { return OverlapArea(spaced, other) > 0; };
        if (!Holds(ground.view, rect) || std::ranges::any_of(ground.keepClear, covers) ||
            std::ranges::any_of(ground.above, covers))
            continue;
        Place place{.rect = rect, .away = Straying(rect.Center(), label)};
        const float own = Distance(rect.Center(), label.subject);
        bool nearerAnother = false;
        for (const Rect& picture : ground.pictures) {
            if (picture == label.subject)
                continue;
            nearerAnother = nearerAnother || Distance(rect.Center(), picture) < own;
            const Vec2 size = picture.Size();
            if (const float share = OverlapArea(rect, picture) / std::max(size.x * size.y, 1.f);
                share > spacing.coverShare)
                place.covers += share;
        }
        if (!nearerAnother && std::ranges::none_of(places, [&](const Place& p) { return p.rect == rect; }))
            places.push_back(place);
    }
    std::ranges::stable_sort(places, {}, &Place::Cost);
    return places;
}

} // namespace

float OverlapArea(const Rect& a, const Rect& b)
{
    const Rect shared = a.Intersection(b);
    return shared.IsEmpty() ? 0.f : shared.Size().x * shared.Size().y;
}

float Distance(Vec2 point, const Rect& rect)
{
    return glm::length(glm::max(Vec2(0), glm::max(rect.min - point, point - rect.max)));
}

std::vector<std::optional<Rect>> PlaceLabels(const std::vector<LabelRequest>& labels, const LabelGround& ground,
                                             LabelSpacing spacing)
{
    const size_t count = labels.size();
    std::vector<std::vector<Place>> places(count);
    // How many of each label's places cover no other picture.
    std::vector<size_t> clean(count);
    size_t most = 0;
    for (size_t i = 0; i < count; ++i) {
        places[i] = PlacesOf(labels[i], ground, spacing);
        clean[i] = size_t(std::ranges::count(places[i], 0.f, &Place::covers));
        most = std::max(most, places[i].size());
    }
    // The labels with the fewest places choose first, and each is offered its first before any is offered a second.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t i) { return places[i].size(); });

    std::vector<const Place*> taken(count, nullptr);
    const auto cost = [&](size_t i) { return taken[i] ? taken[i]->Cost() : unshown; };
    const auto clashes = [&](const Rect& a, const Rect& b) { return OverlapArea(Grown(a, spacing.gap), b) > 0; };
    // The labels other than `but` whose places `rect` would cover.
    const auto inTheWay = [&](const Rect& rect, size_t but) {
        std::vector<size_t> found;
        for (size_t j = 0; j < count; ++j)
            if (j != but && taken[j] && clashes(rect, taken[j]->rect))
                found.push_back(j);
        return found;
    };
    for (const bool covering : {false, true})
        for (size_t rank = 0; rank < most; ++rank)
            for (const size_t i : order) {
                const size_t at = covering ? clean[i] + rank : rank;
                if (!taken[i] && at < (covering ? places[i].size() : clean[i]) &&
                    inTheWay(places[i][at].rect, i).empty())
                    taken[i] = &places[i][at];
            }

    // Then a label may take a better place from one other label, which moves to another free place, as long as the two
    // together lie nearer where they would stand.
    for (bool moved = true; moved;) {
        moved = false;
        for (const size_t i : order)
            for (const Place& better : places[i]) {
                if (better.Cost() >= cost(i))
                    break;
                const std::vector<size_t> blocking = inTheWay(better.rect, i);
                if (blocking.empty()) {
                    taken[i] = &better;
                    moved = true;
                    break;
                }
                if (blocking.size() > 1)
                    continue;
                const size_t j = blocking.front();
                const auto aside = std::ranges::find_if(places[j], [&](const Place& other) {
                    if (&other == taken[j] || clashes(better.rect, other.rect))
                        return false;
                    const std::vector<size_t> there = inTheWay(other.rect, j);
                    return std::ranges::all_of(there, [&](size_t k) { return k == i; });
                });
                if (aside == places[j].end() || better.Cost() + aside->Cost() >= cost(i) + cost(j))
                    continue;
                taken[i] = &better;
                taken[j] = &*aside;
                moved = true;
                break;
            }
    }

    std::vector<std::optional<Rect>> placed(count);
    for (size_t i = 0; i < count; ++i)
        if (taken[i])
            placed[i] = taken[i]->rect;
    return placed;
}
