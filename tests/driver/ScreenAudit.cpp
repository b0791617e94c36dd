#include "driver/ScreenAudit.h"

#include "driver/ScreenReading.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationManager.h"
#include "game/core/Scripts.h"

namespace {

constexpr float smallestText = 20, smallestControl = 64, allowance = 0.5f;

// Such as what a player typed, or a developer's screen.
bool IsExempt(const Node& node)
{
    return node.tag == "Unlocalised" || (node.Parent() && IsExempt(*node.Parent()));
}

} // namespace

std::vector<std::string> AuditScreen()
{
    const Language language = LocalizationManager::Instance().CurrentLanguage().value_or(Language::EN);
    std::vector<std::string> faults;
    for (const ScreenNode& seen : ReadScreen()) {
        const auto report = [&](std::string_view what) {
            faults.push_back(fmt::format("{} \"{}\" {}", seen.path, seen.text, what));
        };
        const Vec2 size = seen.node->Size();
        if (seen.pressable && std::min(size.x, size.y) < smallestControl - allowance)
            report("is too small to touch");

        Text* text = seen.node->Peek<Text>();
        if (!text || seen.text.empty())
            continue;
        if (seen.overflow)
            report("overflows");
        if (text->UsedFontSize() < smallestText - allowance)
            report("is too small to read");
        if (IsExempt(*seen.node))
            continue;
        if (Contains(seen.text, "{0}") || Contains(seen.text, "{1}") || Contains(seen.text, "</"))
            report("shows a placeholder or a tag");
        if (const auto foreign = ForeignCharacter(seen.text, language))
            report(language == Language::EN ? "is Chinese in the English game"
                                            : fmt::format("holds {} of the other script in the {} game",
                                                          EncodeUtf8({&*foreign, 1}), NameOf(language)));
        if (language != Language::EN)
            if (const auto latin = LatinWord(seen.text))
                report(fmt::format("holds the Latin word \"{}\" in the {} game", *latin, NameOf(language)));
    }
    return faults;
}
