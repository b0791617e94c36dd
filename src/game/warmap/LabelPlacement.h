#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Math.h"

#include <optional>
#include <vector>

// Where the war map's words go. Each label names something on the map and has places around it, the first being the
// one it takes when nothing is in the way. It may take a place that lies wholly in the part of the view that shows,
// covers nothing that must stay in sight, and whose middle lies no nearer to any other picture than to the label's
// own, so that the label reads as what it names. Places that cover no other picture go before those that do, and among
// them those that stray least from what the label names. The labels with the fewest places choose first, and every
// label is offered its first place before any is offered its second; then a label may take a better place from one
// other label that moves aside, where the two together stray less. A label that finds no place left is not shown,
// rather than cover another.
struct LabelRequest {
    Vec2 size{0};
    // The picture of what the label names.
    Rect subject;
    // The label's centre when nothing is in the way.
    Vec2 preferred{0};
};

// What the labels are laid out among, all in the labels' space.
struct LabelGround {
    Rect view;
    // Must stay in sight, such as the avatar and its level.
    std::vector<Rect> keepClear;
    // Lies over the labels, such as the level's frame: a label shows wholly clear of it or not at all.
    std::vector<Rect> above;
    // The pictures of everything that stands on the map, the labels' own among them.
    std::vector<Rect> pictures;
};

struct LabelSpacing {
    void Fields(FieldList& fields) { FIELDS(gap, margin, coverShare); }

    // Between a label and whatever it keeps clear of.
    float gap = 4;
    // Between a label and the edges of the view.
    float margin = 6;
    // A label that lies over less than this share of another picture, such as the empty corner of its rectangle,
    // does not count as covering it.
    float coverShare = 0.1f;
};

// The labels' rectangles, in the order asked; none for a label that is not shown.
std::vector<std::optional<Rect>> PlaceLabels(const std::vector<LabelRequest>& labels, const LabelGround& ground,
                                             LabelSpacing spacing = {});

// The area that two rectangles share, 0 when they only touch.
float OverlapArea(const Rect& a, const Rect& b);
// How far a point lies from a rectangle, 0 inside it.
float Distance(Vec2 point, const Rect& rect);
