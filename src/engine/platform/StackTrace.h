#pragma once

#include <string>

// The calls that led here, innermost first and one a line. A function that the program does not export shows as a
// file and an offset, which addr2line can name.
std::string CaptureStackTrace();
