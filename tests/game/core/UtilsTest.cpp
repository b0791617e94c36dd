/*
 * Pins down the exact texts that the helpers make from numbers, factors and durations, and checks
 * their conversions of positions, pictures, cells, versions and digests. Most cases are pairs of a
 * made and an expected text that go through ExpectTexts. Many of the texts depend on the current
 * language, so the tests that switch it do so between groups of cases, and the order of these
 * groups matters.
 */
#include "game/core/Utils.h"

#include "driver/Scenario.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "game/core/LocalizationManager.h"
#include "game/core/MD5Utils.h"
#include "game/data/PlayerData.h"
#include "game/units/SoldierType.h"

namespace {

using testing::ElementsAre;
using UtilsInGame = Scenario;
using Texts = std::initializer_list<std::pair<std::string, const char*>>;

void ExpectTexts(Texts cases)
{
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

TEST_F(UtilsInGame, AmountsKeepOneDecimalAndOtherNumbersEndInNoZeros)
{
    Start();
    // A pair in braces is a mantissa and a power of ten, so {9.9, 4} is 99000 and is written out,
    // while {1, 5} is 100000 and becomes 10.0e4. The exponents here go in steps of four: {1.5, 17}
    // turns into 15e16. This form also copes with 1e1001, far beyond a double. Halves round up, as
    // 0.25 gives 0.3, and -0.01 loses its sign. The int64_t case divides as whole numbers, so
    // 29999 gives 2e4 and not 3e4.
    ExpectTexts({{Utils::GetNumberString(0), "0.0"},
                 {Utils::GetNumberString(0.25), "0.3"},
                 {Utils::GetNumberString(-0.01), "0.0"},
                 {Utils::GetNumberString(12345.5), "12345.5"},
                 {Utils::GetNumberString({9.9, 4}), "99000.0"},
                 {Utils::GetNumberString({1, 5}), "10.0e4"},
                 {Utils::GetNumberString({1.05, 5}), "10.5e4"},
                 {Utils::GetNumberString({-9.99, 7}), "-9990.0e4"},
                 {Utils::GetNumberString2({1.2345, 8}), "1.23e8"},
                 {Utils::GetNumberString2({1.2, 8}), "1.2e8"},
                 {Utils::GetNumberString2(3312), "3312"},
                 {Utils::GetNumberString2(3312.5), "3312.5"},
                 {Utils::GetNumberString2(100), "100"},
                 {Utils::GetNumberString3({1.5, 17}), "15e16"},
                 {Utils::GetNumberString3(2), "2"},
                 {Utils::GetNumberString({2, 1001}), "20.0e1000"},
                 {Utils::GetNumberString(9999.4, "0.00"), "9999"},
                 {Utils::GetNumberString(12345, "0.00"), "1.23e4"},
                 {Utils::GetNumberString(12000, "0.00"), "1.2e4"},
                 {Utils::GetNumberString(2.001e8, "0.00"), "2e8"},
                 {Utils::GetNumberString(int64_t(29999)), "2e4"},
                 {Utils::NumUnit(9999.4), "9999"},
                 {Utils::NumUnit(999999), "100e4"},
                 {Utils::NumUnit(12500), "1.25e4"},
                 {Utils::NumUnit(5e8), "500e6"},
                 {Utils::RoundNumberString(1), "1"},
                 {Utils::RoundNumberString(2.5), "2.5"},
                 {Utils::RoundNumberString(10), "10"},
                 {Utils::RoundNumberString(123.46), "123.5"}});
    // Cuts the digits off where rounding would give 1.24.
    EXPECT_DOUBLE_EQ(Utils::KeepDigit(1.239, 2), 1.23);

    LocalizationManager::Instance().TransLanguage(Language::ZH_HK);
    // In this language 1e8 has a unit of its own, but 1e16 falls back to the exponent.
    ExpectTexts({{Utils::GetNumberString({2, 8}), "2.0億"}, {Utils::GetNumberString({2, 16}), "2.0e16"}});
}

TEST_F(UtilsInGame, FactorsHaveOneSignInEveryLanguage)
{
    Start();
    EXPECT_EQ(Utils::Times(Utils::FactorString({1.5, 5})), "×15e4");
    for (const Language language : {Language::EN, Language::ZH_CN, Language::ZH_HK}) {
        LocalizationManager::Instance().TransLanguage(language);
        // Factors keep about four significant digits and no trailing zeros: 1.23456 gives 1.235,
        // 123.46 gives 123.5, and 97.001 is plain 97.
        ExpectTexts({{Utils::Times(Utils::FactorString(97.001)), "×97"},
                     {Utils::Times(Utils::FactorString(2)), "×2"},
                     {Utils::Times(Utils::FactorString(1.5)), "×1.5"},
                     {Utils::Times(Utils::FactorString(1.23456)), "×1.235"},
                     {Utils::Times(Utils::FactorString(123.46)), "×123.5"},
                     {Utils::Times(Utils::FactorString(4321.5)), "×4322"},
                     {Utils::Times("20"), "×20"}});
    }
}

TEST_F(UtilsInGame, Durations)
{
    Start();
    // 86400 + 3600 + 60 + 1 seconds, so a unit that is lost or swapped shows in the text.
    constexpr double dayAndOneOfEach = 90061;
    // The overloads differ: the double 59.9 is cut to 59 seconds, whereas the float is rounded to
    // a full minute, with 2.5f going to the even 2. ConvertTime with true has three fields whose
    // meaning shifts: 62 seconds read as hours, minutes and seconds, but from a day on they are
    // days, hours and minutes, so 90121 seconds give 01:01:02 and the last second is dropped.
    ExpectTexts({{Utils::GetTimeString(59.9), "00:59"},
                 {Utils::GetTimeString(59.9f), "01:00"},
                 {Utils::GetTimeString(2.5f), "00:02"},
                 {Utils::GetTimeString(25 * 3600), "25:00:00"},
                 {Utils::GetTimeString(-3), "00:00"},
                 {Utils::ConvertTime(dayAndOneOfEach + 60, true), "01:01:02"},
                 {Utils::ConvertTime(62, true), "00:01:02"},
                 {Utils::ConvertTime(dayAndOneOfEach, false), "01d01h01m01s"},
                 {Utils::ConvertTime(3605, false), "01h00m05s"},
                 {Utils::ConvertTime(62, false), "00:01m02s"},
                 {Utils::ConvertTime(7, false), "00:00:07s"},
                 {Utils::ConvertTimeWithOutSecond(86400), "01d00h00m"},
                 {Utils::ConvertTimeWithOutSecond(59), "00m"}});

    // What the screens show: the two largest units, and the same for a time that one screen shows twice.
    constexpr double seasonLeft = 2 * 86400 + 18 * 3600 + 59 * 60;
    // Smaller units are cut off, never rounded up: one second less than 66 hours is 2d 17h. A zero
    // in the second unit stays, as in 1d 0h, and negative time counts as zero.
    ExpectTexts({{Utils::DurationString(seasonLeft), "2d 18h"},
                 {Utils::DurationString(dayAndOneOfEach), "1d 1h"},
                 {Utils::DurationString(86400), "1d 0h"},
                 {Utils::DurationString(66 * 3600 - 1), "2d 17h"},
                 {Utils::DurationString(18 * 3600 + 5 * 60 + 9), "18h 5min"},
                 {Utils::DurationString(299.9), "4min 59s"},
                 {Utils::DurationString(59.9), "59s"},
                 {Utils::DurationString(-3), "0s"}});
    LocalizationManager::Instance().TransLanguage(Language::ZH_CN);
    ExpectTexts({{Utils::DurationString(seasonLeft), "2天18小时"}, {Utils::DurationString(299), "4分钟59秒"}});
    LocalizationManager::Instance().TransLanguage(Language::ZH_HK);
    ExpectTexts({{Utils::DurationString(seasonLeft), "2天18小時"}, {Utils::DurationString(18 * 3600), "18小時0分鐘"}});

    // The fraction tells the two conversions apart: whole seconds drop it, milliseconds keep it as
    // 750.
    const DateTime moment = DateTime::FromUnixSeconds(1'800'000'000).AddSeconds(0.75);
    EXPECT_EQ(Utils::ConvertDateTimeToLong(moment), 1'800'000'000);
    EXPECT_EQ(Utils::ConvertDateToMilSecond(moment), 1'800'000'000'750.0);
}

TEST_F(UtilsInGame, CanvasPositionsLeaveOutTheSideBars)
{
    // Must be set before Start. At a height of 667 the upright canvas of 750 by 1334 units is
    // drawn at half size, 375 pixels wide, and the rest of the 1000 is side bars. If these counted
    // as canvas, the centre would lie at 1000 and not at 375.
    options.size = {1000, 667};
    Start();
    const Vec2 centre = Utils::Screen2CanvasPosition({500, 333.5f});
    EXPECT_NEAR(centre.x, 375, 1.5);
    EXPECT_NEAR(centre.y, 667, 1.5);
    EXPECT_NEAR(Utils::Canvas2ScreenPosition(centre).x, 500, 0.01);
}

TEST_F(UtilsInGame, SoldiersAndPictures)
{
    Start();
    PlayerData::Get().epoch = 2;
    EXPECT_TRUE(Utils::CheckSoldierInEcoph("B1"));
    EXPECT_FALSE(Utils::CheckSoldierInEcoph("A1"));
    EXPECT_EQ(Utils::SoldierId2SoldierType("C21"), SoldierType::C21);
    // An unknown id is no error here; callers have to expect Invalid.
    EXPECT_EQ(Utils::SoldierId2SoldierType("Q9"), SoldierType::Invalid);

    const std::string png = Utils::Sprite2Bytes(Sprite::Load("Sprites/Advert/film/000"));
    const Sprite copy = Utils::Bytes2Sprite(Utils::Base64String2Bytes(Utils::Bytes2Base64String(png)));
    EXPECT_EQ(copy.Size(), Vec2(620, 560));
    // Equal bytes after decoding and encoding again show that no pixel was changed on the way.
    EXPECT_EQ(Utils::Sprite2Bytes(copy), png);
    EXPECT_THROW(Utils::Bytes2Sprite("no picture"), std::runtime_error);
}

TEST(Utils, ReadsCellsVectorsAndVersions)
{
    // Repeated blanks and the carriage return at the end of a line make no empty entries.
    EXPECT_THAT(Utils::GetArrayFromCsv_Int("1  -20 3 \r"), ElementsAre(1, -20, 3));
    EXPECT_THROW(Utils::GetArrayFromCsv_Int("1 two"), DataError);
    // The text must carry enough digits for each float to come back exactly, even 0.1f and 3e7f.
    EXPECT_EQ(Utils::StringToVector3(Utils::Vector3ToString({0.1f, -2, 3e7f})), Vec3(0.1f, -2, 3e7f));
    EXPECT_THROW(Utils::StringToVector3("1,2"), DataError);

    // These tests have no fixture to collect the log, so the expected error is caught here.
    LogCapture log;
    // An equal version passes too.
    EXPECT_TRUE(Utils::checkAboveVersion(Device::ApplicationVersion()));
    EXPECT_FALSE(Utils::checkAboveVersion("0.0.999"));
    // Two parts are no valid version: the answer is false, and the one error below comes from this
    // call.
    EXPECT_FALSE(Utils::checkAboveVersion("1.0"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("提供的版本号错误"));
}

TEST(MD5Utils, ComparesDigestsWhateverTheirCase)
{
    // The digest belongs to "abc". Its capital letters must not make the content look modified.
    EXPECT_FALSE(MD5Utils::IsModifyFile("abc", "900150983CD24FB0D6963F7D28E17F72", MD5Type::FromContent));
    EXPECT_TRUE(MD5Utils::IsModifyFile("abd", "900150983cd24fb0d6963f7d28e17f72", MD5Type::FromContent));
    const TempFolder folder;
    // A file that cannot be read yields an empty digest and no exception.
    EXPECT_EQ(MD5Utils::GetMD5(folder.Path() / "missing", MD5Type::FromFile), "");
}

} // namespace
