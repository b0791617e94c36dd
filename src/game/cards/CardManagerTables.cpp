/*
 * Loads the three giant tables into maps keyed by id, and derives the rarity pools and draw
 * weights from the giants. InitConfig reads the tables while the giant map is empty, and renews
 * the weights and the bonuses on each call. The rows must be in place before anything is derived,
 * since the pools, weights and bonuses are all built from them.
 */
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/data/CsvTable.h"

namespace {

// Column 0 holds the id in all three tables. A repeated id is reported against that column and
// does not replace the first row.
template <class Row>
void AddRow(OrderedMap<std::string, Row>& table, const CsvRow& line, Row row)
{
    if (!table.Insert(line.Text(0), std::move(row)))
        line.Fail(0, "the id is listed twice");
}

} // namespace

void CardManager::InitConfig()
{
    // Reading the rows a second time would fail on the first repeated id.
    if (giantDict.empty()) {
        ReadGiantConfig();
        ReadGroupConfig();
        ReadEffectConfig();
        InitEachRarityGiantDict();
    }
    CalcDrawWeightSection();
    CalcAllAddition();
}

void CardManager::ReadGiantConfig()
{
    for (const CsvRow& line : CsvTable::Load("Config/Giant/Giant", 1))
        AddRow(giantDict, line,
               {.giantId = line.Text(0),
                .name = line.Text(1),
                .initStar = line.Int(2),
                .maxStar = line.Int(3),
                .effectId = line.Text(4),
                .des_localizationId = line.Text(5),
                .iconName = line.Text(6),
                .fixedCoe = line.List<int>(7),
                .giantEffectName_localizationId = line.Text(8),
                .weight = line.Int(9)});
}

void CardManager::ReadGroupConfig()
{
    for (const CsvRow& line : CsvTable::Load("Config/Giant/Group", 1))
        AddRow(groupDict, line,
               {.groupId = line.Text(0),
                .name = line.Text(1),
                .effectId = line.Text(2),
                .effectStar = line.Int(3),
                .giantGroupId = line.List<std::string>(4),
                .fixedCoe = line.List<int>(5)});
}

void CardManager::ReadEffectConfig()
{
    for (const CsvRow& line : CsvTable::Load("Config/Giant/Effect", 1)) {
        EffectConfig effect;
        effect.effectId = line.Text(0);
        effect.des_localizationId = line.Text(1);
        effect.haveFixedCoe = line.Int(2) == 1;
        // The coefficients fill columns 3 to 14, two for each star, in the order of this list; the
        // effect type follows in column 15. The list must keep the table's column order.
        size_t column = 3;
        for (double* coe : {&effect.coe1_star1, &effect.coe2_star1, &effect.coe1_star2, &effect.coe2_star2,
                            &effect.coe1_star3, &effect.coe2_star3, &effect.coe1_star4, &effect.coe2_star4,
                            &effect.coe1_star5, &effect.coe2_star5, &effect.coe1_star6, &effect.coe2_star6})
            *coe = line.Double(column++);
        effect.effectType = line.Get<EffectType>(column);
        AddRow(effectDict, line, std::move(effect));
    }
}

void CardManager::InitEachRarityGiantDict()
{
    // The order must follow the values of CardRarity, less 1: a top star of 5 is rarity 3, so
    // index 2, the SSR pool.
    const std::array pools{&giantR, &giantSR, &giantSSR, &giantSSSR};
    for (const auto& [id, giant] : giantDict)
        if (const CardRarity rarity = CardUtils::GetRarity(giant.maxStar); rarity != CardRarity::None && giant.weight)
            pools[int(rarity) - 1]->push_back(id);
}

void CardManager::CalcDrawWeightSection()
{
    drawWeightSection.clear();
    int sum = 0;
    // Weights of 10, 0 and 5 give 10, 10 and 15. Giants of weight 0 get an entry too, because
    // GetRanGiantId uses the position here as the position in giantDict.
    for (const auto& [id, giant] : giantDict)
        drawWeightSection.push_back(sum += giant.weight);
}
