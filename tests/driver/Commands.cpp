/*
 * Turns one line of text into a call on the Driver and one JSON object in answer. RunCommand cuts
 * the name off at the first space, finds its handler in the table and passes on the rest, which
 * small parsers check, throwing DriverError if it doesn't fit. Exceptions derived from
 * std::exception end up in RunCommand and become an answer, so a bad command leaves the caller
 * able to send the next.
 */
#include "driver/Commands.h"

#include "driver/Driver.h"
#include "driver/GameReports.h"
#include "engine/base/Strings.h"

#include <cmath>

namespace {

// A command reads what follows its name, and adds its fields to the answer.
using Command = void (*)(Driver&, std::string_view arguments, JsonWriter& answer);

template <class T>
void Put(JsonWriter& answer, std::string_view key, const T& value)
{
    answer.Key(key);
    FieldTraits<T>::Write(value, answer);
}

// None unless every word is a finite number.
std::optional<std::vector<double>> Numbers(std::string_view arguments)
{
    std::vector<double> numbers;
    // Empty words are skipped, so repeated spaces do no harm, and blank text gives an empty list
    // rather than none. Callers therefore check the count as well.
    for (const std::string_view word : Split(arguments, ' ')) {
        const auto number = ParseNumber<double>(word);
        if (number && std::isfinite(*number))
            numbers.push_back(*number);
        else if (!word.empty())
            return std::nullopt;
    }
    return numbers;
}

double Duration(std::string_view arguments, bool mayBeNegative)
{
    const auto numbers = Numbers(arguments);
    // A negative time is accepted for `away` but refused for `wait`.
    if (!numbers || numbers->size() != 1 || (numbers->front() < 0 && !mayBeNegative))
        throw DriverError("expected a number of seconds");
    return numbers->front();
}

std::vector<Vec2> Points(std::string_view arguments)
{
    constexpr double farOffScreen = 1e5;
    const auto numbers = Numbers(arguments);
    if (!numbers || numbers->empty() || numbers->size() % 2 != 0)
        throw DriverError("expected points as X Y");
    std::vector<Vec2> points;
    // The clamp works on doubles, before they narrow to Vec2. It also bounds the frames a drag can
    // take: corner to corner of this range is about 282843 pixels, or 11786 steps of 24.
    for (size_t i = 0; i < numbers->size(); i += 2)
        points.emplace_back(glm::clamp(glm::dvec2((*numbers)[i], (*numbers)[i + 1]), -farOffScreen, farOffScreen));
    return points;
}

std::string Word(std::string_view arguments)
{
    if (Trim(arguments).empty())
        throw DriverError("the command needs an argument");
    // Only the ends are trimmed, so a name with spaces inside stays whole.
    return std::string(Trim(arguments));
}

void Tap(Driver& driver, std::string_view arguments, JsonWriter& answer)
{
    const auto numbers = Numbers(arguments);
    // "120 45" is a point, while "120" or "1 2 3" is taken as the name of a node. "hit" is empty
    // when no node took the press.
    const bool isPoint = numbers && numbers->size() == 2;
    Put(answer, "hit", isPoint ? driver.Tap(Points(arguments).front()) : driver.Tap(Word(arguments)));
}

// Checks only that the word is an integer; the range is checked by Driver::Hold, and Driver::Lift
// refuses a finger that isn't down.
int Finger(std::string_view word)
{
    const auto finger = ParseNumber<int>(Trim(word));
    if (!finger)
        throw DriverError("expected a finger from 0 to 9");
    return *finger;
}

void Hold(Driver& driver, std::string_view arguments, JsonWriter&)
{
    // "3 100 200 150 200" puts finger 3 down at (100, 200) and moves it to (150, 200).
    const size_t space = arguments.find(' ');
    if (space == std::string_view::npos)
        throw DriverError("expected a finger and points as X Y");
    driver.Hold(Finger(arguments.substr(0, space)), Points(arguments.substr(space + 1)));
}

void DescribeScreen(Driver&, std::string_view, JsonWriter& answer)
{
    Put(answer, "top", TopPanel());
    answer.Key("nodes");
    answer.BeginList();
    for (const ScreenNode& node : ReadScreen()) {
        // The rectangle is x, y, width and height, each rounded by itself: from 0.4 with a width
        // of 10.2 it reads 0 and 10, though the far edge at 10.6 would round to 11.
        const glm::ivec4 rect(glm::round(Vec4(node.rect.min, node.rect.Size())));
        answer.BeginObject();
        Put(answer, "path", node.path);
        Put(answer, "rect", std::vector{rect.x, rect.y, rect.z, rect.w});
        Put(answer, "text", node.text);
        Put(answer, "pressable", node.pressable);
        Put(answer, "overflow", node.overflow);
        answer.EndObject();
    }
    answer.EndList();
}

void DescribeLog(Driver& driver, std::string_view, JsonWriter& answer)
{
    Put(answer, "errors", driver.log.TakeErrors());
    Put(answer, "warnings", driver.log.TakeWarnings());
}

void DescribeStats(Driver& driver, std::string_view, JsonWriter& answer)
{
    // Taking the stats also resets them, so each answer covers the frames since the one before.
    const DriverStats stats = driver.TakeStats();
    Put(answer, "frames", stats.frames);
    Put(answer, "updateMsMean", stats.updateMsMean);
    Put(answer, "updateMsMax", stats.updateMsMax);
    Put(answer, "framesOutsideLoads", stats.framesOutsideLoads);
    Put(answer, "updateMsMaxOutsideLoads", stats.updateMsMaxOutsideLoads);
    Put(answer, "drawCalls", stats.drawCalls);
    Put(answer, "triangles", stats.triangles);
    Put(answer, "nodes", stats.nodes);
    Put(answer, "rssMb", stats.rssMb);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer. `type`
// passes its text on untrimmed, spaces and all, where `tap` by name, `reveal`, `key` and `shot` go
// through Word.
const OrderedMap<std::string_view, Command> commands = {
    {"wait", [](Driver& driver, std::string_view text, JsonWriter&) { driver.Wait(Duration(text, false)); }},
    {"tap", Tap},
    {"drag", [](Driver& driver, std::string_view text, JsonWriter&) { driver.Drag(Points(text)); }},
    {"hold", Hold},
    {"lift", [](Driver& driver, std::string_view text, JsonWriter&) { driver.Lift(Finger(text)); }},
    {"reveal", [](Driver& driver, std::string_view text, JsonWriter&) { driver.Reveal(Word(text)); }},
    {"type", [](Driver& driver, std::string_view text, JsonWriter&) { driver.Type(std::string(text)); }},
    {"key", [](Driver& driver, std::string_view text, JsonWriter&) { driver.Key(Word(text)); }},
    {"away", [](Driver& driver, std::string_view text, JsonWriter&) { driver.Away(Duration(text, true)); }},
    {"screen", DescribeScreen},
    {"records", [](Driver&, std::string_view, JsonWriter& answer) { ReportRecords(answer); }},
    {"battle", [](Driver&, std::string_view, JsonWriter& answer) { ReportBattle(answer); }},
    {"log", DescribeLog},
    {"stats", DescribeStats},
    {"shot", [](Driver& driver, std::string_view text, JsonWriter&) { driver.Shot(Word(text)); }},
    {"quit", [](Driver& driver, std::string_view, JsonWriter&) { driver.Quit(); }},
};

} // namespace

std::string RunCommand(Driver& driver, std::string_view line)
{
    JsonWriter answer;
    try {
        const std::string_view name = line.substr(0, line.find(' '));
        const Command command = commands.ValueOr(name, nullptr);
        if (!command)
            throw DriverError(fmt::format("there is no command \"{}\"", name));
        answer.BeginObject();
        Put(answer, "ok", true);
        // Without arguments the name is the whole line: "quit" has 4 characters, and a substr from
        // 5 would throw, so the start is capped at the line's end.
        command(driver, line.substr(std::min(line.size(), name.size() + 1)), answer);
    } catch (const std::exception& error) {
        // Drops what was written so far, "ok" included, so that a command failing halfway leaves
        // no mixed answer. What it already did to the game stays done.
        answer = {};
        answer.BeginObject();
        Put(answer, "ok", false);
        Put(answer, "error", std::string(error.what()));
    }
    answer.EndObject();
    return answer.Take();
}
