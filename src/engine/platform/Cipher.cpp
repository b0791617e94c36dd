/*
 * Enciphers, encodes and hashes byte strings with OpenSSL. Both directions of AES share one
 * routine, which reports unusable input as an empty result and a bad key or a missing algorithm as
 * an exception. The Base64 functions size their buffers beforehand, because OpenSSL writes through
 * bare pointers, and then cut them to the real length.
 */
#include "engine/platform/Cipher.h"

#include <fmt/format.h>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace {

constexpr size_t aesBlockSize = 16;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> RunAes(std::string_view input, std::string_view key, bool encrypt)
{
    // OpenSSL gets the key as a bare pointer and reads 16 bytes from it, whatever the length of
    // the string.
    if (key.size() != aesBlockSize)
        throw std::invalid_argument("the cipher key must be 16 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr, encrypt))
        throw std::runtime_error("AES is not available on this system");

    // Padding adds 1 to 16 bytes, so a plain text of 16 bytes becomes 32.
    std::string output(input.size() + aesBlockSize, '\0');
    int body = 0, tail = 0;
    // The final call writes the padded last block when enciphering. When deciphering it checks and
    // strips the padding, and fails if the input was not made of whole blocks.
    if (!EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Cipher::Encrypt(std::string_view plain, std::string_view key)
{
    return RunAes(plain, key, true).value();
}

std::optional<std::string> Cipher::Decrypt(std::string_view enciphered, std::string_view key)
{
    return RunAes(enciphered, key, false);
}

std::string Cipher::ToBase64(std::string_view bytes)
{
    // Each 3 bytes begun take 4 letters, and OpenSSL adds a closing zero: 4 bytes need 8 letters
    // and 1 more, which the resize drops.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Cipher::FromBase64(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed,
                  [](char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; });
    const size_t digits = std::min(
        packed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"), packed.size());
    // Whatever follows the last digit must be one or two '=' or nothing, so "AB=C" is refused.
    const size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != std::string::npos)
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Room(bytes), Bytes(packed), static_cast<int>(packed.size()));
    // OpenSSL decodes padding as zero bytes and counts them: "TQ==" fills 3 bytes, of which 1 is
    // real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Cipher::Md5(std::string_view bytes)
{
    unsigned char digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available on this system");
    // Two digits for each byte keep the leading zeros, so 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
