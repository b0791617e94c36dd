/*
 * Parses the command line and does one of two jobs: given a sheet file, it draws pictures onto
 * that PNG; otherwise it bakes the content folder. Errors go to stderr and make the exit code 1.
 */
#include "bake/Bakery.h"
#include "bake/Files.h"
#include "bake/art/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <thread>

int main(int argc, char** argv)
{
    // The braces fill the fields by position, so they must follow the order in BakeOptions.
    BakeOptions options{WARREN_CONTENT, WARREN_RESOURCES, WARREN_BAKE_CODE, {}, std::thread::hardware_concurrency()};
    std::string sheetFile;
    SheetOptions sheet;

    CLI::App app("Bakes Warren's content into its resource folder.", "warren-bake");
    app.add_option("--content", options.content, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.resources, "The resource folder");
    app.add_option("-j,--jobs", options.threads, "How many files to bake at once");
    app.add_option("--only", options.only, "Bake only the resources whose paths start like this");
    auto* asSheet = app.add_option("--sheet", sheetFile, "Bake nothing; draw the pictures named on this one PNG");
    app.add_option("--zoom", sheet.zoom, "The sheet's pixels per canvas unit")->check(CLI::Range(.1, 8.));
    app.add_option("--frames", sheet.frames, "Frames of each animation on the sheet")->check(CLI::PositiveNumber);
    // Without --sheet, a prefix is refused as a usage error.
    app.add_option("prefix", sheet.prefixes, "Pictures for the sheet, or parts/FILE for parts")->needs(asSheet);
    // This macro returns from main itself, for --help as well as for a bad argument.
    CLI11_PARSE(app, argc, argv);

    if (!sheetFile.empty()) {
        try {
            WriteFile(sheetFile, EncodePng(DrawContactSheet(options.content, sheet)));
            return 0;
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            return 1;
        }
    }

    // The report can hold both errors and baked files, so a run may print a count and still exit
    // with 1.
    const BakeReport report = Bake(options);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    if (!report.baked.empty())
        fmt::print("Baked {} file{}.\n", report.baked.size(), report.baked.size() == 1 ? "" : "s");
    return report.errors.empty() ? 0 : 1;
}
