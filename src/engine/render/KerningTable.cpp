/*
 * Looks up pair kerning directly in the bytes of a font's GPOS table. The constructor gathers the
 * positions of the pair subtables that the kern features lead to, grouped by lookup, and Between
 * searches those for each pair. Positions count bytes from the start of the table. A word beyond
 * the end reads as 0, so an empty table simply has no kerning.
 */
#include "engine/render/KerningTable.h"

#include <bit>
#include <set>

namespace {

constexpr size_t kernTag = 'k' << 24 | 'e' << 16 | 'r' << 8 | 'n';
constexpr unsigned pairLookup = 2, extensionLookup = 9;
constexpr unsigned xAdvanceBit = 4;

// A value record has a word for each bit of its format.
size_t ValueSize(unsigned valueFormat)
{
    return 2 * std::popcount(valueFormat);
}

} // namespace

KerningTable::KerningTable(std::vector<uint8_t> gpos) : bytes(std::move(gpos))
{
    const size_t featureList = Word(6), lookupList = Word(8);
    // Several kern features may name the same lookup. The set keeps it from being added twice, and
    // puts the lookups in index order.
    std::set<size_t> lookupIndices;
    for (size_t i = 0; i < Word(featureList); ++i) {
        const size_t record = featureList + 2 + 6 * i;
        const size_t feature = featureList + Word(record + 4);
        if (Long(record) == kernTag)
            for (size_t j = 0; j < Word(feature + 2); ++j)
                lookupIndices.insert(Word(feature + 4 + 2 * j));
    }
    for (const size_t index : lookupIndices)
        AddLookup(lookupList + Word(lookupList + 2 + 2 * index));
}

int KerningTable::Between(unsigned firstGlyph, unsigned secondGlyph) const
{
    int total = 0;
    for (const auto& subtables : lookups)
        for (const size_t subtable : subtables)
            if (const auto adjustment = Adjustment(subtable, firstGlyph, secondGlyph)) {
                // The first subtable with an answer settles its lookup, even if that answer is 0.
                // Different lookups add up.
                total += *adjustment;
                break;
            }
    return total;
}

unsigned KerningTable::Word(size_t at) const
{
    return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
}

void KerningTable::AddLookup(size_t lookup)
{
    std::vector<size_t>& subtables = lookups.emplace_back();
    for (size_t i = 0; i < Word(lookup + 4); ++i) {
        const size_t subtable = lookup + Word(lookup + 6 + 2 * i);
        if (Word(lookup) == pairLookup)
            subtables.push_back(subtable);
        else if (Word(lookup) == extensionLookup && Word(subtable + 2) == pairLookup)
            subtables.push_back(subtable + Long(subtable + 4));
    }
}

std::optional<int> KerningTable::Adjustment(size_t subtable, unsigned firstGlyph, unsigned secondGlyph) const
{
    const auto index = CoverageIndex(subtable + Word(subtable + 2), firstGlyph);
    if (!index)
        return std::nullopt;

    const unsigned valueFormat = Word(subtable + 4);
    const size_t valuesSize = ValueSize(valueFormat) + ValueSize(Word(subtable + 6));
    const auto advanceIn = [&](size_t values) {
        // Values are stored in the order of their bits, so the lower bits tell how far in the
        // advance lies: for format 5 it follows one word. The cast restores the sign, as 0xffce
        // means -50.
        return valueFormat & xAdvanceBit ? int16_t(Word(values + ValueSize(valueFormat & (xAdvanceBit - 1)))) : 0;
    };

    if (const bool isByClass = Word(subtable) == 2; isByClass) {
        const size_t row = ClassOf(subtable + Word(subtable + 8), firstGlyph);
        const size_t column = ClassOf(subtable + Word(subtable + 10), secondGlyph);
        // The classes form a grid after a header of 16 bytes. With 4 columns and 2 bytes for each
        // cell, row 2 and column 3 lie (2 * 4 + 3) * 2 = 22 bytes in.
        return advanceIn(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
    }
    // In this format each covered first glyph has its own list of second glyphs, found by its
    // coverage index.
    const size_t pairs = subtable + Word(subtable + 10 + 2 * *index);
    for (size_t i = 0; i < Word(pairs); ++i)
        if (const size_t pair = pairs + 2 + i * (2 + valuesSize); Word(pair) == secondGlyph)
            return advanceIn(pair + 2);
    return std::nullopt;
}

std::optional<unsigned> KerningTable::CoverageIndex(size_t coverage, unsigned glyph) const
{
    if (Word(coverage) == 2) {
        const auto range = FindRange(coverage + 2, glyph);
        // A range from glyph 10 to 20 whose value is 5 gives glyph 12 the index 7.
        return range ? std::optional(Word(*range + 4) + glyph - Word(*range)) : std::nullopt;
    }
    for (unsigned i = 0; i < Word(coverage + 2); ++i)
        if (Word(coverage + 4 + 2 * i) == glyph)
            return i;
    return std::nullopt;
}

unsigned KerningTable::ClassOf(size_t classes, unsigned glyph) const
{
    if (Word(classes) == 2) {
        const auto range = FindRange(classes + 2, glyph);
        return range ? Word(*range + 4) : 0;
    }
    const unsigned first = Word(classes + 2);
    // A glyph that is not listed belongs to class 0. The first test must precede the subtraction,
    // which would wrap around for smaller glyphs.
    return glyph >= first && glyph - first < Word(classes + 4) ? Word(classes + 6 + 2 * (glyph - first)) : 0;
}

// A count, and then records of first glyph, last glyph and a value.
std::optional<size_t> KerningTable::FindRange(size_t ranges, unsigned glyph) const
{
    for (size_t i = 0; i < Word(ranges); ++i)
        if (const size_t range = ranges + 2 + 6 * i; glyph >= Word(range) && glyph <= Word(range + 2))
            return range;
    return std::nullopt;
}
