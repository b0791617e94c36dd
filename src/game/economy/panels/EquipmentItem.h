#pragma once

#include "game/ui/UIBase.h"

struct AllLevelUp;
struct Equipment;
struct ObjectLevelAdd;

// A row that shows a miracle or a milestone. Rows are pooled, so each set-up leaves nothing of the one before.
class EquipmentItem : public Component {
public:
    // From the pool, as the last row of `list`.
    static EquipmentItem& Take(Node& list);

    void Fields(FieldList& fields) override;

    void SetUpEquip(const Equipment& miracle);
    // Activates the miracle.
    void ShowEquipGet(const Equipment& miracle);
    void SetUp(const AllLevelUp& milestone);
    void SetUp(int id, const ObjectLevelAdd& milestone);

    Ref<Image> imgIcon;
    Ref<Text> tvLevelDesc, tvLevelEffect, tvUnlockProgress, tvTale;
    Ref<Button> GoThrough;
    Ref<Node> RedPoint, ActiveMark;
    // It shows an activated miracle.
    bool IsUnlock = false;

private:
    void Show(std::string_view icon, std::string_view title, std::string_view effect, std::string_view tale = {});
    void ShowButton(std::string_view word, bool usable);

    // The row's height without and with a miracle's tale.
    float plainHeight = 0, taleHeight = 0;
};
