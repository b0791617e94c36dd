/*
 * Turns the ledger into lines of text and back. The first character marks a line: '=' opens a
 * source, and the '<' inputs and '>' products after it belong to that source until the next '='.
 */
#include "bake/Ledger.h"

#include <fstream>

Ledger ReadLedger(const std::filesystem::path& file)
{
    Ledger ledger;
    LedgerEntry* entry = nullptr;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        // A name needs at least one character between the mark and the tab; other lines are
        // skipped.
        if (tab == std::string::npos || tab < 2)
            continue;
        const std::string name = line.substr(1, tab - 1);
        if (line[0] == '=')
            entry = &ledger[name];
        else if (entry)
            (line[0] == '<' ? entry->inputs : entry->products)[name] = line.substr(tab + 1);
    }
    return ledger;
}

std::string LedgerText(const Ledger& ledger)
{
    std::string text;
    for (const auto& [source, entry] : ledger) {
        // Nothing follows this tab, but it must stay: ReadLedger skips a line without one.
        text += '=' + source + "\t\n";
        for (const auto& [name, fingerprint] : entry.inputs)
            text += '<' + name + '\t' + fingerprint + '\n';
        for (const auto& [path, metrics] : entry.products)
            text += '>' + path + '\t' + metrics + '\n';
    }
    return text;
}
