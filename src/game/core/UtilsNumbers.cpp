// Numbers as the player reads them.

#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"

#include <cmath>

namespace {

constexpr int digitsPerUnit = 4, unitStep = 10'000, million = 1'000'000;

// Amounts of carrots keep their one decimal, so that a counter which rises every second keeps its width; scores,
// factors and stats end without zeros.
enum class Ending { Padded, Trimmed };

// At most `decimals` places, trimmed of the zeros that would end it: "3312", "97.5". Halves round away from zero, and
// what rounds to zero has no sign.
std::string Fixed(double number, int decimals, Ending ending = Ending::Trimmed)
{
    const double scale = std::pow(10.0, decimals);
    std::string text = fmt::format("{:.{}f}", std::round(number * scale) / scale + 0.0, decimals);
    if (ending == Ending::Trimmed && text.find('.') != text.npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// The word for 10^(4 × unit). Past the configured list it is the power itself.
std::string UnitWord(int unit)
{
    if (unit == 0)
        return {};
    const std::vector<std::string>& words = Config::Get().moneyUnit;
    if (unit > std::ssize(words))
        return fmt::format("e{}", unit * digitsPerUnit);
    const std::string& word = words[unit - 1];
    return word == "万" || word == "亿" || word == "兆" ? Word(word) : word;
}

// What is written before the unit word, and the unit: below 10^5 the number itself.
std::pair<double, int> Scaled(BigNumber number)
{
    if (number.IsZero() || number.Digits <= digitsPerUnit)
        return {number.ToDouble(), 0};
    return {number.Number * std::pow(10.0, number.Digits % digitsPerUnit), number.Digits / digitsPerUnit};
}

std::string WithUnit(BigNumber number, int decimals, Ending ending = Ending::Trimmed)
{
    const auto [shown, unit] = Scaled(number);
    return Fixed(shown, decimals, ending) + UnitWord(unit);
}

} // namespace

std::string Utils::GetNumberString(BigNumber number)
{
    return WithUnit(number, 1, Ending::Padded);
}

std::string Utils::GetNumberString2(BigNumber number)
{
    return WithUnit(number, 2);
}

std::string Utils::GetNumberString3(BigNumber number)
{
    return WithUnit(number, 3);
}

std::string Utils::GetNumberString(double number, std::string_view formatString)
{
    constexpr double leastFraction = 0.01;
    int unit = 0;
    const double scaled = FormatNumber(number, unit);
    const size_t point = formatString.find('.');
    const bool hasDecimals = unit > 0 && point != formatString.npos && scaled - std::floor(scaled) >= leastFraction;
    return Fixed(scaled, hasDecimals ? int(formatString.size() - point - 1) : 0) + UnitWord(unit);
}

std::string Utils::WholeNumberString(int64_t number)
{
    int unit = 0;
    const int64_t scaled = FormatInteger(number, unit);
    return std::to_string(scaled) + UnitWord(unit);
}

std::string Utils::NumUnit(double number)
{
    if (number < unitStep)
        return Fixed(number, 0);
    if (number < million)
        return Fixed(number / unitStep, 2) + Word("万");
    return Fixed(number / million, 2) + Word("百万");
}

double Utils::FormatNumber(double number, int& unit)
{
    for (; number >= unitStep && std::isfinite(number); ++unit)
        number /= unitStep;
    return number;
}

int64_t Utils::FormatInteger(int64_t number, int& unit)
{
    for (; number >= unitStep; ++unit)
        number /= unitStep;
    return number;
}

std::string Utils::RoundNumberString(double number)
{
    if (number <= 1 || number >= 1000)
        return Fixed(number, 0);
    return Fixed(number, number < 10 ? 3 : number < 100 ? 2 : 1);
}

double Utils::KeepDigit(double value, int digit)
{
    const double scale = std::pow(10.0f, float(digit));
    return std::trunc(value * scale) / scale;
}

std::string Utils::Times(std::string_view amount)
{
    return fmt::format("×{}", amount);
}

std::string Utils::FactorString(BigNumber factor)
{
    // Four significant digits at most, as the player compares factors and does not add them up.
    const double size = std::abs(Scaled(factor).first);
    return WithUnit(factor, size < 10 ? 3 : size < 100 ? 2 : size < 1000 ? 1 : 0);
}
