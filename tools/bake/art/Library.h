#pragma once

#include "bake/art/Element.h"

#include <deque>
#include <map>
#include <optional>
#include <set>

class Picture;

// Something that can be drawn by name: a <part>, or a whole picture.
struct Part {
    const Element* definition;
    const Element* defaults;     // its attributes, "name" aside, are the parameters; may be null
    const Picture* home;         // the picture whose own parts it sees; null in the library
    std::set<std::string> slots; // the unnamed slot is ""

    Part(const Element& definition, const Element* defaults, const Picture* home);

    bool HasParameter(const std::string& name) const { return name != "name" && defaults && defaults->Find(name); }
};

using Parts = std::map<std::string, Part>;

// Files a <part> under its name, which must be free.
void AddPart(Parts& parts, const Element& definition, const Picture* home);

// The shared parts and the palette: everything below art/parts.
class Library {
public:
    explicit Library(const std::filesystem::path& content);
    Library(const Library&) = delete;

    const Part* FindPart(const std::string& name) const;
    std::optional<std::string> FindColour(const std::string& name) const;
    const std::deque<Element>& Files() const { return files; }

private:
    void AddColours(const Element& palette);

    std::deque<Element> files;
    Parts parts;
    std::map<std::string, std::string> colours;
};
