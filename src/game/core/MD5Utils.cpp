/*
 * Computes MD5 digests of files, streams and texts, and compares them with a given one. Each way
 * in ends in GetMD5FormByte, with the whole input in memory.
 */
#include "game/core/MD5Utils.h"

#include "engine/base/Log.h"
#include "engine/platform/Cipher.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

std::string MD5Utils::GetMD5(const std::string& str, MD5Type type)
{
    return type == MD5Type::FromFile ? GetMD5FromFile(str) : GetMD5FromContent(str);
}

bool MD5Utils::IsModifyFile(const std::string& str, std::string_view md5Str, MD5Type type)
{
    // Only the given digest needs lowering. It is read as unsigned char because tolower is
    // undefined for negative values.
    const auto same = [](char digit, unsigned char given) { return digit == std::tolower(given); };
    // A missing file has an empty digest, so it counts as modified against a real one.
    return !std::ranges::equal(GetMD5(str, type), md5Str, same);
}

std::string MD5Utils::GetMD5FromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Info("文件不存在：{}", path);
        return {};
    }
    return GetMD5FromStream(file);
}

std::string MD5Utils::GetMD5FromContent(std::string_view content)
{
    // This holds for texts only: an empty file goes through the stream and gets the digest of zero
    // bytes.
    if (content.empty()) {
        Log::Info("文件内容为空");
        return {};
    }
    return GetMD5FormByte(content);
}

std::string MD5Utils::GetMD5FromStream(std::istream& stream)
{
    return GetMD5FormByte(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string MD5Utils::GetMD5FormByte(std::string_view bytes)
{
    return Cipher::Md5(bytes);
}
