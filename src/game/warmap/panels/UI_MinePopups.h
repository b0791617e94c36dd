#pragma once

#include "game/warmap/panels/WarPopup.h"

#include <optional>

class Image;
class Text;

// Pays out a diamond mine: half at once, all of it after an advert, and all of it without one on the first levels.
class UI_DiamondMinePopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Init(int curRow, int curColumn, int count);
    void OnClaimButtonDown();
    void OnDoubleClaimButtonDown();

    Ref<Button> doubleClaim_btn, claim_btn;
    Ref<Text> txt;
    int CurRow = 0, CurColumn = 0, DiamondCount = 0;

protected:
    void OnCreate() override;

private:
    // Takes the mine off the map and pays, once the diamonds have flown, `mine` diamonds, those of the advert if one
    // was watched, and half the giants' bonus.
    void TakeAway(int mine, std::optional<int> advert);
};

// Pays out an iron mine.
class UI_IronMinePopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Init(int curRow, int curColumn, int count);
    // Pays at once, and then takes the mine off the map.
    void OnClaimButtonDown();

    Ref<Button> claim_btn;
    Ref<Text> txt;
    int CurRow = 0, CurColumn = 0, IronCount = 0;

protected:
    void OnCreate() override;
};

// Unlocks the miracle found on an area.
class UI_MiraclePopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Init(int curRow, int curColumn, int miracleIndex);
    void OnConfirmButtonDown();

    Ref<Button> confirm_btn;
    Ref<Image> miracle_img;
    // Its name, what it will do, and where the player activates it: taking it only finds it.
    Ref<Text> txt, effect_txt, where_txt;
    int curRow = 0, curColumn = 0, miracleIndex = 0;

protected:
    void OnCreate() override;
};

// The level is done; confirming goes on to the next.
class UI_PassLevelPopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void OnConfirmButtonDown();

    Ref<Button> confirm_btn;

protected:
    void OnCreate() override;
};
