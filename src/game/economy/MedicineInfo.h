#pragma once

#include "engine/render/Sprite.h"

ENUMERATION(MedicineType, (Earnings, 0, "获取{0}小时收益"), (IncreaseInRevenue, 1, "全体产业收益+{0}倍"));

// A medicine, sold for diamonds.
struct MedicineInfo {
    using MedicineType = ::MedicineType;

    void Fields(FieldList& fields) { FIELDS(id, name, icon, price, type, value); }

    int id = 0;
    std::string name;
    Sprite icon;
    int price = 0;
    MedicineType type = MedicineType::Earnings;
    // Hours of income, or steps of the multiplier.
    int value = 0;
};
