#pragma once

#include <string_view>

struct Model;
struct Value;

// Adds a clip of a model file to the model, or lays it over the inherited clip of its name. Throws DataError.
void ReadClip(Model& model, const Value& description);

// The index of the bone of this name. Throws DataError, at `place`, when there is none.
int RequireBone(const Model& model, std::string_view name, const Value& place);
