/*
 * Turns the flat lists of the card settings into lookups by star and rarity, in an Init that must
 * follow the filling of the fields and throws DataError on a short list or a repeated rate.
 */
#include "game/cards/CardConfig.h"

#include "game/core/LocalizationHelper.h"

#include <fmt/core.h>

namespace {

OrderedMap<int, int> ByStar(const std::vector<int>& points, int firstStar, std::string_view field)
{
    // Counting from star 1 needs 6 entries, and from star 3 it needs 4, the first of them for star
    // 3. Further entries are ignored.
    const int count = CardConfig::highestStar - firstStar + 1;
    if (std::ssize(points) < count)
        throw DataError(fmt::format("CardConfig.{}: must have {} entries", field, count));
    OrderedMap<int, int> byStar;
    for (int i = 0; i < count; ++i)
        byStar[firstStar + i] = points[i];
    return byStar;
}

} // namespace

std::string SlotConfig::GetTitle() const
{
    return LocalizationHelper::GetWord(slotTitle_localizationId);
}

std::string SlotConfig::GetDes() const
{
    return LocalizationHelper::GetWord(slotDes_localizationId);
}

void CardConfig::Fields(FieldList& fields)
{
    FIELDS(upgradePoint, transPoint, addGiantPointCount, addGiantPointCD, singleDrawCD, singleDrawDailyCount,
           multDrawNeedDiamond, reDrawCount, singleDrawCount, multDrawCount, cardFrames, cardRarity, slotConfig,
           rateConfig);
}

void CardConfig::Init()
{
    upgradeGiantPoint = ByStar(upgradePoint, 1, "upgradePoint");
    transGiantPoint = ByStar(transPoint, lowestMaxStar, "transPoint");
    // Insert refuses a key that is already there, so without the clear a second Init would reject
    // its first row as a duplicate.
    rateDict.clear();
    for (const RateConfig& row : rateConfig)
        if (!rateDict[int(row.rarity)].Insert(row.star, row.rate))
            throw DataError(fmt::format("CardConfig.rateConfig: {} {} is listed twice", NameOf(row.rarity), row.star));
}
