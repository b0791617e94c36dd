/*
 * Holds the table of tours and gives a running tour its ways to check and picture a screen. What
 * the audit finds is added to `faults` under the screen's name, so one bad screen doesn't end the
 * walk, and a picture follows when there is a folder to write to.
 */
#include "gallery/Tour.h"

#include "driver/ScreenAudit.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationManager.h"

namespace {

OrderedMap<std::string, Tour::Entry>& Registered()
{
    // Built on the first call, because tours register from static initializers whose order across
    // source files is not fixed.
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

std::string Tour::Typed(std::string english, std::string chinese)
{
    // A language not yet chosen counts as English.
    const bool isEnglish = LocalizationManager::Instance().CurrentLanguage().value_or(Language::EN) == Language::EN;
    return isEnglish ? std::move(english) : std::move(chinese);
}

Ref<Text> Tour::Caption(std::string_view name, Vec2 size, int textSize)
{
    // Doubled braces come out of fmt single. `name` goes in unquoted, so it must be a plain YAML
    // word.
    const std::string yaml = fmt::format("{{name: {}, size: [{}, {}], Text: {{size: {}, color: $ink, wrap: false, "
                                         "outline: 3, outlineColor: $white}}}}",
                                         name, size.x, size.y, textSize);
    return Templates::Instantiate(Value::ParseYaml(yaml, "Caption"), &Canvas::Current()->GetNode()).Get<Text>();
}
