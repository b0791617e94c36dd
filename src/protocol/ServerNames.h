#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// The names that the server gives, as opposed to those that players type. A server may be shared by players of every
// language, so it keeps no name in one of them: a robot is named by its id behind a prefix, and a player who chose no
// name by a short code of digits behind another, and each game shows the words of these in its own language. A
// player's name is shown as typed, and no player may take a name that passes for one that the server gives.
namespace ServerNames {

inline constexpr std::string_view robotPrefix = "Robot.";
// A player's name that the server made, such as "Rabbit.04811235", is also the key of its words.
inline constexpr std::string_view rabbitPrefix = "Rabbit.";
inline constexpr size_t rabbitCodeDigits = 8;
// The key of the words that show a made name in each language, with the code's digits for {0}.
inline constexpr std::string_view madeNameWord = "Name.Rabbit";

// The name of the robot with this id, such as "Robot.Clover", which is also the key of its words.
inline std::string Robot(std::string_view id)
{
    return std::string(robotPrefix) + std::string(id);
}

inline bool IsRobot(std::string_view name)
{
    return name.starts_with(robotPrefix);
}

// What follows the prefix of a robot's name.
inline std::string_view RobotId(std::string_view name)
{
    return IsRobot(name) ? name.substr(robotPrefix.size()) : name;
}

// The name that the server gives a player under `code`, its digits.
inline std::string Rabbit(std::string_view code)
{
    return std::string(rabbitPrefix) + std::string(code);
}

// Only the prefix and exactly the code's digits: a name that a player typed before the server made names so, such as
// "Rabbit.Jack", is still that player's own.
inline bool IsRabbit(std::string_view name)
{
    if (!name.starts_with(rabbitPrefix))
        return false;
    const std::string_view code = name.substr(rabbitPrefix.size());
    return code.size() == rabbitCodeDigits && std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; });
}

// The digits of a name that the server made for a player.
inline std::string_view RabbitCode(std::string_view name)
{
    return IsRabbit(name) ? name.substr(rabbitPrefix.size()) : std::string_view();
}

// Whether the server made the name, so that each game shows it in its own words.
inline bool IsMade(std::string_view name)
{
    return IsRobot(name) || IsRabbit(name);
}

} // namespace ServerNames
