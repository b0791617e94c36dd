#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The pair kerning in a font's OpenType GPOS table, which FreeType does not read. Reads past the table's end give 0, so
// a damaged table can only space letters badly.
class KerningTable {
public:
    explicit KerningTable(std::vector<uint8_t> gpos);

    // In font units, to add to the first glyph's advance.
    int Between(unsigned firstGlyph, unsigned secondGlyph) const;

private:
    // Each size_t is a byte offset in the table.
    unsigned Word(size_t at) const;
    size_t Long(size_t at) const { return size_t(Word(at)) << 16 | Word(at + 2); }

    void AddLookup(size_t lookup);
    std::optional<int> Adjustment(size_t subtable, unsigned firstGlyph, unsigned secondGlyph) const;
    std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
    unsigned ClassOf(size_t classes, unsigned glyph) const;
    std::optional<size_t> FindRange(size_t ranges, unsigned glyph) const;

    std::vector<uint8_t> bytes;
    // The subtables of each lookup. The first that knows a pair speaks for its lookup, and the lookups add up.
    std::vector<std::vector<size_t>> lookups;
};
