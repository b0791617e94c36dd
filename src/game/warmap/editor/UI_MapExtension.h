#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

#include <string>
#include <vector>

class Button;
class ScrollView;
class MapText;
class Text;
class UI_AreaChoose;
class UI_MapArea;

// The map editor's screen: the grid of cells, the cell editor that opens over it, and the Save button.
class UI_MapExtension : public Component {
public:
    void Fields(FieldList& fields) override;

    // Lays out a new grid or the map handed over, once.
    void GenerateMap();
    void ShowChoosePanel(UI_MapArea& area, int row, int column);
    void HideChoosePanel();
    std::vector<Ref<UI_MapArea>> Cells() const;
    // A short line on the screen for what was refused or done.
    void Tell(const std::string& message);
    void Save();

    // The node that holds the cell editor.
    Ref<Node> choosePanel;
    Ref<UI_AreaChoose> areaChoose;
    // The scrolling map, and in it the node where the cells go.
    Ref<ScrollView> map;
    Ref<Node> content;
    Ref<Button> save_btn;
    Ref<Text> message_txt;
    TemplatePath area;
    // The picture of new areas, and the one used when the map's folder has none of that name.
    std::string newAreaName, fallbackAreaName;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    UI_MapArea& AddCell(int row, int column, const std::string& areaName);
    void SizeContent(int rows, int columns);
    // Keeps the map clear of the cell editor, and the cell in view.
    void FitMap(const UI_MapArea* cell);
    void NewGrid();
    // Answers false, and leaves no cell, when the map cannot be shown.
    bool LoadMap(const MapText& map);

    bool generated = false;
    // The file could not be read, so saving would lose it.
    bool fileRefused = false;
};
