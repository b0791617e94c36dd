/*
 * Turns a picture's element tree into its drawing, its own parts and the list of resources it
 * yields. The constructor walks the root's children once, and a file without variants yields one
 * resource under its own path.
 */
#include "bake/art/Picture.h"

namespace {

const Element* FindParameters(const Element& root)
{
    const Element* found = nullptr;
    for (const Element& child : root.children)
        if (child.name == "params") {
            if (found)
                child.Fail("a picture has one <params>");
            found = &child;
        }
    return found;
}

} // namespace

bool IsPictureFile(const std::string& name)
{
    return name.ends_with(".svg") && !name.starts_with("parts/");
}

void CheckResourcePath(const std::string& path, const Element& where)
{
    // Two dots are refused anywhere, even within a name such as a..b.
    if (path.empty() || path.starts_with('/') || path.find("..") != std::string::npos)
        where.Fail("'" + path + "' is not a resource path");
}

// drawing and parts point into root, so root must be declared before drawing.
Picture::Picture(Element source, const std::string& path)
    : root(std::move(source)), drawing(root, FindParameters(root), this)
{
    // For icons/star the folder is icons/, so variant red becomes icons/red, while /ui/red becomes
    // ui/red. Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (const Element& child : root.children) {
        if (child.name == "part")
            AddPart(parts, child, this);
        if (child.name == "variant") {
            const std::string& name = child.Require("name");
            variants.push_back({name.starts_with('/') ? name.substr(1) : folder + name, &child});
            CheckResourcePath(variants.back().path, child);
        }
    }
    if (variants.empty())
        variants.push_back({path});
}
