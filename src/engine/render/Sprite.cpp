/*
 * Finds pictures in a catalogue built from the baked index, so that sprites found by the same path
 * share one Picture and its texture. GetTexture makes the texture on first need, and ReleaseUnused
 * drops it again while the entry stays. Sprites made from PNG bytes stay outside the catalogue and
 * keep their bytes for ToPng.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <map>

// Every picture that was baked, as its index lists them.
struct Sprite::Catalogue {
    Catalogue()
    {
        const std::string index = Resources::Read("pictures", ".tsv").value_or("");
        int number = 0;
        for (const std::string_view line : Split(index, '\n')) {
            // Blank lines count too, so that the number in the error matches the file.
            ++number;
            if (!line.empty() && !Add(Split(line, '\t')))
                Log::Error("pictures.tsv:{}: expected a path, a size and four borders", number);
        }
    }

    bool Add(const std::vector<std::string_view>& cells)
    {
        std::vector<float> numbers;
        for (size_t i = 1; i < cells.size(); ++i)
            numbers.push_back(ParseNumber<float>(cells[i]).value_or(-1));
        // The count is tested first because the least of an empty list is undefined. A width or
        // height of zero is refused too.
        if (numbers.size() != 6 || std::ranges::min(numbers) < 0 || numbers[0] * numbers[1] == 0)
            return false;
        const std::string path(cells[0]);
        // A path that is listed twice keeps its last line.
        pictures[path] = std::make_shared<Picture>(
            Picture{path, {numbers[0], numbers[1]}, {numbers[2], numbers[3], numbers[4], numbers[5]}});
        return true;
    }

    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures;
};

Sprite Sprite::Find(std::string_view path)
{
    const auto& pictures = Service<Catalogue>().pictures;
    Sprite sprite;
    if (const auto found = pictures.find(path); found != pictures.end())
        sprite.picture = found->second;
    return sprite;
}

Sprite Sprite::Load(std::string_view path)
{
    Sprite sprite = Find(path);
    if (!sprite)
        Log::Error("there is no picture \"{}\"", path);
    return sprite;
}

Sprite Sprite::FromPng(std::string bytes)
{
    const Bitmap bitmap = Bitmap::DecodePng(bytes);
    const auto texture = Texture::Create(bitmap.size, Texture::Format::Rgba);
    texture->Write({0, 0}, bitmap.size, {bitmap.Bytes(), bitmap.pixels.size() * sizeof(Bitmap::Pixel)});
    Sprite sprite;
    // The bytes are moved away only here, after they have been decoded.
    sprite.picture =
        std::make_shared<Picture>(Picture{.size = bitmap.size, .texture = texture, .png = std::move(bytes)});
    return sprite;
}

std::string Sprite::ToPng() const
{
    return Path().empty() ? Described().png : Resources::Read(Path(), ".png").value_or("");
}

void Sprite::ReleaseUnused()
{
    for (const auto& [path, picture] : Service<Catalogue>().pictures)
        if (picture.use_count() == 1 && picture->texture.use_count() == 1)
            picture->texture.reset();
}

std::shared_ptr<Texture> Sprite::GetTexture() const
{
    // This only notes the file's name and reads no pixels. The picture is shared, so its other
    // sprites get the same texture.
    if (picture && !picture->texture)
        picture->texture = Texture::FromFile(Resources::Find(Path(), ".png").value_or(Path() + ".png"));
    return Described().texture;
}

const Sprite::Picture& Sprite::Described() const
{
    // One shared empty picture lets the accessors return references without testing for null.
    static const Picture none;
    return picture ? *picture : none;
}

void FieldTraits<Sprite>::Read(Sprite& to, const Value& from, ReadContext& context)
{
    const std::string& path = context.Text(from);
    to = Sprite::Find(path);
    // An empty path is a valid way to say none, so only a path that names something unknown fails.
    if (!to && !path.empty())
        context.Fail(from, fmt::format("there is no picture \"{}\"", path));
}

void FieldTraits<Sprite>::Write(const Sprite& from, JsonWriter& to)
{
    FieldTraits<std::string>::Write(from.Path(), to);
}
