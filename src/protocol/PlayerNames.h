#pragma once

#include "protocol/ErrorCode.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// The rule of the names that players choose, in the arena and at the world boss alike: the server holds every name to
// it, and the game tells the player the same before it asks. A name is kept composed (NFC) and without white space at
// its ends, and compared by its key, so that two names that read alike are one name.
namespace PlayerNames {

// In characters, as composed.
inline constexpr size_t longest = 16;

enum class Fault {
    None,
    // Nothing but white space.
    Empty,
    // Too long, a control character, a malformed byte, a character of markup (<>&"'\), or the form in which the
    // server keeps its own names ("Robot." and an id, "Rabbit." and a code).
    Unsafe,
    // A character that shows nothing, by which a name could pass for another.
    Invisible,
    // Reads as a robot's name or as a name that the server made, in one of the languages.
    Reserved,
};

// How the names that the server gives read in each language: the words of its robots and of a made name.
class ServerWords {
public:
    // From the text of the words file "Words/robots". Throws DataError when it holds no words for a made name.
    static ServerWords Read(std::string_view words);
    // From the shipped file. Throws DataError.
    static ServerWords Load();
    // The shipped words, read once for this run. Main thread only.
    static const ServerWords& Shipped();

    bool HasRobot(std::string_view id) const { return robotIds.contains(id); }
    // Whether a name, given by its key, reads as a robot's or as a made name.
    bool ReadsAsServers(std::string_view key) const;

private:
    std::set<std::string, std::less<>> robotIds, robotKeys;
    // The keys of each language's text before and after the code's digits.
    std::vector<std::pair<std::string, std::string>> madeKeys;
};

struct Checked {
    bool Passes() const { return fault == Fault::None; }

    // As kept and shown: composed, without white space at its ends.
    std::string name;
    std::string key;
    Fault fault = Fault::None;
};

// A name that a player chose.
Checked Check(std::string_view typed, const ServerWords& words);
// Only the characters, for a name that the server gives or its tools bring.
Checked CheckCharacters(std::string_view typed);
// Names that read alike share it: they differ only in case, in compatibility forms (a full-width letter, a no-break
// space) or in how many spaces follow each other.
std::string Key(std::string_view name);

// The code by which the server refuses a name for that fault.
ErrorCode ErrorOf(Fault fault);
// Whether a refusal was about the name itself, so that the player may choose another.
bool RefusesName(int code);

} // namespace PlayerNames
