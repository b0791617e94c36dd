#pragma once

#include "engine/base/Event.h"
#include "game/core/MonoSingleton.h"

// Counts the population of the formation that is being drawn, and knows which kind is being placed. It refuses
// nothing: the panel asks before it places.
class FormationManager : public MonoSingleton<FormationManager> {
public:
    static constexpr std::string_view notPlaced = "NotPlaced";

    // Tells nobody.
    void Reset();
    const std::string& CurSelectSoldier() const { return selected; }
    void SetCurSelectSoldier(std::string id);

    // The type's limit is that of the first id.
    void InitSoldierRemainPopulationDict(int type, const std::vector<std::string>& ids);
    void AddPopulation_New(std::string_view id, int count);
    void ReducePopulation_New(std::string_view id, int count);

    // Whether the army as a whole has room for one more.
    bool canPlaceSoldier(std::string_view id) const { return ArmyLimit() - CurPopulation >= WeightOf(id); }
    // What the kind's military type may still place, and what it could place in all.
    int GetRemainPopulation(std::string_view id) const;
    int TypeLimit(std::string_view id) const;
    static int WeightOf(std::string_view id);
    static int ArmyLimit();
    // The giants' bonuses.
    static int GetAdditionPop();
    static int GetSingleSoldierExtraPop(int type);

    int CurPopulation = 0;
    // With the old id and the new.
    Event<const std::string&, const std::string&> onSoldierSelected;
    Event<> onPopulationChanged;

private:
    const int* RemainOf(std::string_view id) const;
    int* RemainOf(std::string_view id) { return const_cast<int*>(std::as_const(*this).RemainOf(id)); }

    std::string selected{notPlaced};
    OrderedMap<int, int> soldierRemainPopulationDict, soldierPopulationLimitDict;
};
