#pragma once

#include <optional>
#include <string>
#include <string_view>

// The encodings of the save files. Bytes travel in strings.
class Cipher {
public:
    // AES-128 in ECB mode with PKCS#7 padding. A key that is not 16 bytes throws std::invalid_argument.
    static std::string Encrypt(std::string_view plain, std::string_view key);
    // None when the length or the padding is wrong.
    static std::optional<std::string> Decrypt(std::string_view enciphered, std::string_view key);

    // The standard alphabet, padded, on one line.
    static std::string ToBase64(std::string_view bytes);
    // Blanks and line breaks are skipped; anything else out of place gives none.
    static std::optional<std::string> FromBase64(std::string_view text);

    // 32 lower-case hexadecimal digits.
    static std::string Md5(std::string_view bytes);
};
