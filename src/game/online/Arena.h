#pragma once

#include "engine/base/JsonMap.h"
#include "game/online/GroupSerializeData.h"
#include "protocol/ResponseBody.h"

#include <optional>

class Node;
class Text;
struct RegisterBody;

// What the arena's panels share.
namespace Arena {

// The army that a player uploaded, or none for an empty or unsound text.
std::optional<GroupSerializeData> FormationOf(std::string_view detail);
// What follows the last ":" of an arena's id.
std::string_view CodeOf(std::string_view arenaId);
// How a name from the server reads: a robot's, or one that the server made for a player who chose none, in the player's
// own language; a player's as it was typed.
std::string ShownName(std::string_view name);
// Shows a name on a label, never read as markup. A typed one is tagged "Unlocalised", since it is the same in every
// language.
void ShowName(Text& label, std::string_view name);

// The server's tickets, the giants' extra ones not yet used today, and those won by adverts.
int ShownTickets(const RegisterBody& user);

// Gives the pooled rows of a list back, the last first.
void ReturnRows(Node& list);
// The analytics of a step of the arena, with what it gave.
void ReportActivity(JsonValue reward, std::string_view stage);

// Tells the player that the server's answer was of no use.
void TellUnusable();

// The data of a success. An answer that says success but carries nothing counts as a failure, which `tell` reports
// as the request layer reports the others.
template <class T>
const T* Answered(const ResponseBody<T>& answer, bool tell = true)
{
    if (!answer.IsSuccess())
        return nullptr;
    if (!answer.data && tell)
        TellUnusable();
    return answer.data ? &*answer.data : nullptr;
}

} // namespace Arena
