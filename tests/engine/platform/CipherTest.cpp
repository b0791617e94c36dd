/*
 * Checks encryption against one known result, and that wrong keys, cut data and malformed Base64
 * are refused rather than half decoded.
 */
#include "engine/platform/Cipher.h"

TEST(Cipher, MatchesTheOpensslCommand)
{
    const std::string key = "0123456789abcdef", plain = R"({"name":"兔子兔子"})";
    const std::string stored = "GY94x5wwqUFA/uVHYRcdRtaESD9CQGVJC3tZZIXHBMo=";
    EXPECT_EQ(Cipher::ToBase64(Cipher::Encrypt(plain, key)), stored);
    // A line end after the text is ignored.
    const std::string bytes = Cipher::FromBase64(stored + "\r\n").value();
    EXPECT_EQ(Cipher::Decrypt(bytes, key), plain);
    EXPECT_FALSE(Cipher::Decrypt(bytes, "another key 1234"));
    EXPECT_FALSE(Cipher::Decrypt(bytes.substr(1), key));
    EXPECT_FALSE(Cipher::Decrypt("", key));
    EXPECT_THROW(Cipher::Encrypt(plain, "short"), std::invalid_argument);
    EXPECT_EQ(Cipher::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Cipher, Base64KeepsEveryLengthAndRefusesDamage)
{
    // Lengths 0 to 4 cover endings with no, one and two padding signs.
    for (size_t length = 0; length < 5; ++length)
        EXPECT_EQ(Cipher::FromBase64(Cipher::ToBase64(std::string(length, '\0'))), std::string(length, '\0'));
    // Cut short, overpadded, padded too early, a foreign character, and text after the padding.
    for (const char* bad : {"QUJ", "Q===", "QU=D", "QU*D", "QQ==QUJD"})
        EXPECT_FALSE(Cipher::FromBase64(bad)) << bad;
}
