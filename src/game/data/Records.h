#pragma once

// Every record, for the few places that need them all.
#include "game/data/ActivityData.h"
#include "game/data/ArenaData.h"
#include "game/data/CardData.h"
#include "game/data/ClueData.h"
#include "game/data/DailyMissionData.h"
#include "game/data/GuideData.h"
#include "game/data/LastFormationSave.h"
#include "game/data/MainMissionData.h"
#include "game/data/MealData.h"
#include "game/data/MilitaryData.h"
#include "game/data/PlayerData.h"
#include "game/data/PlotData.h"
#include "game/data/SigninData.h"
#include "game/data/WarData.h"
