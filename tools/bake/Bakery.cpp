#include "bake/Bakery.h"

#include "bake/Files.h"
#include "bake/Ledger.h"
#include "bake/Recipe.h"
#include "bake/art/Library.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* ledgerName = ".ledger";

struct Source {
    const Recipe* recipe;
    std::string path;
    std::string resource;
};

// One run of the tool.
class Bakery {
public:
    explicit Bakery(const BakeOptions& options)
        : options(options), library(options.content), before(ReadLedger(options.resources / ledgerName))
    {
    }

    BakeReport Run()
    {
        const std::vector<Source> due = FindDueSources();
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers;
        while (workers.size() < std::min<size_t>(std::max(options.threads, 1u), due.size()))
            workers.emplace_back([&] {
                for (size_t i = next++; i < due.size(); i = next++)
                    BakeSource(due[i]);
            });
        workers.clear();

        RemoveStaleProducts(ClaimProducts());
        WriteIfChanged("pictures.tsv", PictureIndex());
        WriteIfChanged(ledgerName, LedgerText(after));
        std::ranges::sort(report.baked);
        return {report.baked, {errors.begin(), errors.end()}};
    }

private:
    std::vector<Source> FindDueSources()
    {
        std::vector<Source> due;
        for (const Recipe& recipe : recipes)
            for (const std::string& name : ListFiles(options.content / recipe.folder)) {
                if (!recipe.accepts(name))
                    continue;
                const Source source{&recipe, recipe.folder + name, recipe.destination + name};
                const auto known = before.find(source.path);
                const LedgerEntry& entry = after[source.path] = known == before.end() ? LedgerEntry{} : known->second;
                if (IsWanted(source, entry) && !IsCurrent(entry))
                    due.push_back(source);
            }
        return due;
    }

    bool IsWanted(const Source& source, const LedgerEntry& entry) const
    {
        return options.only.empty() || std::ranges::any_of(options.only, [&](const std::string& prefix) {
                   const auto product = entry.products.lower_bound(prefix);
                   return source.resource.starts_with(prefix) ||
                          (product != entry.products.end() && product->first.starts_with(prefix));
               });
    }

    bool IsCurrent(const LedgerEntry& entry)
    {
        return !entry.inputs.empty() && std::ranges::all_of(entry.inputs, [&](auto& input) {
            return FingerprintOf(input.first) == input.second;
        }) && std::ranges::all_of(entry.products, [&](auto& product) {
            return fs::exists(options.resources / product.first);
        });
    }

    std::string FingerprintOf(const std::string& input)
    {
        const std::scoped_lock lock(mutex);
        auto [known, isNew] = fingerprints.try_emplace(input);
        if (isNew)
            known->second = Fingerprint(Describe(input));
        return known->second;
    }

    std::string Describe(const std::string& input) const
    {
        const std::string name = input.substr(input.find(':') + 1);
        if (input.starts_with("file:"))
            return fs::exists(options.content / name) ? "=" + ReadFile(options.content / name) : "";
        if (input.starts_with("part:"))
            return library.FindPart(name) ? library.FindPart(name)->definition->Outline() : "";
        if (input.starts_with("colour:"))
            return library.FindColour(name).value_or("");
        std::string code;
        if (!options.code.empty())
            for (const std::string& file : ListFiles(options.code / name))
                code += ReadFile(options.code / name / file);
        return code;
    }

    void BakeSource(const Source& source)
    {
        LedgerEntry& entry = after.at(source.path);
        entry.inputs.clear();
        try {
            // Taken first, so that a file saved during its bake is baked again next time.
            LedgerEntry fresh{{{"file:" + source.path, FingerprintOf("file:" + source.path)}}};
            Job job{options.content, library, source.path, source.resource};
            source.recipe->bake(job);
            for (const std::string& folder : source.recipe->code)
                job.inputs.insert("code:" + folder);
            for (const std::string& input : job.inputs)
                fresh.inputs[input] = FingerprintOf(input);
            for (const Product& product : job.products)
                if (!fresh.products.emplace(product.path, product.metrics).second)
                    throw std::runtime_error("makes " + product.path + " twice");
            for (const Product& product : job.products)
                WriteFile(options.resources / product.path, product.bytes);
            entry = std::move(fresh);
            const std::scoped_lock lock(mutex);
            report.baked.push_back(source.path);
        } catch (const std::exception& error) {
            const bool located = std::string_view(error.what()).starts_with(options.content.string());
            const std::scoped_lock lock(mutex);
            errors.insert(located ? error.what() : Locate(source.path, error.what()));
        }
    }

    std::string Locate(const std::string& source, const std::string& what) const
    {
        return ContentError(options.content / source, 1, what).what();
    }

    // The source of every product. Two sources of one product are both baked again once that is mended.
    std::map<std::string, std::string> ClaimProducts()
    {
        std::map<std::string, std::string> makers;
        for (auto& [source, entry] : after)
            for (const auto& [path, metrics] : entry.products)
                if (const auto [first, isNew] = makers.emplace(path, source); !isNew) {
                    errors.insert(Locate(source, path + " is also made by " + first->second));
                    entry.inputs.clear();
                    after.at(first->second).inputs.clear();
                }
        return makers;
    }

    void RemoveStaleProducts(const std::map<std::string, std::string>& makers) const
    {
        for (const auto& [source, entry] : before)
            for (const auto& [path, metrics] : entry.products) {
                if (makers.contains(path))
                    continue;
                // Folders go too, as far as they are empty.
                std::error_code occupied;
                for (fs::path stale = path; !stale.empty() && !occupied; stale = stale.parent_path())
                    fs::remove(options.resources / stale, occupied);
            }
    }

    std::string PictureIndex() const
    {
        std::string index;
        for (const auto& [source, entry] : after)
            for (const auto& [path, metrics] : entry.products)
                if (!metrics.empty())
                    index += path.substr(0, path.rfind('.')) + '\t' + metrics + '\n';
        return index;
    }

    void WriteIfChanged(const std::string& name, const std::string& text) const
    {
        const fs::path file = options.resources / name;
        if (!fs::exists(file) || ReadFile(file) != text)
            WriteFile(file, text);
    }

    const BakeOptions& options;
    const std::vector<Recipe> recipes = AllRecipes();
    const Library library;
    const Ledger before;
    Ledger after; // each worker writes only the entry of its own source

    std::mutex mutex; // guards what follows
    std::map<std::string, std::string> fingerprints;
    std::set<std::string> errors; // a faulty part is reported once, however many pictures use it
    BakeReport report;
};

} // namespace

BakeReport Bake(const BakeOptions& options)
{
    try {
        return Bakery(options).Run();
    } catch (const std::exception& error) {
        return {{}, {error.what()}};
    }
}
