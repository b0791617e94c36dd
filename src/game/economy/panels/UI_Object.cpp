/*
 * Creates a row for each entry of ObjectCaps, and from then on addresses the rows by their place
 * under Content.
 */
#include "game/economy/panels/UI_Object.h"

#include "game/data/ConfigManager.h"
#include "game/economy/panels/ObjectItem.h"
#include "game/ui/effects/UI_2DEffect.h"

REGISTER_COMPONENT(UI_Object);

void UI_Object::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(Content, ObjectPrefab, UIEffect, UI_UpgradeEffect);
}

void UI_Object::OnCreate()
{
    for (size_t i = 0; i < ConfigManager::Instance().ObjectCaps.size(); ++i)
        ObjectPrefab.Instantiate(Content.Get());
    RefreshUI();
}

void UI_Object::RefreshUI()
{
    // A row's index is also its cap's index, so Content must hold nothing but these rows, in the
    // order they were made.
    for (int i = 0; i < Content->ChildCount(); ++i)
        Content->Child(i).Get<ObjectItem>()->SetupCap(i);
}

// All rows share one effect, so a new call moves it away from its last target.
void UI_Object::ShowUIEffect(Vec3 target)
{
    UIEffect->GetNode().SetPosition(target);
    UIEffect->Play();
}

void UI_Object::ShowUpgradeEffect(const Node& target)
{
    UI_UpgradeEffect->GetNode().SetPosition(target.Position());
    UI_UpgradeEffect->Play();
}

void UI_Object::ReStore()
{
    for (const Ref<Node>& row : Content->Children())
        row->Get<ObjectItem>()->ReStore();
}
