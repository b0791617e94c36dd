#pragma once

#include "engine/base/OrderedMap.h"

struct DictionaryExtension {
    // Where both have a key, the added value wins.
    template <class Key, class Mapped>
    static void AddAll(OrderedMap<Key, Mapped>& data, const OrderedMap<Key, Mapped>& addParam)
    {
        for (const auto& [key, value] : addParam)
            data[key] = value;
    }
};
