#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <utility>

// A small map text for the war map's tests: every area plain grass but those given, by "row-column", as the fields
// from the picture on: "hill1", or "grass1,enemy,Scouts,1,".
struct FixtureMap {
    std::string Text() const
    {
        std::string text = "id,row,column,picture,object,value,level,scene,pictures\nnotes\n";
        int id = 0;
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= (row % 2 != 0 ? columns : columns - 1); ++column) {
                const auto given = cells.find(fmt::format("{}-{}", row, column));
                std::string fields = given == cells.end() ? "grass1," : given->second;
                while (std::count(fields.begin(), fields.end(), ',') < 4)
                    fields += ",";
                ++id;
                text += fmt::format("{},{},{},{}{}\n", id, row, column, fields, id == 1 ? ",1" : "");
            }
        return text;
    }

    int rows = 11, columns = 6;
    std::map<std::string, std::string> cells = {
        {"2-1", "hill1"},
        {"2-3", "grass2,enemy,Scouts,1,"},
        {"6-2", "grass1,food1"},
        {"4-2", "grass1,food2"},
        {"4-4", "grass1,food3"},
        {"2-4", "grass3,diamond,20"},
        {"4-3", "hill2"},
        {"5-3", "grass1,miracle_1"},
        {"6-3", "grass1,foodTime,1800"},
        {"6-4", "grass1,foodDouble"},
    };
};
