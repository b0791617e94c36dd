#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::string pattern = fs::temp_directory_path() / "warren-XXXXXX";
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
