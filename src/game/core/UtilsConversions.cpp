// Between screen and canvas, and between texts and the values that they spell.

#include "engine/base/Strings.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "game/core/Utils.h"
#include "game/data/PlayerData.h"
#include "game/units/SoldierType.h"

namespace {

// Blanks around the number are allowed. The error quotes the text as it came, before trimming.
template <class Number>
Number RequireNumber(std::string_view text)
{
    if (const auto number = ParseNumber<Number>(Trim(text)))
        return *number;
    throw DataError(fmt::format("\"{}\" is not a number of the kind wanted", text));
}

} // namespace

Vec2 Utils::Wrold2AnchorPosition(Vec3 worldPosition, const Camera& camera)
{
    return Screen2CanvasPosition(camera.WorldToScreenPoint(worldPosition));
}

Vec2 Utils::Screen2CanvasPosition(Vec2 screenPoint)
{
    // With the viewport starting at (100, 0) and 2 pixels to a unit, the screen point (300, 50)
    // becomes (100, 25).
    return (screenPoint - Canvas::Viewport().min) / Canvas::PixelsPerUnit();
}

Vec3 Utils::Canvas2ScreenPosition(Vec2 canvasPoint)
{
    // The exact reverse of Screen2CanvasPosition, so a change to one needs the same in the other.
    // The depth is always 0.
    return {Canvas::Viewport().min + canvasPoint * Canvas::PixelsPerUnit(), 0};
}

std::vector<int> Utils::GetArrayFromCsv_Int(std::string_view cell)
{
    std::vector<int> numbers;
    // An empty cell gives an empty list, and a single bad piece throws away the whole of it.
    for (const std::string& piece : GetArrayFromCsv_String(cell))
        numbers.push_back(RequireNumber<int>(piece));
    return numbers;
}

std::vector<std::string> Utils::GetArrayFromCsv_String(std::string_view cell)
{
    // A carriage return is removed, not treated as a separator, since it would otherwise cling to
    // a piece and become part of its text. Only spaces split, and a run of them leaves no empty
    // pieces: "3  5\r" gives "3" and "5".
    const std::string text = ReplaceAll(cell, "\r", "");
    std::vector<std::string> pieces;
    for (const std::string_view piece : Split(text, ' '))
        if (!piece.empty())
            pieces.emplace_back(piece);
    return pieces;
}

Vec3 Utils::StringToVector3(std::string_view text)
{
    const auto pieces = Split(text, ',');
    // Pieces after the third are ignored: "1,2,3,4" reads as (1, 2, 3).
    if (pieces.size() < 3)
        throw DataError(fmt::format("\"{}\" is not three numbers between commas", text));
    return {RequireNumber<float>(pieces[0]), RequireNumber<float>(pieces[1]), RequireNumber<float>(pieces[2])};
}

std::string Utils::Vector3ToString(Vec3 vector)
{
    // Written without brackets or spaces, in the form that StringToVector3 reads back.
    return fmt::format("{},{},{}", vector.x, vector.y, vector.z);
}

SoldierType Utils::SoldierId2SoldierType(std::string_view id)
{
    return ParseEnum<SoldierType>(id).value_or(SoldierType::Invalid);
}

bool Utils::CheckSoldierInEcoph(std::string_view soldierName)
{
    // 'B' gives 1 + 1 = 2, the second epoch. The test for an empty name must come first, because
    // front() needs a character.
    return !soldierName.empty() && soldierName.front() - 'A' + 1 == PlayerData::Get().epoch;
}

std::string Utils::Sprite2Bytes(const Sprite& sprite)
{
    return sprite.ToPng();
}

Sprite Utils::Bytes2Sprite(std::string bytes)
{
    return bytes.empty() ? Sprite::Find("Sprites/Soldier/A1") : Sprite::FromPng(std::move(bytes));
}

std::string Utils::Bytes2Base64String(std::string_view bytes)
{
    return Cipher::ToBase64(bytes);
}

std::string Utils::Base64String2Bytes(std::string_view text)
{
    if (auto bytes = Cipher::FromBase64(text))
        return std::move(*bytes);
    throw DataError("a text is not Base64");
}

bool Utils::checkAboveVersion(std::string_view version)
{
    const auto wanted = Split(version, '.'), own = Split(Device::ApplicationVersion(), '.');
    // A count other than three is logged and answered with false. This also keeps the index below
    // within both lists.
    if (wanted.size() != 3 || own.size() != 3) {
        Log::Write(LogLevel::Error, wanted.size() != 3 ? "提供的版本号错误" : "获取的版本号错误");
        return false;
    }
    // Equal parts pass. No part outweighs a later one: version 2.0.0 against a wanted 1.5.0 gives
    // false, because 0 is less than 5 in the second. A part that is no number throws DataError
    // once the loop reaches it.
    for (size_t part = 0; part < own.size(); ++part)
        if (RequireNumber<int>(own[part]) < RequireNumber<int>(wanted[part]))
            return false;
    return true;
}
