// The second half of baking: reads the baked content with the game's own classes, and reports every mistake with its
// file and line. Its argument is the folder of the game's sources, in which it checks the names that code asks for.

#include "engine/Engine.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/core/Scripts.h"
#include "game/core/WordTable.h"
#include "game/data/ConfigManager.h"
#include "game/data/CsvTable.h"
#include "game/warmap/CampaignCheck.h"

#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// A mistake in a part of the kit is found once for each template that uses it.
using Mistakes = std::set<std::string>;

template <class Code>
void Collect(Mistakes& mistakes, Code code)
{
    try {
        code();
    } catch (const std::exception& error) {
        mistakes.insert(error.what());
    }
}

void CheckGlyphs(Mistakes& mistakes)
{
    for (const auto& [id, row] : WordTable::Shipped().Rows())
        for (const LocalizationConfig& config : row.languages)
            for (const char32_t code : DecodeUtf8(config.word))
                if (!Font::Covers(code))
                    mistakes.insert(fmt::format("{}: {}: no font has U+{:04X}", row.place, id, uint32_t(code)));
}

// The English game reads as English: a word left in Chinese there is a missing translation.
void CheckEnglish(Mistakes& mistakes)
{
    for (const auto& [id, row] : WordTable::Shipped().Rows())
        if (const LocalizationConfig* english = WordTable::Shipped().Find(id, Language::EN);
            english && HasCjk(english->word))
            mistakes.insert(fmt::format("{}: {}: the English text \"{}\" is Chinese", row.place, id, english->word));
}

// What a word shows, without its line breaks and tags, whose values may be placeholders.
std::string ShownPart(std::string_view word)
{
    std::string shown = ReplaceAll(std::string(word), "\\n", "\n");
    for (size_t open = 0; (open = shown.find('<', open)) != shown.npos;) {
        const size_t close = shown.find('>', open);
        if (close == shown.npos)
            break;
        shown.erase(open, close + 1 - open);
    }
    return shown;
}

// A Chinese game shows no Latin word but those that Chinese writes too.
void CheckLatin(Mistakes& mistakes)
{
    for (const auto& [id, row] : WordTable::Shipped().Rows())
        for (const Language language : {Language::ZH_CN, Language::ZH_HK})
            if (const LocalizationConfig* text = WordTable::Shipped().Find(id, language))
                if (const auto latin = LatinWord(ShownPart(text->word)))
                    mistakes.insert(fmt::format("{}: {}: the {} text \"{}\" holds the Latin word \"{}\"", row.place, id,
                                                NameOf(language), text->word, *latin));
}

// Each Chinese text is in its own script: the traditional game shows no simplified character, and the reverse.
void CheckScripts(Mistakes& mistakes)
{
    constexpr struct {
        Language language;
        std::u32string_view foreign;
        const char* name;
    } scripts[] = {{Language::ZH_HK, simplifiedOnly, "simplified"}, {Language::ZH_CN, traditionalOnly, "traditional"}};
    for (const auto& [id, row] : WordTable::Shipped().Rows())
        for (const auto& script : scripts)
            if (const LocalizationConfig* text = WordTable::Shipped().Find(id, script.language))
                for (const char32_t code : DecodeUtf8(text->word))
                    if (script.foreign.find(code) != script.foreign.npos) {
                        mistakes.insert(fmt::format("{}: {}: the {} text \"{}\" holds the {} character U+{:04X}",
                                                    row.place, id, NameOf(script.language), text->word, script.name,
                                                    uint32_t(code)));
                        break;
                    }
}

void CheckTemplates(Mistakes& mistakes)
{
    for (const char* folder : {"Kit", "Prefabs", "Scenes", "Effect"})
        for (const std::string& path : Resources::List(folder, ".yaml"))
            if (path != "Kit/Theme")
                Collect(mistakes, [&] { Templates::Prototype(path); });
    for (const std::string& path : Resources::List("Models", ".yaml"))
        Collect(mistakes, [&] { Model::Load(path); });
}

// No frame runs, so the boot scene does not get as far as the player's files.
void CheckConfiguration()
{
    Scenes::LoadNow("Boot");
    ConfigManager::Instance().LoadData(nullptr);
}

// A call whose argument is one whole literal that names a piece of content.
struct NamingCall {
    std::string_view opening, kind;
    bool (*exists)(const std::string& name);
};

bool HasWord(const std::string& id)
{
    return WordTable::Shipped().Find(id, Language::EN) != nullptr;
}

bool HasPicture(const std::string& path)
{
    return bool(Sprite::Find(path));
}

bool HasSound(const std::string& name)
{
    return Resources::Find(name.starts_with("Sound/") ? name : "Sound/" + name, ".wav").has_value();
}

const NamingCall namingCalls[] = {{"Word(\"", "word", HasWord},
                                  {"SetKey(\"", "word", HasWord},
                                  {"ShowActivityPopup(\"", "word", HasWord},
                                  {"SetSprite(\"", "picture", HasPicture},
                                  {"Sprite::Load(\"", "picture", HasPicture},
                                  {"PlaySound(\"", "sound", HasSound},
                                  {"GetSound(\"", "sound", HasSound}};

// The giant tables name words and pictures by column, and nothing reads them before a card is shown.
struct NamedCell {
    std::string_view table;
    size_t column;
    bool isPicture;
};

constexpr NamedCell giantCells[] = {{"Config/Giant/Giant", 1, false}, {"Config/Giant/Giant", 5, false},
                                    {"Config/Giant/Giant", 6, true},  {"Config/Giant/Giant", 8, false},
                                    {"Config/Giant/Group", 1, false}, {"Config/Giant/Effect", 1, false}};

void CheckGiantTables(Mistakes& mistakes)
{
    for (const NamedCell& cell : giantCells)
        for (const CsvRow& line : CsvTable::Load(cell.table, 1))
            Collect(mistakes, [&] {
                const std::string& name = line.Text(cell.column);
                if (cell.isPicture ? !HasPicture("Sprites/Card/" + name) : !HasWord(name))
                    line.Fail(cell.column,
                              fmt::format("there is no {} \"{}\"", cell.isPicture ? "picture" : "word", name));
            });
}

void CheckSource(const fs::path& file, const std::string& shownAs, Mistakes& mistakes)
{
    std::ifstream source(file);
    int number = 1;
    for (std::string line; std::getline(source, line); ++number) {
        for (const NamingCall& call : namingCalls) {
            for (size_t at = 0; (at = line.find(call.opening, at)) != line.npos;) {
                at += call.opening.size();
                const size_t end = line.find('"', at);
                const std::string name = line.substr(at, end - at);
                const bool isWhole = end != line.npos && (line[end + 1] == ',' || line[end + 1] == ')');
                if (isWhole && !call.exists(name))
                    mistakes.insert(fmt::format("{}:{}: there is no {} \"{}\"", shownAs, number, call.kind, name));
            }
        }
    }
}

void CheckSources(const fs::path& folder, Mistakes& mistakes)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".cpp")
            CheckSource(entry.path(), entry.path().lexically_relative(folder.parent_path()), mistakes);
}

} // namespace

int main(int argc, char** argv)
{
    const Engine engine;
    Mistakes mistakes;
    Collect(mistakes, [&] { CheckGlyphs(mistakes); });
    Collect(mistakes, [&] { CheckEnglish(mistakes); });
    Collect(mistakes, [&] { CheckScripts(mistakes); });
    Collect(mistakes, [&] { CheckLatin(mistakes); });
    CheckTemplates(mistakes);
    Collect(mistakes, CheckConfiguration);
    Collect(mistakes, [] { CheckCampaign(ShippedCampaign()); });
    Collect(mistakes, [&] { CheckGiantTables(mistakes); });
    if (argc > 1)
        Collect(mistakes, [&] { CheckSources(argv[1], mistakes); });

    for (const std::string& mistake : mistakes)
        fmt::print(stderr, "{}\n", mistake);
    return mistakes.empty() ? 0 : 1;
}
