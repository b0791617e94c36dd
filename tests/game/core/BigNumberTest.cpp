/*
 * Pins down how BigNumber, a mantissa with a power of ten, reads, writes, calculates, compares and
 * converts. Results are mostly compared as texts, which show the mantissa and exponent that were
 * kept.
 */
#include "game/core/BigNumber.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Big = BigNumber;

TEST(BigNumber, ReadsAndWritesTexts)
{
    // A text that already has an exponent keeps its form, as 15e2 does, while a plain number is
    // normalised. The long case has 400 digits before the point, hence the exponent 399.
    const std::pair<std::string, std::string> cases[] = {
        {"0", "0"},          {".5", "0"},        {"abc", "0"},
        {"1e2e3", "0"},      {"1-2", "0"},       {"0.0", "0"},
        {"1234", "1.234e3"}, {"-0.05", "-5e-2"}, {"15e2", "15e2"},
        {"5e-1", "5e-1"},    {"-2e12", "-2e12"}, {"12345678912" + std::string(389, '7') + ".5", "1.234567891e399"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Big::Parse(text).ToString(), written) << text;

    for (const char* text : {"", "-", "1e", "e5", "1e2.5", "1e99999999999"})
        EXPECT_THROW(Big::Parse(text), std::invalid_argument) << text;
    // TryParse is stricter than Parse, which reads "abc" and ".5" as 0.
    for (const char* text : {"", "abc", ".5", "1e", "NaNe0"})
        EXPECT_FALSE(Big::TryParse(text)) << text;
}

TEST(BigNumber, NormalisesAndRounds)
{
    // A mantissa of exactly 10 stays, but 10.5 moves to 1.05e1. Rounding may also end on 10, as
    // 999.9999999999 does. In sums, a term ten powers lower still shows in the tenth decimal, and
    // one fifteen powers lower is lost.
    const std::pair<Big, const char*> cases[] = {
        {Big(10, 0), "10e0"},
        {Big(10.5, 0), "1.05e1"},
        {Big(-50, 0), "-50e0"},
        {Big(1e-307), "0"},
        {Big(1234), "1.234e3"},
        {Big(999.9999999999), "10e2"},
        {Big(std::numeric_limits<double>::infinity()), "1.7976931349e308"},
        {Big(5, 0) + Big(5, 0), "1e1"},
        {Big(1, 320) + Big(1, 305), "1e320"},
        {Big(1, 320) + Big(1, 310), "1.0000000001e320"},
        {Big(1, 20) + Big(1, 10), "1.0000000001e20"},
        {Big(9, 307) + Big(9.5, 307), "1.85e308"},
        {Big(2, 400) - Big(2, 400), "0"},
        {Big(3, 400) - Big(-1, 400), "4e400"},
        {Big(1, 400) - Big(1, 401), "-9e400"},
        {Big(1, 400) - Big(1, 420), "-1e420"},
        {Big(-3, 400) + Big(2.5, 400), "-5e399"},
        {Big() - Big(2, 3), "-2e3"},
        {Big(4, 200) * Big(5, 200), "2e401"},
        {Big(4, 2) * 0.5f, "2e2"},
        {Big(1, 400) / Big(3, 0), "3.333333333e399"},
        {Big::Pow(Big(2, 0), 10), "1.024e3"},
        {Big::Pow(Big(), 0), "1e0"},
        {Big::Pow(10, 1000), "1e1000"},
    };
    for (const auto& [value, written] : cases)
        EXPECT_EQ(value.ToString(), written);
    // The smallest values count as zero: 1e-307 does, as shown above, but 1e-306 does not.
    EXPECT_FALSE(Big(1e-306).IsZero());
    EXPECT_THROW(Big::One() / Big(0, 7), std::domain_error);
    EXPECT_THROW(Big::Pow(2, -1), std::domain_error);
}

TEST(BigNumber, OrdersBySignExponentAndMantissa)
{
    // Strictly rising, so comparing indices gives the expected answer for each pair. Among
    // negatives the larger exponent is the smaller number, and zero stays below 1e-4 even with the
    // exponent 5.
    const Big rising[] = {{-5, 3}, {-6, 2}, {-5, 2}, {-1, -4}, {0, 5}, {1, -4}, {9, 2}, {1, 3}, {2, 3}};
    for (size_t i = 0; i < std::size(rising); ++i) {
        for (size_t j = 0; j < std::size(rising); ++j) {
            const Big a = rising[i], b = rising[j];
            EXPECT_EQ(std::tuple(a<b, a <= b, a == b, a >= b, a> b), std::tuple(i<j, i <= j, i == j, i >= j, i> j))
                << a.ToString() << " against " << b.ToString();
        }
    }
    EXPECT_TRUE(Big(0, 5) == Big(0, -3));
}

TEST(BigNumber, ConvertsWithinTheTargetsRange)
{
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_DOUBLE_EQ(Big(1.5, 308).ToDouble(), 1.5e308);
    // Values beyond the range stop at its end instead of becoming infinite.
    EXPECT_EQ(Big(2, 308).ToDouble(), largest);
    EXPECT_EQ(Big(-1, 400).ToDouble(), -largest);
    EXPECT_EQ(Big(0, 400).ToDouble(), 0);
    EXPECT_EQ(Big(1, 40).ToInt(), std::numeric_limits<int>::max());
    // The fraction is cut towards zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(Big(-7.9).ToInt(), -7);
}

} // namespace
