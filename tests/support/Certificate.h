#pragma once

#include <filesystem>

// A certificate of its own for 127.0.0.1 and its key, made in `folder` as certificate.pem and key.pem. False when
// they cannot be made.
struct Certificate {
    std::filesystem::path certificate, key;
};
bool MakeCertificate(const std::filesystem::path& folder, Certificate& made);
