#include "game/core/Utils.h"

void Utils::ShowLuckyPopups(const std::string& str, const std::string&, float, bool, Action closeCB)
{
    Log::Info("{}", str);
    if (closeCB)
        closeCB();
}
