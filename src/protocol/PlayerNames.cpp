/*
 * Decides whether a name may be taken, and makes the key by which names are compared.
 * CheckCharacters composes, trims and judges the characters; Check goes on to the names that the
 * server gives, for which it needs a ServerWords. That holds the words file's texts as keys made
 * by the same Key function, so a typed name and a robot's name meet in one form.
 */
#include "protocol/PlayerNames.h"

#include "engine/base/Resources.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "protocol/ServerNames.h"

#include <algorithm>
#include <span>

namespace PlayerNames {

namespace {

constexpr std::string_view placeholder = "{0}";

// 0xfffd stands for a malformed byte after decoding; 0x2028 and 0x2029 are Unicode's line and
// paragraph separators, which lie outside the control ranges.
bool IsUnsafe(char32_t c)
{
    constexpr std::u32string_view markup = U"<>&\"'\\";
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0xfffd || c == 0x2028 || c == 0x2029 ||
           markup.find(c) != std::u32string_view::npos;
}

// A space at an end is dropped; a control character, a line break too, is refused wherever it stands.
bool IsBlank(char32_t c)
{
    return IsWhiteSpace(c) && !IsUnsafe(c);
}

} // namespace

ServerWords ServerWords::Read(std::string_view words)
{
    ServerWords read;
    for (std::string_view line : Split(words, '\n')) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::vector<std::string_view> cells = Split(line, '\t');
        // The key and the three languages' texts; what else a line holds is not a name.
        if (line.starts_with('#') || cells.size() < 4)
            continue;
        const std::span<const std::string_view> texts(cells.begin() + 1, 3);
        if (cells[0] == ServerNames::madeNameWord) {
            for (const std::string_view text : texts) {
                // A text "Rabbit {0}" is kept as the pair "rabbit " and "". Key leaves the space
                // at the end, and the match needs it. A text without the placeholder adds no pair.
                const size_t at = text.find(placeholder);
                if (at != std::string_view::npos)
                    read.madeKeys.emplace_back(Key(text.substr(0, at)), Key(text.substr(at + placeholder.size())));
            }
        } else if (ServerNames::IsRobot(cells[0])) {
            read.robotIds.emplace(ServerNames::RobotId(cells[0]));
            for (const std::string_view text : texts)
                read.robotKeys.insert(Key(text));
        }
    }
    if (read.madeKeys.empty())
        throw DataError(fmt::format("Words/robots: no words for {} with {}", ServerNames::madeNameWord, placeholder));
    return read;
}

ServerWords ServerWords::Load()
{
    const std::optional<std::string> words = Resources::Read("Words/robots", ".tsv");
    if (!words)
        throw DataError("Words/robots: missing, which says how the server's names read");
    return Read(*words);
}

const ServerWords& ServerWords::Shipped()
{
    auto& shipped = Service<std::optional<ServerWords>>();
    // A Load that throws leaves the optional empty, so the next call reads the file again.
    if (!shipped)
        shipped = Load();
    return *shipped;
}

bool ServerWords::ReadsAsServers(std::string_view key) const
{
    if (robotKeys.contains(key))
        return true;
    return std::ranges::any_of(madeKeys, [key](const auto& made) {
        const auto& [before, after] = made;
        // The exact length comes first, so that the start and the end can't overlap and the code
        // is all that lies between: "rabbit 04811235" is 7 + 8 + 0 characters.
        if (key.size() != before.size() + ServerNames::rabbitCodeDigits + after.size() || !key.starts_with(before) ||
            !key.ends_with(after))
            return false;
        const std::string_view code = key.substr(before.size(), ServerNames::rabbitCodeDigits);
        return std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; });
    });
}

Checked CheckCharacters(std::string_view typed)
{
    // Composed before it is counted, so an "e" with a combining accent is one character of the
    // sixteen.
    std::u32string characters = DecodeUtf8(ComposedUtf8(typed));
    characters.erase(characters.begin(), std::ranges::find_if_not(characters, IsBlank));
    while (!characters.empty() && IsBlank(characters.back()))
        characters.pop_back();

    Checked checked{.name = EncodeUtf8(characters)};
    checked.key = Key(checked.name);
    // The first fault found is the one told, so a name both too long and invisible is Unsafe. Name
    // and key are filled in whatever the fault.
    if (characters.empty())
        checked.fault = Fault::Empty;
    else if (characters.size() > longest || std::ranges::any_of(characters, IsUnsafe))
        checked.fault = Fault::Unsafe;
    else if (std::ranges::any_of(characters, IsInvisible))
        checked.fault = Fault::Invisible;
    return checked;
}

Checked Check(std::string_view typed, const ServerWords& words)
{
    Checked checked = CheckCharacters(typed);
    if (!checked.Passes())
        return checked;
    // This looks at the name as spelled, the next test at its key: "Robot.Clover" is Unsafe, while
    // a robot's shown name is Reserved in any case or spacing.
    if (ServerNames::IsMade(checked.name))
        checked.fault = Fault::Unsafe;
    else if (words.ReadsAsServers(checked.key))
        checked.fault = Fault::Reserved;
    return checked;
}

// Each run of white space becomes one plain space, also at the ends, which are not trimmed here:
// "Ann   LEE" gives "ann lee".
std::string Key(std::string_view name)
{
    std::u32string key;
    for (const char32_t c : DecodeUtf8(FoldedUtf8(name)))
        if (!IsWhiteSpace(c))
            key += c;
        else if (key.empty() || key.back() != U' ')
            key += U' ';
    return EncodeUtf8(key);
}

ErrorCode ErrorOf(Fault fault)
{
    // Empty and Unsafe share the default. None would land there too, so ask only for a name that
    // failed.
    switch (fault) {
    case Fault::Invisible: return ErrorCode::NameInvisible;
    case Fault::Reserved: return ErrorCode::NameReserved;
    default: return ErrorCode::DataParseError;
    }
}

bool RefusesName(int code)
{
    return code == int(ErrorCode::NameExists) || code == int(ErrorCode::NameInvisible) ||
           code == int(ErrorCode::NameReserved);
}

} // namespace PlayerNames
