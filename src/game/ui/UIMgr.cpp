/*
 * Opens panels from templates, keeps them by name for reuse, and tracks which one is on top.
 * OpenPanel takes a live panel from the cache or has MakePanel build one, then raises and shows
 * it. Closing hides a panel and may destroy it. Opening, closing and disposing end in FindTopUI,
 * because TopUI depends on the order and the active state of the root's children.
 */
#include "game/ui/UIMgr.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"

#include <algorithm>

REGISTER_COMPONENT(UIMgr);

namespace {

// Children of the canvas that ClearAllUI spares.
constexpr std::string_view ignoreView[] = {"EventSystem", "VersionPlatform"};

} // namespace

void UIMgr::OnCreate()
{
    MonoSingleton::OnCreate();
    root = Node::FindActive("Canvas");
    root->MakePersistent();
}

void UIMgr::LateUpdate()
{
    // Several disposals in a frame share one release of sprites.
    if (std::exchange(disposeDirty, false))
        Sprite::ReleaseUnused();
}

UIBase* UIMgr::Cached(std::string_view uiName) const
{
    const Ref<UIBase>* panel = caches.Find(uiName);
    // An entry can outlive its panel when the node is destroyed elsewhere. It then counts as
    // absent, and MakePanel overwrites it.
    return panel && panel->IsAlive() ? panel->Get() : nullptr;
}

UIBase* UIMgr::OpenPanel(const std::string& uiName, bool inRoot, bool (*fits)(UIBase*))
{
    const Ref<Node> parent = inRoot ? root : MainContainer();
    if (!parent)
        return nullptr;
    // The parent matters only for a new panel; a cached one stays where it was made.
    const Ref<UIBase> panel = ContainUI(uiName) ? Cached(uiName) : MakePanel(uiName, *parent);
    if (!panel || !fits(panel.Get()))
        return nullptr;

    // The order matters: OnView makes the panel active, and FindTopUI skips inactive ones.
    panel->GetNode().SetAsLastSibling();
    panel->OnView();
    FindTopUI();
    return panel.Get();
}

UIBase* UIMgr::MakePanel(const std::string& uiName, Node& parent)
{
    const Ref<Node> node = Templates::Instantiate(std::string(UI_Root_Path) + uiName, &parent);
    if (!node) {
        Log::Error("Can't Find UI by Name = {}", uiName);
        return nullptr;
    }
    const Ref<UIBase> panel = node->Get<UIBase>();
    if (!panel) {
        Log::Error("the template of {} has no panel on its root", uiName);
        node->Destroy();
        return nullptr;
    }
    return (caches[uiName] = panel).Get();
}

Ref<Node> UIMgr::MainContainer()
{
    const bool isOnTop = TopUI.IsAlive() && TopUI->Identity() == "UI_Main";
    // Opening the main screen in the root keeps OpenPanel from coming back here.
    const Ref<UIBase> main = isOnTop ? TopUI : OpenUI<UIBase>("UI_Main", true);
    return main ? main->GetNode().FindBelow("MainContainer") : nullptr;
}

void UIMgr::CloseUI(std::string_view uiName, bool destroy)
{
    const Ref<UIBase> panel = Cached(uiName);
    if (!panel)
        return;
    panel->OnDisView();
    // Checked again because OnDisView is virtual, and an override may already have destroyed the
    // panel.
    if (destroy && panel) {
        caches.erase(uiName);
        panel->GetNode().Destroy();
    }
    FindTopUI();
}

void UIMgr::DisposeUI(std::string_view uiName)
{
    const Ref<UIBase> panel = Cached(uiName);
    if (!panel)
        return;
    panel->OnDisView();
    caches.erase(uiName);
    if (panel)
        panel->GetNode().DestroyNow();
    disposeDirty = true;
    FindTopUI();
}

void UIMgr::ClearAllUI()
{
    for (const Ref<Node>& child : root->Children())
        if (child && std::ranges::find(ignoreView, child->name) == std::end(ignoreView))
            child->Destroy();
    caches.clear();
    TopUI = nullptr;
}

void UIMgr::FindTopUI()
{
    // Later siblings are drawn above earlier ones, so the search starts at the end. Panels inside
    // the main screen aren't direct children and are not found.
    for (int i = root->ChildCount() - 1; i >= 0; --i) {
        UIBase* panel = root->Child(i).Peek<UIBase>();
        if (panel && panel->IsActive() && panel->Identity() != "UI_RewardPanel") {
            TopUI = panel;
            return;
        }
    }
}

int UIMgr::CompareOrder(const UIBase* first, const UIBase* second)
{
    if (!first)
        return 1;
    // The condition covers both sides of the `||`: a missing second panel gives 0, as do indexes 5
    // and 3, while 3 and 5 give -1.
    return !second || first->GetNode().SiblingIndex() > second->GetNode().SiblingIndex() ? 0 : -1;
}
