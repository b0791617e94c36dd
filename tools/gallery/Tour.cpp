#include "gallery/Tour.h"

#include "driver/ScreenAudit.h"

namespace {

OrderedMap<std::string, Tour::Entry>& Registered()
{
    static OrderedMap<std::string, Tour::Entry> tours;
    return tours;
}

} // namespace

bool Tour::Register(std::string name, Entry entry)
{
    return Registered().Insert(std::move(name), entry);
}

const OrderedMap<std::string, Tour::Entry>& Tour::All()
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
    if (IsDrawing())
        Save(screen, Picture());
}

void Tour::Save(const std::string& name, const Bitmap& picture) const
{
    std::filesystem::create_directories(folder);
    picture.SavePng(folder / (name + ".png"));
}
