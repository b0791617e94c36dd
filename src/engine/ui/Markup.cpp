/*
 * Splits text into style tags and visible characters. FindPairedTags reads the tags and keeps only
 * those with a partner; Walk then goes through the text once, handing each kept tag to one
 * callback and each other code point to a second. Parsing, stripping and shortening differ only in
 * those callbacks, so they agree on what counts as a tag. ParseLiteral bypasses all this.
 */
#include "engine/ui/Markup.h"

#include "engine/base/Fields.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace {

// In bytes, with both angle brackets. It bounds the search for '>' after each '<'.
constexpr size_t longestTag = 24;
constexpr float largestSize = 500;

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"black", "#000000"},  {"white", "#ffffff"}, {"grey", "#808080"}, {"gray", "#808080"},    {"red", "#ff0000"},
    {"green", "#008000"},  {"lime", "#00ff00"},  {"blue", "#0000ff"}, {"yellow", "#ffff00"},  {"orange", "#ffa500"},
    {"purple", "#800080"}, {"brown", "#a52a2a"}, {"cyan", "#00ffff"}, {"magenta", "#ff00ff"}, {"silver", "#c0c0c0"}};

struct Tag {
    enum Kind { Colored, Sized };

    Kind kind = Colored;
    bool closes = false;
    std::optional<Color> color;
    std::optional<float> size;
    // Byte offsets: its own, and that of the opening tag of its pair.
    size_t begin = 0, end = 0;
    std::optional<size_t> pairBegin;
};

std::optional<Color> ReadColor(std::string_view value)
{
    for (const auto& [name, digits] : namedColors)
        if (name == value)
            return ParseColor(digits);
    return ParseColor(value);
}

// `inside` is what stands between the angle brackets.
std::optional<Tag> ReadTag(std::string_view inside)
{
    // Without a '=', find gives npos, and adding 1 wraps to 0, so the value is then the whole of
    // `inside`.
    const std::string_view value = inside.substr(inside.find('=') + 1);
    if (inside == "/color")
        return Tag{.kind = Tag::Colored, .closes = true};
    if (inside == "/size")
        return Tag{.kind = Tag::Sized, .closes = true};
    if (inside.starts_with("color="))
        if (const auto color = ReadColor(value))
            return Tag{.kind = Tag::Colored, .color = color};
    if (inside.starts_with("size="))
        if (const auto size = ParseNumber<float>(value); size && *size >= 1 && *size <= largestSize)
            return Tag{.kind = Tag::Sized, .size = size};
    return std::nullopt;
}

std::vector<Tag> FindPairedTags(std::string_view text)
{
    std::vector<Tag> tags;
    // One stack for each kind, holding indices into `tags`. Colours and sizes therefore pair up
    // independently and may overlap, as in <color=red><size=20></color></size>.
    std::vector<size_t> unclosed[2];
    // Goes on from the very next byte, so in "<<size=20>" the second bracket still gets its
    // chance.
    for (size_t begin = text.find('<'); begin != text.npos; begin = text.find('<', begin + 1)) {
        const size_t length = text.substr(begin, longestTag).find('>');
        auto tag = length == text.npos ? std::nullopt : ReadTag(text.substr(begin + 1, length - 1));
        if (!tag)
            continue;
        tag->begin = begin;
        // For "<size=28>" at offset 5, `length` is 8, the inside is 7 bytes long and the end is
        // 14.
        tag->end = begin + length + 1;
        std::vector<size_t>& open = unclosed[tag->kind];
        if (!tag->closes) {
            open.push_back(tags.size());
        } else if (!open.empty()) {
            Tag& opening = tags[open.back()];
            // The reference must be used before the push_back below, which may move the tags in
            // memory.
            tag->pairBegin = opening.pairBegin = opening.begin;
            open.pop_back();
        }
        tags.push_back(*tag);
    }
    // Left until the scan is over, because removing a tag earlier would shift the indices on the
    // stacks.
    std::erase_if(tags, [](const Tag& tag) { return !tag.pairBegin; });
    return tags;
}

// Visits the tags and the visible code points in the order written.
template <class OnTag, class OnCharacter>
void Walk(std::string_view text, OnTag onTag, OnCharacter onCharacter)
{
    const std::vector<Tag> tags = FindPairedTags(text);
    auto tag = tags.begin();
    for (size_t offset = 0; offset < text.size();) {
        if (tag != tags.end() && tag->begin == offset) {
            offset = tag->end;
            onTag(*tag++);
        } else {
            onCharacter(NextCodePoint(text, offset));
        }
    }
}

} // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text)
{
    std::vector<StyledCharacter> characters;
    // The blank tag at the bottom stands for no style and keeps back() valid. It is never popped,
    // because each closing tag that arrives here has had its opening one.
    std::vector<Tag> open[2] = {{Tag()}, {Tag()}};
    Walk(
        text, [&](const Tag& tag) { tag.closes ? open[tag.kind].pop_back() : open[tag.kind].push_back(tag); },
        [&](char32_t code) {
            characters.push_back({code, open[Tag::Colored].back().color, open[Tag::Sized].back().size});
        });
    return characters;
}

std::vector<StyledCharacter> ParseLiteral(std::string_view text)
{
    std::vector<StyledCharacter> characters;
    for (const char32_t code : DecodeUtf8(text))
        characters.push_back({code});
    return characters;
}

std::string StripMarkup(std::string_view text)
{
    std::u32string plain;
    Walk(
        text, [](const Tag&) {}, [&](char32_t code) { plain += code; });
    return EncodeUtf8(plain);
}

int VisibleLength(std::string_view text)
{
    return int(ParseMarkup(text).size());
}

std::string VisiblePrefix(std::string_view text, int count)
{
    std::string prefix;
    size_t keptUpTo = 0;
    Walk(
        text,
        [&](const Tag& tag) {
            // Openings met before the count runs out are kept, and a closing tag follows its
            // opening. With a count of 1, "<color=red>ab</color>" sets this to 11 and leaves
            // "<color=red>a</color>": the pair begins at 0, below 11. Pairs that open later fail
            // the test below, and a count of 0 gives an empty string.
            if (count > 0)
                keptUpTo = tag.end;
            if (*tag.pairBegin < keptUpTo)
                prefix += text.substr(tag.begin, tag.end - tag.begin);
        },
        [&](char32_t code) {
            if (count > 0) {
                prefix += EncodeUtf8({&code, 1});
                --count;
            }
        });
    return prefix;
}
