#pragma once

#include "bake/Bakery.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

// A small content folder and the resource folder baked from it.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() { Write("art/parts/palette.svg", R"(<svg><palette ink="#000000" red="#ff0000"/></svg>)"); }

    void Write(const std::string& path, const std::string& text) { folder.Write("content/" + path, text); }
    std::string Resource(const std::string& path) const { return folder.Read("out/" + path); }
    bool Exists(const std::string& path) const { return std::filesystem::exists(options.resources / path); }

    // The sources that a run bakes; it must have no errors.
    std::vector<std::string> Baked()
    {
        const BakeReport report = Bake(options);
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.baked;
    }

    TempFolder folder;
    BakeOptions options{folder.Path() / "content", folder.Path() / "out", {}, {}, 2};
};
