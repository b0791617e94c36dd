#pragma once

#include "game/core/MonoSingleton.h"

// Counts the population of the formation that is being drawn.
class FormationManager : public MonoSingleton<FormationManager> {
public:
    void Reset() { CurPopulation = 0; }
    void AddPopulation_New(std::string_view id, int count);
    void ReducePopulation_New(std::string_view id, int count) { AddPopulation_New(id, -count); }

    int CurPopulation = 0;
};
