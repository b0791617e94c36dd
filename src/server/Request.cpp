/*
 * Turns the untyped values of a request into checked ones, and makes and checks ids and names.
 * JSON bodies and queries end up in the same kind of map, whose scalars are text, so the getters
 * treat both alike: they return a value that passed its checks or throw a Refusal, whose code the
 * server sends. IsSnapshot applies the same helpers to the JSON of a defence formation, but
 * answers false instead of throwing.
 */
#include "server/Request.h"

#include "engine/base/Strings.h"
#include "protocol/PlayerNames.h"
#include "protocol/ServerNames.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <random>

namespace {

constexpr size_t idDigits = 32, aliasDigits = 16;

// The system's randomness, which every thread draws from.
template <class Draw>
std::string Drawn(Draw draw)
{
    // Each type of `draw` has a mutex and a device of its own. The lock is held for the whole
    // draw, so a `draw` must not call back here with its own type.
    static std::mutex lock;
    static std::random_device device;
    const std::scoped_lock guard(lock);
    return draw([] { return uint32_t(device()); });
}

std::string RandomHex(size_t digits)
{
    return Drawn([digits](auto next) {
        std::string text;
        // A draw gives eight digits: 16 take two draws and 32 take four.
        while (text.size() < digits)
            text += fmt::format("{:08x}", next());
        return text.substr(0, digits);
    });
}

std::string RandomDecimal(size_t digits)
{
    return Drawn([digits](auto next) {
        // Nine digits a draw, from the draws below a multiple of a billion, so that each digit is as likely as another.
        constexpr uint32_t billion = 1'000'000'000, fairBelow = 4 * billion;
        std::string text;
        // Draws from 4 billion up are thrown away, as they would give the remainders up to
        // 294,967,295 a fifth chance. Eight digits need one good draw: 2,000,000,042 gives
        // "000000042", cut to "00000004".
        while (text.size() < digits)
            if (const uint32_t drawn = next(); drawn < fairBelow)
                text += fmt::format("{:09}", drawn % billion);
        return text.substr(0, digits);
    });
}

// The text must be a number from end to end: empty text, "12a", a leading space or plus sign and a
// value too large for T give nothing. A floating T does accept "inf" and "nan", so callers test
// for them.
template <class T>
std::optional<T> Parse(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

const Value* Member(const Value& object, std::string_view key)
{
    const Value* value = object.Find(key);
    // A list or map under the key counts as missing.
    return value && value->IsScalar() ? value : nullptr;
}

std::optional<double> NumberOf(const Value& object, std::string_view key)
{
    const Value* value = Member(object, key);
    const auto number = value ? Parse<double>(value->text) : std::nullopt;
    // NaN has to go here, as it compares false with both bounds in Number and would pass.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

bool IsPlayerKind(std::string_view kind)
{
    // "A1" and "D07" pass; "A", "E1" and "A123" do not.
    return kind.size() >= 2 && kind.size() <= 3 && kind[0] >= 'A' && kind[0] <= 'D' &&
           std::ranges::all_of(kind.substr(1), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsPlace(std::string_view text)
{
    constexpr double farthest = 1000;
    const std::vector<std::string_view> parts = Split(text, ',');
    return parts.size() == 3 && std::ranges::all_of(parts, [](std::string_view part) {
               const auto number = Parse<float>(part);
               return number && std::isfinite(*number) && std::abs(*number) <= farthest;
           });
}

bool IsStat(const Value& soldier, std::string_view key)
{
    const auto stat = NumberOf(soldier, key);
    // min() is the smallest positive normal float, not the most negative, so zero and negative
    // values fail; max() keeps out doubles that a float cannot hold.
    return stat && *stat >= std::numeric_limits<float>::min() && *stat <= std::numeric_limits<float>::max();
}

} // namespace

Request Request::FromJson(std::string_view body)
{
    Request request;
    try {
        request.values = Value::ParseJson(body);
    } catch (const DataError&) {
        throw Refusal{ErrorCode::DataParseError};
    }
    if (!request.values.IsMap())
        throw Refusal{ErrorCode::DataParseError};
    return request;
}

Request Request::FromQuery(const std::vector<std::pair<std::string, std::string>>& query)
{
    Request request;
    for (const auto& [key, text] : query)
        request.values.items.push_back({.kind = Value::Kind::Scalar, .key = key, .text = text});
    return request;
}

const std::string& Request::Scalar(std::string_view key) const
{
    const Value* value = Member(values, key);
    if (!value)
        throw Refusal{ErrorCode::DataParseError};
    return value->text;
}

std::string Request::Text(std::string_view key, size_t longestBytes) const
{
    const std::string& text = Scalar(key);
    if (text.size() > longestBytes)
        throw Refusal{ErrorCode::DataParseError};
    return text;
}

int64_t Request::Integer(std::string_view key, int64_t least, int64_t most) const
{
    const auto number = Parse<int64_t>(Scalar(key));
    if (!number || *number < least || *number > most)
        throw Refusal{ErrorCode::DataParseError};
    return *number;
}

double Request::Number(std::string_view key, double least, double most) const
{
    const auto number = NumberOf(values, key);
    if (!number || *number < least || *number > most)
        throw Refusal{ErrorCode::DataParseError};
    return *number;
}

bool Request::Flag(std::string_view key) const
{
    const std::string& text = Scalar(key);
    if (text != "true" && text != "false")
        throw Refusal{ErrorCode::DataParseError};
    return text == "true";
}

std::string Request::Id(std::string_view key, bool emptyAllowed) const
{
    const Value* value = Member(values, key);
    // `emptyAllowed` excuses an empty text but not a missing key.
    if (!value || !(IsId(value->text) || (emptyAllowed && value->text.empty())))
        throw Refusal{ErrorCode::UserIdError};
    return value->text;
}

std::string Request::Name(std::string_view key) const
{
    PlayerNames::Checked name = PlayerNames::CheckCharacters(Text(key, 64));
    if (!name.Passes())
        throw Refusal{PlayerNames::ErrorOf(name.fault)};
    // Looks at the name as checked, so spaces at its ends cannot hide the server's own form.
    if (ServerNames::IsMade(name.name))
        throw Refusal{ErrorCode::DataParseError};
    return std::move(name.name);
}

std::string NewId()
{
    return RandomHex(idDigits);
}

std::string NewAlias()
{
    return RandomHex(aliasDigits);
}

std::string NewName()
{
    // The same name can be drawn twice; whether it is free is for the caller to find out.
    return ServerNames::Rabbit(RandomDecimal(ServerNames::rabbitCodeDigits));
}

bool IsId(std::string_view text)
{
    return text.size() == idDigits &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsSafeName(std::string_view name)
{
    const PlayerNames::Checked checked = PlayerNames::CheckCharacters(name);
    // The comparison demands that the check changed nothing: " Bob" passes only once it is
    // trimmed, so it is false here.
    return checked.Passes() && checked.name == name;
}

bool IsSnapshot(std::string_view json)
{
    constexpr size_t largestArmy = 500, longestScene = 64;
    constexpr int64_t highestLevel = 1000;
    Value snapshot;
    try {
        snapshot = Value::ParseJson(json);
    } catch (const DataError&) {
        return false;
    }
    const Value* soldiers = snapshot.Find("soldierDatas");
    const Value* scene = snapshot.Find("hostScene");
    if (!snapshot.IsMap() || !soldiers || !soldiers->IsList() || soldiers->items.empty() ||
        soldiers->items.size() > largestArmy || (scene && (!scene->IsScalar() || scene->text.size() > longestScene)))
        return false;
    // A snapshot may lack an epoch, but one that is there must be a number from 1 to 4.
    if (const auto epoch = NumberOf(snapshot, "epoch"); snapshot.Find("epoch") && (!epoch || *epoch < 1 || *epoch > 4))
        return false;
    int64_t levels = 0;
    for (const Value& soldier : soldiers->items) {
        const Value* kind = Member(soldier, "soliderID");
        const Value* place = Member(soldier, "soliderPos");
        const Value* levelText = Member(soldier, "soldierLevel");
        const auto level = levelText ? Parse<int64_t>(levelText->text) : std::nullopt;
        // Each pointer is tested before it is read, as || stops at the first failure. The limits
        // keep the sum of levels at 500 * 1000 = 500,000 at most.
        if (!kind || !IsPlayerKind(kind->text) || !place || !IsPlace(place->text) || !level || *level < 1 ||
            *level > highestLevel || !IsStat(soldier, "soliderAtk") || !IsStat(soldier, "soliderHp") ||
            !IsStat(soldier, "soldierAtkSpd"))
            return false;
        levels += *level;
    }
    const Value* total = Member(snapshot, "totalLevel");
    // An empty result equals no number, so an unreadable total fails too. Levels 3 and 5 need "8";
    // "8.0" is refused.
    return total && Parse<int64_t>(total->text) == levels;
}
