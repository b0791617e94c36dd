#include "driver/ScreenAudit.h"

#include "driver/ScreenReading.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationManager.h"

namespace {

constexpr float smallestText = 20, smallestControl = 64, allowance = 0.5f;

bool HasChinese(std::string text)
{
    // The chooser names each language in its own words.
    for (const EnumMember& language : MembersOf(Language()))
        text = ReplaceAll(text, language.description, "");
    return HasCjk(text);
}

// Such as what a player typed, or a developer's screen.
bool IsExempt(const Node& node)
{
    return node.tag == "Unlocalised" || (node.Parent() && IsExempt(*node.Parent()));
}

} // namespace

std::vector<std::string> AuditScreen()
{
    const bool isEnglish = LocalizationManager::Instance().CurrentLanguage() == Language::EN;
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
        if (isEnglish && HasChinese(seen.text))
            report("is Chinese in the English game");
    }
    return faults;
}
