#pragma once

#include "engine/base/Fields.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

// A set of layers. In content it is a name or a list of names, or "all".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    bool Has(int layer) const { return bits >> layer & 1; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask& operator|=(LayerMask other) { return *this = *this | other; }
    bool operator==(const LayerMask&) const = default;
};

// Every node is on one layer, by which cameras, rays and colliders choose what concerns them. The names, and which
// layers' colliders meet, come from the table "Config/Layers". Layer 0 is always "Default".
class Layers {
public:
    static constexpr int limit = 32;

    // Both throw DataError for a name that is no layer.
    static int Named(std::string_view name);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    // The layers whose colliders touch those of this one.
    static LayerMask Meeting(int layer);
};

// A field that holds one layer, given by its name.
struct LayerName {
    int index = 0;
};

template <>
struct FieldTraits<LayerName> {
    static void Read(LayerName& to, const Value& from, ReadContext& context);
};

template <>
struct FieldTraits<LayerMask> {
    static void Read(LayerMask& to, const Value& from, ReadContext& context);
};
