#pragma once

#include <filesystem>
#include <map>
#include <string>

// What one source was last baked from, and into.
struct LedgerEntry {
    std::map<std::string, std::string> inputs;   // name -> fingerprint; empty after a failure
    std::map<std::string, std::string> products; // path -> metrics
};

// The entries by source. It is kept in the resource folder and holds no times or absolute paths, so the folder can
// move.
using Ledger = std::map<std::string, LedgerEntry>;

Ledger ReadLedger(const std::filesystem::path& file);
std::string LedgerText(const Ledger& ledger);
