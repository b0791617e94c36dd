#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

TempFolder::TempFolder()
    : TempFolder(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path())
{
}

TempFolder::TempFolder(const std::filesystem::path& parent)
{
    std::string pattern = parent / "warren-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TempFolder::Write(const fs::path& relative, std::string_view bytes) const
{
    fs::create_directories((path / relative).parent_path());
    std::ofstream(path / relative, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const fs::path& relative) const
{
    std::ostringstream bytes;
    bytes << std::ifstream(path / relative, std::ios::binary).rdbuf();
    return bytes.str();
}
