#include "support/Certificate.h"

#include <cstdlib>
#include <fmt/core.h>

bool MakeCertificate(const std::filesystem::path& folder, Certificate& made)
{
    made = {folder / "certificate.pem", folder / "key.pem"};
    const std::string command = fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext "
                                            "subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                                            made.certificate.string(), made.key.string());
    return std::system(command.c_str()) == 0;
}
