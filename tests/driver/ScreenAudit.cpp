#include "driver/ScreenAudit.h"

#include "driver/Guides.h"
#include "driver/ScreenReading.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPolygon.h"
#include "game/core/LocalizationManager.h"
#include "game/core/Scripts.h"
#include "game/guide/GuidePanel.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/Tips.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/LabelPlacement.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/MarkerLabel.h"
#include "game/warmap/panels/UI_Player.h"
#include "game/warmap/panels/UI_War.h"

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

// The node or the nearest above it that carries the tag.
const Node* TaggedAbove(const Node& node, std::string_view tag)
{
    for (const Node* above = &node; above; above = above->Parent())
        if (above->tag == tag)
            return above;
    return nullptr;
}

// Such as what a player typed, or a developer's screen.
bool IsExempt(const Node& node)
{
    return TaggedAbove(node, "Unlocalised") != nullptr;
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

// Less than this counts as touching, not covering.
constexpr float overlapAllowance = 1;

// The bounds of a text's letters on the screen, as they are drawn.
Rect InkOf(Text& text, Rect ink = Rect::None())
{
    const glm::mat3x2 toScreen = Canvas::ScreenTransform(text.GetNode());
    const TextLayout& layout = text.Layout();
    for (const TextLayout::Character& character : layout.Characters()) {
        if (character.ink.IsEmpty())
            continue;
        const float size = character.size * layout.Scale();
        for (const Vec2 corner : {character.ink.min, character.ink.max})
            ink = ink.Including(toScreen * Vec3(character.pen + corner * size, 1));
    }
    return ink;
}

// What is drawn of a label, on the screen: its plate, or where it has none, the ink of its words.
Rect DrawnRect(const Node& label)
{
    if (const Image* plate = label.Peek<Image>(); plate && plate->IsRunning() && plate->GetColor().a > 0)
        return Canvas::ScreenRect(label);
    Rect ink = Rect::None();
    for (const Ref<Text>& text : label.GetAllInChildren<Text>())
        ink = InkOf(*text, ink);
    return ink;
}

std::string WordsOf(const Node& label)
{
    std::string words;
    for (const Ref<Text>& text : label.GetAllInChildren<Text>())
        words += (words.empty() ? "" : " ") + text->PlainText();
    return words;
}

bool Covers(const Rect& a, const Rect& b)
{
    const Rect shared = a.Intersection(b);
    return shared.Size().x > overlapAllowance && shared.Size().y > overlapAllowance;
}

// The war map's labels: none may cover another, the avatar or its level, nor be cut by the edge of the view, by what
// lies over the map or by the bottom bar; and each stands nearer to its own marker than to any other, and keeps off the
// others' pictures.
void AuditMapLabels(std::vector<std::string>& faults)
{
    if (!WarManager::Exists())
        return;
    const WarManager& war = WarManager::Instance();
    const Ref<UI_War> panel = war.Panel();
    if (!panel)
        return;
    const Node& map = *panel->map_content;
    const float coverShare = war.GetWarConfig().labels.coverShare;
    const auto onScreen = [&](const Rect& inMap) { return BoundsAfter(Canvas::ScreenTransform(map), inMap); };
    std::vector<Rect> over;
    for (const Rect& rect : panel->OverMap(map))
        over.push_back(onScreen(rect));
    if (const Ref<Node> bar = Node::FindActive("BottomBar"))
        over.push_back(onScreen(DrawnRectIn(*bar, map)));
    std::vector<std::pair<const Node*, Rect>> markers;
    for (const Ref<Node>& marker : war.Markers())
        if (marker->IsActiveInHierarchy())
            markers.emplace_back(marker.Get(), onScreen(PictureOf(*marker, map)));
    // The clouds still over the map, and where each is drawn among the content's children.
    std::vector<std::pair<int, Rect>> clouds;
    for (const auto& [key, cloud] : war.maskDict)
        if (cloud && cloud->IsActiveInHierarchy() && cloud->Parent() == &map)
            clouds.emplace_back(cloud->SiblingIndex(), Canvas::ScreenRect(*cloud));
    const auto uncovered = [&war](const Node& marker) {
        const auto area = AreaKey::Parse(marker.Parent() ? marker.Parent()->name : "");
        return area && war.CloudCover(area->row, area->column) <= 0;
    };

    struct Seen {
        const Node* node;
        std::string words;
        Rect drawn;
    };
    std::vector<Seen> labels;
    for (const ScreenNode& seen : ReadScreen()) {
        const Ref<MarkerLabel> label = seen.node->GetInParents<MarkerLabel>();
        if (!label || !label->marker ||
            std::ranges::any_of(labels, [&](const Seen& s) { return s.node == &label->GetNode(); }))
            continue;
        const Node& node = label->GetNode();
        const Rect drawn = DrawnRect(node), shows = drawn.Intersection(Canvas::VisibleScreenRect(node));
        labels.push_back({&node, WordsOf(node), drawn});
        const std::string_view words = labels.back().words;
        if (shows.Size().x < drawn.Size().x - overlapAllowance || shows.Size().y < drawn.Size().y - overlapAllowance)
            faults.push_back(fmt::format("{} \"{}\" is cut by the edge", PathOf(node), words));
        if (std::ranges::any_of(over, [&](const Rect& rect) { return Covers(drawn, rect); }))
            faults.push_back(fmt::format("{} \"{}\" is cut by what lies over the map", PathOf(node), words));
        // The words of an uncovered marker show whole, over the clouds or clear of them.
        const Node* layer = node.Parent();
        if (layer && layer->Parent() == &map && uncovered(*label->marker) &&
            std::ranges::any_of(clouds, [&](const auto& cloud) {
                return cloud.first > layer->SiblingIndex() && Covers(drawn, cloud.second);
            }))
            faults.push_back(fmt::format("{} \"{}\" is cut by a cloud", PathOf(node), words));
        // Its middle lies no nearer to another marker's picture than to its own, and it lies over no more of another's
        // than its corners may.
        const Rect own = onScreen(PictureOf(*label->marker, map));
        for (const auto& [marker, picture] : markers) {
            if (marker == label->marker.Get())
                continue;
            if (Distance(drawn.Center(), picture) < Distance(drawn.Center(), own) - overlapAllowance)
                faults.push_back(fmt::format("{} \"{}\" stands nearer to {} than to its own marker", PathOf(node),
                                             words, PathOf(*marker)));
            if (OverlapArea(drawn, picture) > coverShare * picture.Size().x * picture.Size().y)
                faults.push_back(
                    fmt::format("{} \"{}\" covers the picture of {}", PathOf(node), words, PathOf(*marker)));
        }
    }
    std::vector<std::pair<std::string, Rect>> avatar;
    if (const Ref<UI_Player> player = war.Player; player && player->GetNode().IsActiveInHierarchy()) {
        avatar.emplace_back("the avatar", Canvas::ScreenRect(player->GetNode()));
        if (const Ref<Node> level = player->GetNode().Find("Frame"))
            avatar.emplace_back("the avatar's level", DrawnRect(*level));
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        const Seen& label = labels[i];
        for (size_t j = i + 1; j < labels.size(); ++j)
            if (Covers(label.drawn, labels[j].drawn))
                faults.push_back(
                    fmt::format("{} \"{}\" overlaps \"{}\"", PathOf(*label.node), label.words, labels[j].words));
        for (const auto& [what, rect] : avatar)
            if (Covers(label.drawn, rect))
                faults.push_back(fmt::format("{} \"{}\" covers {}", PathOf(*label.node), label.words, what));
    }
}

// The war map's markers at rest: no uncovered marker's picture lies under the tab of the level's frame.
void AuditMapMarkers(std::vector<std::string>& faults)
{
    if (!WarManager::Exists())
        return;
    const WarManager& war = WarManager::Instance();
    const Ref<UI_War> panel = war.Panel();
    if (!panel || !panel->GetNode().IsActiveInHierarchy())
        return;
    const Node& map = *panel->map_content;
    const std::vector<Rect> over = panel->OverMarkers(map);
    constexpr std::string_view overNames[] = {"the tab of the level's frame"};
    for (const Ref<Node>& marker : war.Markers()) {
        const auto area = AreaKey::Parse(marker->Parent() ? marker->Parent()->name : "");
        if (!area || !marker->IsActiveInHierarchy() || !war.UnlockMask(area->row, area->column))
            continue;
        const Rect picture = PictureOf(*marker, map);
        for (size_t i = 0; i < over.size() && i < std::size(overNames); ++i)
            if (Covers(picture, over[i]))
                faults.push_back(fmt::format("{} lies under {}", PathOf(*marker), overNames[i]));
    }
}

// What the clipping nodes above it leave of a rectangle, before the edge of the screen plays a part.
Rect ClippedAbove(const Node& node, Rect rect)
{
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (const Clip* clip = above->Peek<Clip>(); clip && clip->IsEnabled())
            rect = rect.Intersection(Canvas::ScreenRect(*above));
    return rect;
}

bool CutByTheScreen(Text& text)
{
    const Rect shows = ClippedAbove(text.GetNode(), InkOf(text));
    if (shows.IsEmpty())
        return false;
    const Rect inside = shows.Intersection(Canvas::Viewport());
    return inside.Size().x < shows.Size().x - overlapAllowance || inside.Size().y < shows.Size().y - overlapAllowance;
}

// Whether `node` lies in a panel that is drawn before `toast`, which lies on the canvas. What opens after a toast is
// drawn over it.
bool IsDrawnBefore(const Node& node, const Node& toast)
{
    const Node* panel = &node;
    while (panel->Parent() && panel->Parent() != toast.Parent())
        panel = panel->Parent();
    return panel->Parent() && panel->SiblingIndex() < toast.SiblingIndex();
}

// A toast lies over no control that takes presses, and over no popup's title. A control that is larger than the toast
// both ways, such as a list or the ground of a battle, is what it lies on, and stays within reach around it.
void AuditToasts(const std::vector<ScreenNode>& screen, std::vector<std::string>& faults)
{
    if (!UIMgr::Exists())
        return;
    std::vector<const Node*> titles;
    for (const ScreenNode& seen : screen)
        if (const Node* title = TaggedAbove(*seen.node, "PopupTitle");
            title && std::ranges::find(titles, title) == titles.end())
            titles.push_back(title);
    for (const Ref<Tips>& toast : UIMgr::Instance().UIRoot().GetAllInChildren<Tips>()) {
        const Node& node = toast->GetNode();
        if (!toast->IsRunning() || !node.IsActiveInHierarchy())
            continue;
        const Rect drawn = Canvas::ScreenRect(node);
        const std::string words = WordsOf(node);
        for (const ScreenNode& seen : screen) {
            const Rect control = Canvas::VisibleScreenRect(*seen.node);
            if (!seen.pressable || !IsDrawnBefore(*seen.node, node) ||
                (control.Size().x > drawn.Size().x && control.Size().y > drawn.Size().y))
                continue;
            if (Covers(drawn, control))
                faults.push_back(fmt::format("the toast \"{}\" lies over {}", words, seen.path));
        }
        for (const Node* title : titles)
            if (IsDrawnBefore(*title, node) && Covers(drawn, Canvas::VisibleScreenRect(*title)))
                faults.push_back(fmt::format("the toast \"{}\" lies over the title {}", words, PathOf(*title)));
    }
}

} // namespace

std::vector<std::string> AuditScreen()
{
    const Language language = LocalizationManager::Instance().CurrentLanguage().value_or(Language::EN);
    std::vector<std::string> faults;
    if (const auto ring = RingMissesItsTarget())
        faults.push_back(*ring);
    const std::vector<ScreenNode> screen = ReadScreen();
    for (const ScreenNode& seen : screen) {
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
        if (CutByTheScreen(*text))
            report("is cut by the edge of the screen");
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
    AuditToasts(screen, faults);
    AuditMapLabels(faults);
    AuditMapMarkers(faults);
    return faults;
}
