#pragma once

#include <string>
#include <string_view>

// The names that the server gives, as opposed to those that players type. A server may be shared by players of every
// language, so it keeps no name in one of them: a robot is named by its id behind a prefix, and each game shows the
// words of that id in its own language. A player's name is shown as typed, and no player may take a name with the
// prefix.
namespace ServerNames {

inline constexpr std::string_view robotPrefix = "Robot.";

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

} // namespace ServerNames
