#pragma once

#include "game/warmap/panels/WarPopup.h"

class RawImage;
class Text;
class UI_Food;

// Harvests a ripe carrot for minutes of income, after an advert.
class UI_FoodPopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    // An empty key means the avatar's area. `curIndex` is the carrot's place on the farm, or -1.
    void Refresh(const std::string& transStr, bool inFarm, int curIndex);
    double GetProb() const;

    Ref<Button> confirm_btn;
    Ref<Text> sign_txt, gainCoin_txt;
    bool InFarm = false;
    std::string FoodTransStr;
    int curIndex_Farm = -1;
};

// Tells that a giant's help made the harvest larger.
class UI_LuckyPopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Refresh(int additionAwardTime, int totalAwardTime, const std::string& giantId);

    Ref<Text> sign_txt;
    Ref<RawImage> headicon_img;
};

// Grows a carrot at once for diamonds.
class UI_FoodPourPopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Refresh(bool inCutdown, Ref<UI_Food> food, const std::string& foodTrans, bool inFarm);
    int GetNeedDiamond() const;
    double GetFreeProb() const;

    Ref<Button> pour_btn;
    Ref<Text> title_txt, sign_txt, needDiamond_txt;
    Ref<UI_Food> food;
    std::string foodTrans;
    bool inCutdown = false, InFarm = false;
    int needDimaond = 30;

protected:
    bool ShadesMain() const override { return false; }
};
