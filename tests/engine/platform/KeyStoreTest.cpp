/*
 * Writes numbers and texts in one ServiceScope, then opens a second one on the same data folder to
 * show that they were kept. SetDataFolder comes first in both, since it decides where the store
 * lives.
 */
#include "engine/platform/KeyStore.h"

#include "engine/base/Service.h"
#include "engine/platform/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

TEST(KeyStore, KeepsANumberAndATextByKeyAcrossRunsUntilAllAreDeleted)
{
    const TempFolder data;
    {
        const ServiceScope run;
        Files::SetDataFolder(data.Path() / "new");
        KeyStore::SetInt("row", 3);
        KeyStore::SetString("row", "three");
        // Commas, quotes and line breaks must come back unchanged.
        KeyStore::SetString("mapStr", "1,2\r\n\"3\"");
        // Replaces the 3 but leaves the text under the same key alone.
        KeyStore::SetInt("row", 4);
    }
    const ServiceScope run;
    Files::SetDataFolder(data.Path() / "new");
    EXPECT_EQ(KeyStore::GetInt("row"), 4);
    EXPECT_EQ(KeyStore::GetString("row"), "three");
    EXPECT_EQ(KeyStore::GetString("mapStr"), "1,2\r\n\"3\"");
    EXPECT_FALSE(KeyStore::HasKey("column"));
    EXPECT_EQ(KeyStore::GetInt("column", 6), 6);

    KeyStore::DeleteAll();
    EXPECT_FALSE(KeyStore::HasKey("row"));
    EXPECT_EQ(KeyStore::GetString("mapStr", "none"), "none");
    // Deleting an already empty store is allowed.
    EXPECT_NO_THROW(KeyStore::DeleteAll());
}
