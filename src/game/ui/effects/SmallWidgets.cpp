/*
 * Independent components that share no state. The bar and the topmost node correct themselves in
 * every Update, so other code may change them freely. The adaptations and the version text act
 * once, at creation or start, and do not follow later changes. The gradient recolours the mesh it
 * is handed.
 */
#include "game/ui/effects/SmallWidgets.h"

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/GameManager.h"

REGISTER_COMPONENT(UI_Midbar);
REGISTER_COMPONENT(AlwaysTop);
REGISTER_COMPONENT(UIAdaptation);
REGISTER_COMPONENT(LowQualityAdapt);
REGISTER_COMPONENT(UI_VersionPlatform);
REGISTER_COMPONENT(TextVerticalGradientTwoColor);
REGISTER_COMPONENT(rawm);

void UI_Midbar::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(bg, slider, value, revert);
}

void UI_Midbar::Update()
{
    value = std::clamp(value, 0.0f, 1.0f);
    // With a bg 200 wide, a value of 0.25 gives 50, or 150 when reverted.
    slider->SetSize({(revert ? 1 - value : value) * bg->Size().x, slider->Size().y});
}

void AlwaysTop::Update()
{
    Node& node = GetNode();
    // Moves only when needed, and a root has no siblings to top. Give a parent one such child: two
    // would displace each other every frame.
    if (node.Parent() && node.SiblingIndex() != node.Parent()->ChildCount() - 1)
        node.SetAsLastSibling();
}

void UIAdaptation::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(ui_bangMask, ui_transAndScale);
}

void UIAdaptation::OnStart()
{
    constexpr float notchedShape = 2.16f, notchShare = 0.035f;
    const Vec2 screen = Screen::Size();
    // A screen of 1080 by 2340 has the shape 2.167 and matches, so the nodes go down by 0.035 *
    // 2340, about 82.
    if (std::abs(screen.y / screen.x - notchedShape) < 0.01f)
        for (const Ref<Node>& node : ui_bangMask)
            node->SetAnchoredPosition(node->AnchoredPosition() - Vec2(0, notchShare * screen.y));

    const float factor = Canvas::Size().x / Canvas::designSize.x;
    for (const Ref<Node>& node : ui_transAndScale) {
        // Multiplies what is there, so a second run would scale twice. A node in both lists has
        // its notch shift scaled too.
        node->SetScale(node->Scale() * factor);
        node->SetAnchoredPosition(node->AnchoredPosition() * factor);
    }
}

void LowQualityAdapt::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(render, size);
}

void LowQualityAdapt::OnCreate()
{
    if (GameManager::Instance().LowQualityMark)
        render->SetSize(size);
}

void UI_VersionPlatform::OnStart()
{
    const char* platform = Device::Platform() == RuntimePlatform::IPhone ? "iOS" : Device::IsAndroid() ? "AN" : "Linux";
    GetNode().Get<Text>()->SetText(fmt::format("v{} {}", Device::ApplicationVersion(), platform));
}

void TextVerticalGradientTwoColor::Fields(FieldList& fields)
{
    MeshEffect::Fields(fields);
    FIELDS(colorTop, colorBottom);
}

void TextVerticalGradientTwoColor::ModifyMesh(UiMesh& mesh)
{
    for (UiMesh::Quad& quad : mesh.quads) {
        if (quad.isOutline)
            continue;
        // Corners 1 and 2 are the top edge, 0 and 3 the bottom. Outline quads were skipped and
        // keep their colour.
        quad.corners[1].color = quad.corners[2].color = colorTop;
        quad.corners[0].color = quad.corners[3].color = colorBottom;
    }
}
