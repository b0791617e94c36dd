#include "gallery/Tour.h"

#include "driver/ScreenAudit.h"

namespace {

OrderedMap<std::string, Tour::Walk>& Registered()
{
    static OrderedMap<std::string, Tour::Walk> tours;
    return tours;
}

} // namespace

bool Tour::Register(std::string name, Walk walk)
{
    return Registered().Insert(std::move(name), walk);
}

const OrderedMap<std::string, Tour::Walk>& Tour::All()
{
    return Registered();
}

Tour::Tour(DriverOptions options, std::filesystem::path folder) : Driver(std::move(options)), folder(std::move(folder))
{
}

void Tour::Show(const std::string& screen)
{
    for (const std::string& fault : AuditScreen())
        faults.push_back(screen + ": " + fault);
    if (!folder.empty()) {
        std::filesystem::create_directories(folder);
        Shot(folder / (screen + ".png"));
    }
}
