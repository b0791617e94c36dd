/*
 * Lists the languages, each with a number and its own name.
 */
#pragma once

#include "engine/base/Enumeration.h"

ENUMERATION(Language, (ZH_CN, 0, "简体中文"), (ZH_HK, 1, "繁體中文"), (EN, 2, "English"));
