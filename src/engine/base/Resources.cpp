/*
 * Resolves resource paths against an ordered list of folders and reads from the first folder that
 * has the file. The list is a service, so it needs a running game and is forgotten when that ends.
 * The readers all go through Find, whereas List merges what every folder holds.
 */
#include "engine/base/Resources.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"

#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct SearchPath {
    // Searched from the first; the baked folder is the last.
    std::vector<fs::path> folders{Resources::DefaultFolder()};
};

bool Accept(std::string_view path)
{
    // Joining a folder with an absolute path would drop the folder, and a NUL would cut the name
    // short in the system call. The test for ".." looks at the bare text, so a name like "a..b" is
    // refused too.
    if (!path.starts_with('/') && !Contains(path, "..") && path.find('\0') == std::string_view::npos)
        return true;
    Log::Error("refused the resource path \"{}\": it must stay inside the resource folder", path);
    return false;
}

} // namespace

fs::path Resources::DefaultFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path() / "resources";
}

void Resources::SetFolder(const fs::path& folder)
{
    // Overrides are only ever put in front, so the last folder is the baked one whichever of the
    // two calls comes first.
    Service<SearchPath>().folders.back() = folder;
}

void Resources::AddOverrides(const fs::path& contentFolder)
{
    auto& folders = Service<SearchPath>().folders;
    // The folder added latest is searched first, and its tables before its templates.
    folders.insert(folders.begin(), {contentFolder / "tables", contentFolder / "templates"});
}

std::optional<fs::path> Resources::Find(std::string_view path, std::string_view ending)
{
    if (!Accept(path))
        return std::nullopt;
    for (const fs::path& folder : Service<SearchPath>().folders) {
        // The ending is appended, not swapped in, so "a.b" with ".png" gives "a.b.png".
        fs::path file = folder / std::string(path).append(ending);
        // With an error code, a folder that does not exist counts as not having the file instead
        // of throwing.
        if (std::error_code error; fs::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path, std::string_view ending)
{
    const auto file = Find(path, ending);
    if (!file)
        return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets the fail state of `bytes` only, and so gives an empty string, not a
    // missing resource.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::optional<std::string> Resources::ReadText(std::string_view path)
{
    // Checked ahead of the loop so that a refused path is logged once and not for each ending.
    if (Accept(path))
        for (const char* ending : {".txt", ".csv", ".tsv"})
            if (auto text = Read(path, ending))
                return text;
    return std::nullopt;
}

std::optional<Value> Resources::ReadData(std::string_view path)
{
    const auto text = Read(path, ".yaml");
    if (!text)
        return std::nullopt;
    return Value::ParseYaml(*text, fmt::format("{}.yaml", path));
}

Value Resources::RequireData(std::string_view path)
{
    auto value = ReadData(path);
    if (!value)
        throw DataError(fmt::format("{}.yaml: there is no such resource", path));
    return std::move(*value);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view ending)
{
    // The set sorts the paths and keeps one of those that several folders share.
    std::set<std::string> paths;
    if (Accept(folder)) {
        for (const fs::path& root : Service<SearchPath>().folders) {
            std::error_code missing;
            for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing))
                if (entry.is_regular_file() && entry.path().extension() == ending)
                    paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}
