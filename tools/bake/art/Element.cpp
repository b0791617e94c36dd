/*
 * Reads an art file into a tree of Elements that know their file and line. ReadArtFile escapes the
 * text, then expat calls TreeBuilder's Start, Text and End in document order, and the stack of
 * open elements folds into the tree as they close. Syntax errors and stray text leave as
 * ContentError with a place, and Element::Fail gives later stages the same way to report.
 */
#include "bake/art/Element.h"

#include "bake/Files.h"

#include <expat.h>
#include <memory>

namespace {

std::string EscapeExpressions(const std::string& text)
{
    std::string escaped;
    bool inExpression = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A double quote also ends the expression, so a missing brace cannot spread into the next
        // attribute. {a < b && c} becomes {a &lt; b &amp;&amp; c}; no line breaks are added, so
        // expat's line numbers still fit the source.
        inExpression = c == '{' || (inExpression && c != '}' && c != '"');
        if (inExpression && c == '<')
            escaped += "&lt;";
        else if (inExpression && c == '&' && text.compare(i + 2, 2, "t;") != 0)
            escaped += "&amp;";
        else
            escaped += c;
    }
    return escaped;
}

struct TreeBuilder {
    XML_Parser parser;
    std::string file;
    // Starts with a nameless element that receives the root as its child, so End finds a parent on
    // the stack for the root too.
    std::vector<Element> open = {Element{}};
    int strayTextLine = 0;

    int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(parser)); }

    static void Start(void* data, const char* name, const char** attributes)
    {
        auto& self = *static_cast<TreeBuilder*>(data);
        Element element{name, {}, {}, self.file, self.Line()};
        for (; *attributes; attributes += 2)
            element.attributes.emplace_back(attributes[0], attributes[1]);
        self.open.push_back(std::move(element));
    }

    static void End(void* data, const char*)
    {
        auto& open = static_cast<TreeBuilder*>(data)->open;
        open[open.size() - 2].children.push_back(std::move(open.back()));
        open.pop_back();
    }

    static void Text(void* data, const char* text, int length)
    {
        auto& self = *static_cast<TreeBuilder*>(data);
        // Keeps the first line with more than white space, 0 meaning none. Throwing is left to
        // ReadArtFile, after expat's C code has returned.
        if (!self.strayTextLine && std::string_view(text, length).find_first_not_of(" \t\r\n") != std::string::npos)
            self.strayTextLine = self.Line();
    }
};

} // namespace

// The pointer leads into this element's own list, so it lasts only as long as that list is
// unchanged.
const std::string* Element::Find(std::string_view attribute) const
{
    for (const auto& [key, value] : attributes)
        if (key == attribute)
            return &value;
    return nullptr;
}

const std::string& Element::Require(std::string_view attribute) const
{
    const std::string* value = Find(attribute);
    if (!value)
        Fail("<" + name + "> needs '" + std::string(attribute) + "'");
    return *value;
}

std::string Element::Outline() const
{
    // Attributes keep their written order, so swapping two of them changes the outline.
    std::string outline = '<' + name;
    for (const auto& [key, value] : attributes)
        outline += ' ' + key + '"' + value + '"';
    for (const Element& child : children)
        outline += child.Outline();
    return outline + '>';
}

void Element::Fail(const std::string& what) const
{
    throw ContentError(file, line, what);
}

Element ReadArtFile(const std::filesystem::path& file)
{
    const std::string text = EscapeExpressions(ReadFile(file));
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    TreeBuilder builder{parser.get(), file};
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), TreeBuilder::Start, TreeBuilder::End);
    XML_SetCharacterDataHandler(parser.get(), TreeBuilder::Text);
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK)
        throw ContentError(file, builder.Line(), XML_ErrorString(XML_GetErrorCode(parser.get())));
    if (builder.strayTextLine)
        throw ContentError(file, builder.strayTextLine, "pictures hold no text");

    // A successful parse guarantees a root element, so front() has to stay behind the check on
    // XML_Parse.
    Element root = std::move(builder.open.front().children.front());
    if (root.name != "svg")
        root.Fail("the root must be <svg>");
    return root;
}
