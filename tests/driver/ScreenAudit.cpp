#include "driver/ScreenAudit.h"

#include "driver/Guides.h"
#include "driver/ScreenReading.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationManager.h"
#include "game/core/Scripts.h"
#include "game/guide/GuidePanel.h"

#include <algorithm>

namespace {

constexpr float smallestText = 20, smallestControl = 64, allowance = 0.5f;

// The letters' size in canvas units as they are drawn: after shrinking to fit, and scaled with their node.
float DrawnFontSize(Text& text)
{
    const Node& node = text.GetNode();
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    const float canvasScale = canvas ? canvas->GetNode().WorldScale().y : 1;
    return text.UsedFontSize() * std::abs(node.WorldScale().y) / canvasScale;
}

// Such as what a player typed, or a developer's screen.
bool IsExempt(const Node& node)
{
    return node.tag == "Unlocalised" || (node.Parent() && IsExempt(*node.Parent()));
}

// The controls in it that take presses: a guide turns off those of a row that it shows only to be read.
void AddControls(const Node& node, std::vector<const Node*>& controls)
{
    if (const Control* control = node.Peek<Control>(); control && control->IsEnabled())
        controls.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const Node& child = node.Child(i); child.IsActive())
            AddControls(child, controls);
}

// A guide's ring lies on what it points at: on the control itself, or on one of the controls in the row or item that
// it points at, never on the empty space between them.
std::optional<std::string> RingMissesItsTarget()
{
    const GuidePanel* guide = OpenGuide();
    if (!guide || !guide->circle->IsActiveInHierarchy() || !guide->PointedAt())
        return std::nullopt;
    const Node& target = *guide->PointedAt();
    std::vector<const Node*> controls;
    AddControls(target, controls);
    if (controls.empty() || target.Peek<Control>())
        controls = {&target};
    const Vec2 middle = Canvas::WorldToScreen(guide->circle->Position());
    if (std::ranges::any_of(controls,
                            [&](const Node* control) { return Canvas::VisibleScreenRect(*control).Contains(middle); }))
        return std::nullopt;
    const Vec2 pixel = FlipY(middle);
    return fmt::format("{}: its ring at {:.0f}, {:.0f} lies beside {}", guide->Identity(), pixel.x, pixel.y,
                       PathOf(target));
}

} // namespace

std::vector<std::string> AuditScreen()
{
    const Language language = LocalizationManager::Instance().CurrentLanguage().value_or(Language::EN);
    std::vector<std::string> faults;
    if (const auto ring = RingMissesItsTarget())
        faults.push_back(*ring);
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
        if (DrawnFontSize(*text) < smallestText - allowance)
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
