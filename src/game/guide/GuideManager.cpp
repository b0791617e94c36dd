#include "game/guide/GuideManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Config.h"
#include "game/data/GuideData.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/progression/PlotManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/LoopingEffects.h"

#include <algorithm>
#include <optional>
#include <span>

REGISTER_COMPONENT(GuideManager);

namespace {

// The event that each guide waits for; the first guide waits for nothing.
constexpr GuideCondition requiredConditions[] = {
    GuideCondition::UnlcokThree, GuideCondition::UnlcokFour, GuideCondition::FirstFinishBattle,
    GuideCondition::UnlockFive,  GuideCondition::UnlockSix,  GuideCondition::UnlockSeven,
    GuideCondition::UnlockEight, GuideCondition::UnlockTen,  GuideCondition::ReachRevolutionCondition,
    GuideCondition::PassLevel5,
};

// Where the finger's tip sits from the ring's centre, in canvas units.
constexpr Vec2 fingerOffset{15, -100};
// A first hint rises from below the screen to its place in this long.
constexpr float flyInSeconds = 0.3f;
constexpr float hintSeconds = 0.5f;

// The bubble keeps its width, and grows tall enough for the whole text before typing begins.
void FitHint(Node& hint, Text& words, const std::string& str)
{
    words.SetText(str);
    const Vec2 margin = hint.Size() - words.GetNode().Size();
    const float height = words.PreferredHeight() + margin.y;
    words.SetText("");
    hint.SetSize({hint.Size().x, std::max(height, hint.Size().y)});
}

// What a node and its active children cover of the canvas.
std::optional<Rect> CanvasRect(const Node& node, std::optional<Rect> bounds = {})
{
    const Node& canvas = UIMgr::Instance().UIRoot();
    const Rect rect = node.LocalRect();
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
        if (const auto local = canvas.ToLocal(node.ToWorld(Vec3(corner, 0)))) {
            const Vec2 point(*local);
            bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
        }
    for (int i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).IsActive())
            bounds = CanvasRect(node.Child(i), bounds);
    return bounds;
}

// Where the main screen's carrot counter, with its carrot, and its income per second end, downwards, while they show.
std::optional<float> BelowCounters()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main || !main->GetNode().IsActiveInHierarchy() || !main->powerNum->GetNode().IsActiveInHierarchy())
        return std::nullopt;
    std::optional<Rect> counters = CanvasRect(*main->powerNum->GetNode().Parent());
    if (main->PowerPer->GetNode().IsActiveInHierarchy())
        counters = CanvasRect(main->PowerPer->GetNode(), counters);
    return counters ? std::optional(counters->min.y) : std::nullopt;
}

// Keeps the whole bubble on the canvas, the speaker that sticks out of it included, whatever offset the step gave it,
// and below the carrot counter, which the player watches while following a guide.
void KeepOnCanvas(Node& hint)
{
    // It stays clear of the edges by this much.
    constexpr float margin = 12;
    const Rect canvas = UIMgr::Instance().UIRoot().LocalRect();
    Rect bounds{canvas.min + margin, canvas.max - margin};
    if (const auto counters = BelowCounters())
        bounds.max.y = std::min(bounds.max.y, *counters - margin);
    const auto own = CanvasRect(hint);
    if (!own)
        return;
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (own->min[axis] < bounds.min[axis])
            shift[axis] = bounds.min[axis] - own->min[axis];
        else if (own->max[axis] > bounds.max[axis])
            shift[axis] = bounds.max[axis] - own->max[axis];
    }
    hint.SetAnchoredPosition(hint.AnchoredPosition() + shift);
}

// Moves the bubble up or down until it covers none of the pointers: to the side of them where it lies, unless it
// would leave the canvas there.
void KeepClearOf(Node& hint, std::span<const Node* const> pointers)
{
    constexpr float gap = 8;
    std::optional<Rect> covered;
    for (const Node* pointer : pointers)
        if (const auto rect = pointer && pointer->IsActiveInHierarchy() ? CanvasRect(*pointer) : std::nullopt)
            covered = covered ? Rect{glm::min(covered->min, rect->min), glm::max(covered->max, rect->max)} : *rect;
    const auto own = CanvasRect(hint);
    if (!covered || !own || own->max.x <= covered->min.x || covered->max.x <= own->min.x ||
        own->max.y <= covered->min.y || covered->max.y <= own->min.y)
        return;
    const Rect canvas = UIMgr::Instance().UIRoot().LocalRect();
    const float up = covered->max.y + gap - own->min.y, down = covered->min.y - gap - own->max.y;
    const bool fitsAbove = own->max.y + up <= canvas.max.y, fitsBelow = own->min.y + down >= canvas.min.y;
    const bool liesAbove = own->max.y + own->min.y > covered->max.y + covered->min.y;
    const bool goesUp = fitsAbove && (liesAbove || !fitsBelow);
    hint.SetAnchoredPosition(hint.AnchoredPosition() + Vec2(0, goesUp ? up : down));
}

Ref<Text> WordsOf(const Node& hint)
{
    return hint.GetInChildren<Text>();
}

Ref<Image> BackgroundOf(const Node& hint)
{
    return hint.Get<Image>();
}

} // namespace

void GuideManager::OnCreate()
{
    MonoSingleton::OnCreate();
    CurGuideType = GuideType(GuideData::Get().guideIndex);
}

void GuideManager::ReachCondition(GuideCondition condition)
{
    if (HasReached(condition))
        return;
    GuideData::Get().conditionList.emplace_back(NameOf(condition));
    GameManager::Save();
}

bool GuideManager::HasReached(GuideCondition condition)
{
    return std::ranges::count(GuideData::Get().conditionList, NameOf(condition)) > 0;
}

GuideCondition GuideManager::ConditionOf(GuideType guide)
{
    const int index = int(guide) - 1;
    return index >= 0 && index < int(std::size(requiredConditions)) ? requiredConditions[index] : GuideCondition::None;
}

GuideCondition GuideManager::GetGudieCondition() const
{
    return ConditionOf(CurGuideType);
}

bool GuideManager::IsReachCondition() const
{
    return HasReached(GetGudieCondition());
}

void GuideManager::ShowGuide()
{
    if (!Config::Get().useGuide || CurGuideType == GuideType::Max || !IsReachCondition() ||
        PlotManager::Instance().InPlot || CurGuideType == unopenable)
        return;
    // The income of an absence is offered, or about to be: the guide comes after it, not under or over it.
    if (const GameManager& game = GameManager::Instance(); game.isloadedData && !game.canChangeOffline) {
        waitsForPopup = true;
        return;
    }
    waitsForPopup = false;
    if (UIMgr::Instance().OpenUI<UIBase>("Guide/UI_" + NameOf(CurGuideType), true))
        InGuide = true;
    else
        unopenable = CurGuideType;
}

void GuideManager::ShowGuideAfterPopup()
{
    if (std::exchange(waitsForPopup, false))
        ShowGuide();
}

bool GuideManager::ShowsGuide() const
{
    for (const auto& [name, panel] : UIMgr::Instance().UICaches())
        if (name.starts_with("Guide/") && panel && panel->GetNode().IsActiveInHierarchy())
            return true;
    return false;
}

void GuideManager::NextGuide()
{
    GuideData& guides = GuideData::Get();
    if (guides.guideIndex + 1 > int(GuideType::Max))
        return;
    ++guides.guideIndex;
    GameManager::Save();
    CurGuideType = GuideType(guides.guideIndex);
    if (CurGuideType == GuideType::Guide9 && PlayerData::Get().revolutionCount != 0)
        NextGuide();
    if (CurGuideType == GuideType::Guide10 && !Config::Get().openActivity)
        NextGuide();
    InGuide = false;
}

void GuideManager::SetCircle(Node& circle, Vec3 pos, Vec2 offset)
{
    circle.SetPosition(pos);
    circle.SetAnchoredPosition(circle.AnchoredPosition() + offset);
    circle.SetAsLastSibling();
    circle.SetActive(true);
}

void GuideManager::SetFinger(Node& finger, const Node& circle, bool punchAni)
{
    const Ref<UI_Punch> punch = finger.Get<UI_Punch>();
    const Ref<UI_Movement> movement = finger.Get<UI_Movement>();
    Component* off = punchAni ? static_cast<Component*>(movement.Get()) : punch.Get();
    Component* on = punchAni ? static_cast<Component*>(punch.Get()) : movement.Get();
    if (off)
        off->SetEnabled(false);

    // Below a ring at the bottom of the screen the finger would not show: then it points down from above.
    finger.SetLocalRotation(Quat(1, 0, 0, 0));
    finger.SetScale(Vec3(1));
    finger.SetPosition(circle.Position());
    finger.SetAnchoredPosition(finger.AnchoredPosition() + fingerOffset);
    const Node& canvas = UIMgr::Instance().UIRoot();
    const Rect bounds = canvas.LocalRect();
    const auto lowest = canvas.ToLocal(finger.ToWorld(Vec3(0, finger.LocalRect().min.y, 0)));
    const bool flips = lowest && lowest->y < bounds.min.y;
    Vec2 offset = flips ? Vec2(fingerOffset.x, -fingerOffset.y) : fingerOffset;
    if (flips)
        finger.SetLocalRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1)));
    // Beside a ring at the screen's side the hand would be cut off: then it is mirrored, to lie towards the middle.
    const Rect own = finger.LocalRect();
    const auto left = canvas.ToLocal(finger.ToWorld(Vec3(own.min.x, 0, 0)));
    const auto right = canvas.ToLocal(finger.ToWorld(Vec3(own.max.x, 0, 0)));
    const bool mirrors =
        left && right && (std::max(left->x, right->x) > bounds.max.x || std::min(left->x, right->x) < bounds.min.x);
    if (mirrors) {
        finger.SetScale(Vec3(-1, 1, 1));
        offset.x = -offset.x;
    }
    finger.SetPosition(circle.Position());
    finger.SetAnchoredPosition(finger.AnchoredPosition() + offset);
    if (punch)
        punch->offset.y = std::abs(punch->offset.y) * (flips ? -1.0f : 1.0f);

    if (on) {
        on->SetEnabled(false);
        on->SetEnabled(true);
    }
    finger.SetAsLastSibling();
    finger.SetActive(true);
}

void GuideManager::SetHint(Node& hint, Vec3 pos, Vec2 offset, std::string str, bool isFirstGuide, Action onFinish)
{
    SetHint_DoText(hint, pos, offset, std::move(str), std::move(onFinish), hintSeconds, isFirstGuide);
}

void GuideManager::SetHint_DoText(Node& hint, Vec3 pos, Vec2 offset, std::string str, Action onFinish, float duation,
                                  bool isFirstGuide, std::span<const Node* const> keepClearOf)
{
    hint.SetAsLastSibling();
    hint.SetActive(true);
    Tween::KillById(hintTweenId);
    const Ref<Text> words = WordsOf(hint);
    if (words)
        FitHint(hint, *words, str);
    if (!isFirstGuide) {
        hint.SetPosition(pos);
        hint.SetAnchoredPosition(hint.AnchoredPosition() + offset);
        KeepOnCanvas(hint);
        KeepClearOf(hint, keepClearOf);
        KeepOnCanvas(hint);
        if (onFinish)
            onFinish();
        return TypeHint(hint, std::move(str), duation);
    }

    if (const Ref<Image> background = BackgroundOf(hint))
        background->SetEnabled(false);
    hint.SetPosition(pos);
    hint.SetAnchoredPosition(hint.AnchoredPosition() + offset);
    KeepOnCanvas(hint);
    KeepClearOf(hint, keepClearOf);
    KeepOnCanvas(hint);
    const Vec3 destination = hint.Position();
    const Node& canvas = UIMgr::Instance().UIRoot();
    // It rises from just below the canvas's bottom edge.
    const float bottom = canvas.LocalRect().min.y - hint.LocalRect().max.y;
    const Vec3 start = canvas.ToWorld(Vec3(0, bottom, 0));
    hint.SetPosition({destination.x, start.y, destination.z});
    Ref<Node> bubble = &hint;
    Tween::Move(bubble, destination, flyInSeconds)
        .SetEase(Ease::OutBounce)
        .OnComplete(&hint, [this, bubble, str = std::move(str), onFinish = std::move(onFinish), duation] {
            if (onFinish)
                onFinish();
            if (!bubble)
                return;
            if (const Ref<Image> background = BackgroundOf(*bubble))
                background->SetEnabled(true);
            TypeHint(*bubble, str, duation);
        });
}

void GuideManager::RewordHint(Node& hint, const std::string& str)
{
    Tween::KillById(hintTweenId);
    if (const Ref<Text> words = WordsOf(hint)) {
        FitHint(hint, *words, str);
        words->SetText(str);
    }
}

void GuideManager::TypeHint(Node& hint, std::string str, float seconds)
{
    if (const Ref<Text> words = WordsOf(hint)) {
        words->SetText("");
        hint_tween = Tween::Type(words, std::move(str), seconds).SetEase(Ease::Linear).RealTime().SetId(hintTweenId);
    }
}
