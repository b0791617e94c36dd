/*
 * These tests fix the text form of data whose types list their members in a Fields method. Farm
 * goes through JSON, where absent and unknown fields are tolerated, and through YAML content,
 * where mistakes raise a DataError that names file, line and field. The remaining tests cover the
 * helpers beside it: enumeration descriptions, Format, and the lookup of resources in a base
 * folder and its overrides.
 */
#include "engine/base/Fields.h"

#include "engine/base/Resources.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// The values leave a gap after 0, so a number can be small and still name no crop.
ENUMERATION(Crop, (Carrot, 0, "Orange root"), (Clover, 4), (Radish, 5, "", "萝卜"));

struct Plot {
    int size = 1;
    void Fields(FieldList& fields) { REQUIRED_FIELDS(size); }
};

struct Farm {
    std::string name = "new";
    double yield = 2;
    Crop crop = Crop::Carrot;
    std::vector<Plot> plots;
    OrderedMap<Crop, bool> sown;
    std::optional<std::string> note;
    int iron = 0;

    void Fields(FieldList& fields)
    {
        // Farm has no member for this count. It is worked out from plots when the fields are
        // listed, so it is written but not stored on reading.
        fields.AddDerived("plotCount", int(plots.size()));
        FIELDS(name, yield, crop, plots, sown, note);
        // Added by hand because the name in the data differs from the member's name.
        fields.Add("铁", iron);
    }
};

TEST(Fields, JsonKeepsTheOrderOfFieldsAndOfMapEntries)
{
    const std::string json = R"({"plotCount":1,"name":"a\"\n\u0001兔","yield":3.0,"crop":4,"plots":[{"size":7}],)"
                             R"("sown":{"萝卜":true,"Carrot":false},"note":null,"铁":-3})";
    Farm farm;
    FromJson(farm, json);
    // Radish comes first as in the text, although Carrot has the lower value. As a map key a crop
    // is spelt by name, while the crop field above is the number 4.
    EXPECT_EQ(farm.sown.EntryAt(0).first, Crop::Radish);
    EXPECT_EQ(ToJson(farm), json);
}

TEST(Fields, SavesMayLackFieldsAndHaveUnknownOnes)
{
    Farm farm;
    FromJson(farm, R"({"future":[1,{}],"yield":5})");
    EXPECT_EQ(farm.name, "new");
    EXPECT_EQ(farm.yield, 5);
}

TEST(Fields, NumbersAreSpeltOneWayAndReadBack)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0.0"},      {0.1, "0.1"},    {123456789012345, "123456789012345.0"},
        {1e15, "1E+15"}, {1e-5, "1E-05"}, {-INFINITY, "\"-Infinity\""}};
    for (const auto& [number, json] : cases) {
        EXPECT_EQ(ToJson(number), json);
        // No case has the value 7, so a read that assigned nothing would show.
        double read = 7;
        FromJson(read, json);
        EXPECT_EQ(read, number);
    }
    EXPECT_EQ(ToJson(double(1.1f)), "1.10000002384186");
    // Fifteen digits, enough for the line above, would round this up to 1.79769313486232E+308,
    // beyond the largest double, so it needs seventeen.
    EXPECT_EQ(ToJson(std::numeric_limits<double>::max()), "1.7976931348623157E+308");
}

TEST(Fields, MalformedJsonIsRefused)
{
    // The cases are no text, an unclosed object, the wrong kind of value, a fraction and an
    // overflow for an int, and nesting so deep that a parser which recursed without limit would
    // exhaust the stack.
    for (const std::string& json : {std::string(), std::string("{"), std::string("[]"), std::string(R"({"铁":1.5})"),
                                    std::string(R"({"铁":99999999999})"), std::string(100000, '[')}) {
        Farm farm;
        EXPECT_THROW(FromJson(farm, json), DataError) << json.substr(0, 30);
    }
}

TEST(Fields, ContentErrorsNameFileLineAndField)
{
    // Lines count from 1. For an error inside a list the innermost field is named, and for a
    // syntax error only the place is fixed here, not the wording after it.
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nyeild: 2", "farm.yaml:2: yeild: there is no such field"},
        {"yield: lots", "farm.yaml:1: yield: must be a number"},
        {"\ncrop: 9", "farm.yaml:2: crop: must be one of Carrot, Clover, Radish"},
        {"plots:\n  - {size: 1}\n  - {}", "farm.yaml:3: size: is missing"},
        {"name: a\nname: b", "farm.yaml:2: name: is given twice"},
        {"name: a\nplots: [}", "farm.yaml:2: "}};
    for (const auto& [yaml, message] : cases) {
        Farm farm;
        // Parsing happens inside the lambda too, so an error counts whether the parser or the
        // reader raises it.
        EXPECT_THAT([&] { ReadContent(farm, Value::ParseYaml(yaml, "farm.yaml")); },
                    ThrowsMessage<DataError>(StartsWith(message)));
    }
}

TEST(Enumerations, FallBackFromDescriptionToNameToNumber)
{
    EXPECT_EQ(DescriptionOf(Crop::Carrot), "Orange root");
    EXPECT_EQ(DescriptionOf(Crop::Radish), "萝卜");
    EXPECT_EQ(DescriptionOf(Crop(9)), "9");
}

TEST(Format, ToleratesSurplusAndMissingArguments)
{
    // The inserted "{1}" is not expanded a second time. An index without an argument and a brace
    // without an index stay as they are, which lets YAML templates pass through Format.
    EXPECT_EQ(Format("{1} of {0}, {3} {x}", "{1}", 2.5, "unused"), "2.5 of {1}, {3} {x}");
}

TEST(Resources, OverridesWinAndPathsCannotLeaveTheFolder)
{
    ServiceScope scope;
    TempFolder folder;
    folder.Write("baked/Config/a.csv", "baked");
    folder.Write("baked/Config/b.csv", "baked");
    // The override lies one folder deeper, under "tables", and still answers to "Config/a".
    folder.Write("mine/tables/Config/a.csv", "mine");
    folder.Write("secret.txt", "secret");
    Resources::SetFolder(folder.Path() / "baked");
    Resources::AddOverrides(folder.Path() / "mine");

    EXPECT_EQ(Resources::ReadText("Config/a"), "mine");
    EXPECT_EQ(Resources::ReadText("Config/b"), "baked");
    // A file found both in the base folder and in an override is listed once, without its
    // extension.
    EXPECT_THAT(Resources::List("Config", ".csv"), ElementsAre("Config/a", "Config/b"));

    LogCapture log;
    // The file named exists outside the folder, reached once by climbing and once by an absolute
    // path. Each attempt yields nothing and logs an error.
    EXPECT_FALSE(Resources::ReadText("../secret"));
    EXPECT_FALSE(Resources::ReadText((folder.Path() / "secret").string()));
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

} // namespace
