#pragma once

// A blank at which a line may end, and which takes no room there.
bool IsBreakingSpace(char32_t code);
// Latin breaks after spaces and hyphens, Chinese between any two characters; but no line starts with closing
// punctuation or ends with opening punctuation.
bool CanBreakBetween(char32_t before, char32_t after);
