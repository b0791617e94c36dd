#pragma once

#include "engine/base/Math.h"

#include <vector>

// Where the war map's words go. Each label names something on the map and has places around it, the first being the
// one it takes when nothing is in the way. It takes the first place that covers no label placed before it and nothing
// that must stay in sight, moved inside the view as far as it can while it still stands beside what it names. When
// every place is taken, it takes the one that covers least.
struct LabelRequest {
    Vec2 size{0};
    // What the label names.
    Rect subject;
    // The label's centre when nothing is in the way.
    Vec2 preferred{0};
};

struct LabelSpacing {
    // Between a label and whatever it keeps clear of.
    float gap = 4;
    // Between a label and the edges of the view.
    float margin = 6;
};

// The labels' rectangles, in the order asked, all in the labels' space. `keepClear` must stay in sight; `above` lies
// over the labels, which go beneath it rather than over another label or anything of `keepClear`.
std::vector<Rect> PlaceLabels(const std::vector<LabelRequest>& labels, const std::vector<Rect>& keepClear,
                              const std::vector<Rect>& above, const Rect& view, LabelSpacing spacing = {});

// The area that two rectangles share, 0 when they only touch.
float OverlapArea(const Rect& a, const Rect& b);
