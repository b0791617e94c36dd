#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Whether a text is a file's path or the content itself.
enum class MD5Type { FromFile, FromContent };

// Digests of 32 lower-case hexadecimal digits. A missing file or an empty content is logged and has the empty digest.
struct MD5Utils {
    static std::string GetMD5(const std::string& str, MD5Type type);
    // Letter case does not count.
    static bool IsModifyFile(const std::string& str, std::string_view md5Str, MD5Type type);

    static std::string GetMD5FromFile(const std::string& path);
    static std::string GetMD5FromContent(std::string_view content);
    static std::string GetMD5FromStream(std::istream& stream);
    static std::string GetMD5FormByte(std::string_view bytes);
};
