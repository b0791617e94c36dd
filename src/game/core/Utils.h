#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/platform/DateTime.h"
#include "game/core/BigNumber.h"

#include <string>
#include <vector>

class Camera;
class Sprite;
enum class SoldierType;

// Turns the game's values into what the player reads, and converts between its units. Its source is split by subject,
// in the files that the sections below name.
class Utils {
public:
    // Of the units' attack timelines.
    static constexpr float frameRate = 30;

    // UtilsNumbers.cpp. Unit words step by 10^4 and follow the language. Only an amount of carrots ends in a zero
    // after its point.

    // The first with one decimal, always: "12345.0", "15.0e4". The others with up to two and three, and no zero at the
    // end: "12345.5", "15e4", "1.23e8".
    static std::string GetNumberString(BigNumber number);
    static std::string GetNumberString2(BigNumber number);
    static std::string GetNumberString3(BigNumber number);
    // With a unit from 10^4 on, and then with the decimals of a format such as "0.00" unless it is whole.
    static std::string GetNumberString(double number, std::string_view formatString);
    // Whole units only: 25000 is "2e4". No other type of number converts to this form.
    static std::string GetNumberString(std::same_as<int64_t> auto number) { return WholeNumberString(number); }
    // "9999", "1.23e4", "500e6".
    static std::string NumUnit(double number);
    // These divide by 10^4 as often as leaves at least 1, and add how often to `unit`.
    static double FormatNumber(double number, int& unit);
    static int64_t FormatInteger(int64_t number, int& unit);
    // Four significant digits between 1 and 1000, else a whole number.
    static std::string RoundNumberString(double number);
    // A factor, to four significant digits: "97", "1.235", "15e4".
    static std::string FactorString(BigNumber factor);
    // A count of things or a factor, after the one multiplication sign of every language: "×20", "×97".
    static std::string Times(std::string_view amount);
    // Cuts, and does not round.
    static double KeepDigit(double value, int digit);

    // UtilsTime.cpp. Durations are seconds, and a negative one reads as 0.

    // How every screen writes a duration: its two largest units, "2d 18h", "18h 5min", "4min 59s", and below a minute
    // "59s", with the words of the language. Seconds are cut.
    static std::string DurationString(double duration);
    // "04:59" or "25:00:00". A float is rounded and a double is cut.
    static std::string GetTimeString(float duration);
    static std::string GetTimeString(double duration);
    static std::string GetTimeString(int duration) { return GetTimeString(double(duration)); }
    // With `chinese`, three numbers between colons, which from a day on are days, hours and minutes. Without, each
    // number has its unit word.
    static std::string ConvertTime(double time, bool chinese);
    // "01d02h03m", whatever `chinese` says.
    static std::string ConvertTimeWithOutSecond(double time, bool chinese = false);
    // Unix time, in seconds and in milliseconds.
    static int64_t ConvertDateTimeToLong(DateTime time);
    static double ConvertDateToMilSecond(DateTime time);
    static float Frame2Second(int frame, float animaSpeed) { return float(frame) / frameRate / animaSpeed; }

    // UtilsConversions.cpp. Canvas positions are units from the canvas's bottom left corner.

    static Vec2 Wrold2AnchorPosition(Vec3 worldPosition, const Camera& camera);
    static Vec2 Screen2CanvasPosition(Vec2 screenPoint);
    static Vec3 Canvas2ScreenPosition(Vec2 canvasPoint);

    // A table's cell, split at blanks. Where a number is wanted, these three throw DataError for anything else.
    static std::vector<int> GetArrayFromCsv_Int(std::string_view cell);
    static std::vector<std::string> GetArrayFromCsv_String(std::string_view cell);
    static Vec3 StringToVector3(std::string_view text);
    static std::string Vector3ToString(Vec3 vector);

    // Invalid for an id that names no kind.
    static SoldierType SoldierId2SoldierType(std::string_view id);
    // Whether it belongs to the player's epoch: names of the first begin with "A", of the second with "B" ...
    static bool CheckSoldierInEcoph(std::string_view soldierName);

    // As PNG. No bytes give the first soldier's picture, and bytes that are no PNG throw.
    static std::string Sprite2Bytes(const Sprite& sprite);
    static Sprite Bytes2Sprite(std::string bytes);
    static std::string Bytes2Base64String(std::string_view bytes);
    // Throws DataError for a text that is no Base64.
    static std::string Base64String2Bytes(std::string_view text);
    // Whether each of the three parts of the game's version is, by itself, at least that of this one.
    static bool checkAboveVersion(std::string_view version);

    // UtilsPopups.cpp. A popup goes after `destroyTime` scaled seconds, and with a mask blocks all touches until then.

    static void ShowPopups(const std::string& str, float destroyTime, bool haveMask);
    static void ShowPopups(const std::string& str, float offset, float destroyTime, bool haveMask);
    // Leaves the giants' popups alone.
    static void ClearAllPopups();
    // A short popup that names the giant whose effect helped.
    static void ShowLuckyPopups(const std::string& str, const std::string& giantId, float destroyTime, bool haveMask,
                                Action closeCB = {});

private:
    static std::string WholeNumberString(int64_t number);
};
