#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes compact JSON straight into a string, in the order given. The save files depend on its spelling of numbers:
// at most 15 significant digits, ".0" after whole ones, and "E+15" or "E-05" for the very large and small.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginList() { Open('['); }
    void EndList() { Close(']'); }
    void Key(std::string_view name);

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(int64_t value);
    // What is not finite becomes the text "NaN", "Infinity" or "-Infinity".
    void Number(double value);
    void Number(float value);
    void Text(std::string_view value);
    // A value that is JSON already.
    void Raw(std::string_view json);

    std::string Take() { return std::move(out); }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string out;
    bool needsComma = false;
};
