#pragma once

#include "engine/base/Fields.h"

// One page of a long list. P holds the page's items.
template <class P>
struct PageResult {
    void Fields(FieldList& fields) { FIELDS(current, total, data); }

    // The number of this page.
    int current = 0;
    int total = 0;
    P data{};
};
