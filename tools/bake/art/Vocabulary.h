#pragma once

#include <string_view>

// The names that mean something in an art file without being defined there.

bool IsSvgElement(std::string_view name);
bool IsSvgAttribute(std::string_view name);
bool IsColourAttribute(std::string_view name);

// <let>, <repeat>, <slot> and the like.
bool IsDirective(std::string_view name);

// An attribute that moves, scales or turns a group or a part.
bool IsPlacement(std::string_view name);

// An attribute that decides whether an element is drawn, or at what loop time.
bool IsControl(std::string_view name);

// An SVG attribute that can be set on a part from outside.
bool IsPartStyle(std::string_view name);
