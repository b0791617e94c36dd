#pragma once

#include <string>

class Driver;

// Carries out one line of warren-drive's command language, and answers with one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);
