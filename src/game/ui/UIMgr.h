#pragma once

#include "game/core/MonoSingleton.h"
#include "game/ui/UIBase.h"

// The one place where panels are opened, found and closed. It keeps the live ones by name, and the canvas that they
// lie on, across scene loads. Where a name is left empty it is the panel's class name.
class UIMgr : public MonoSingleton<UIMgr> {
public:
    using Cache = OrderedMap<std::string, Ref<UIBase>>;

    static constexpr std::string_view UI_Root_Path = "Prefabs/UI/";

    // Opens a panel above all others. Its OnView has run when this returns.
    template <class T>
    static Ref<T> Open(const std::string& uiName = {})
    {
        return Instance().OpenUI<T>(uiName, true);
    }
    // Finds it whether it is open or hidden.
    template <class T>
    static Ref<T> Find(const std::string& uiName = {})
    {
        return Instance().FindUI<T>(uiName);
    }

    // With `inRoot` false it goes inside the main screen, which is opened first unless it is on top.
    template <class T>
    Ref<T> OpenUI(const std::string& uiName, bool inRoot)
    {
        const auto fits = [](UIBase* panel) { return dynamic_cast<T*>(panel) != nullptr; };
        return static_cast<T*>(OpenPanel(NameOr<T>(uiName), inRoot, fits));
    }
    template <class T>
    Ref<T> OpenUI(bool inRoot)
    {
        return OpenUI<T>({}, inRoot);
    }
    // A tutorial's panel is also found by the name of its guide.
    template <class T>
    Ref<T> FindUI(const std::string& uiName = {}) const
    {
        const std::string& name = NameOr<T>(uiName);
        return dynamic_cast<T*>(ContainUI(name) ? Cached(name) : Cached("Guide/UI_" + name));
    }
    bool ContainUI(std::string_view uiName) const { return Cached(uiName) != nullptr; }

    // Hides it, and keeps it for the next time unless it is to be destroyed.
    void CloseUI(std::string_view uiName, bool destroy);
    void CloseGuideUI(const std::string& uiName, bool destroy) { CloseUI("Guide/" + uiName, destroy); }
    // Destroys it at once, and frees the pictures that nothing holds any more when the frame ends.
    void DisposeUI(std::string_view uiName);
    void ClearAllUI();
    void FindTopUI();

    // 0 when T1's panel is drawn above T2's or that does not exist, -1 when below, 1 when it does not exist itself.
    template <class T1, class T2>
    int ComparerIndex() const
    {
        return CompareOrder(Cached(NameOr<T1>({})), Cached(NameOr<T2>({})));
    }

    Node& UIRoot() const { return *root; }
    // In canvas units. They follow the window.
    float canvasWidth() const { return root->Size().x; }
    float canvasHeight() const { return root->Size().y; }
    const Cache& UICaches() const { return caches; }

    // The top-most active panel directly under the root, other than the reward overlay. It stays as it is while there
    // is none.
    Ref<UIBase> TopUI;

protected:
    void OnCreate() override;

private:
    template <class T>
    static const std::string& NameOr(const std::string& uiName)
    {
        return uiName.empty() ? ComponentRegistry::NameOf(typeid(T)) : uiName;
    }
    static int CompareOrder(const UIBase* first, const UIBase* second);

    void LateUpdate() override;

    UIBase* Cached(std::string_view uiName) const;
    UIBase* OpenPanel(const std::string& uiName, bool inRoot, bool (*fits)(UIBase*));
    UIBase* MakePanel(const std::string& uiName, Node& parent);
    Ref<Node> MainContainer();

    Ref<Node> root;
    Cache caches;
    bool disposeDirty = false;
};
