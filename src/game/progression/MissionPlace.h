#pragma once

// The screen on which a mission is done, and to which its go-to button leads.
enum class MissionPlace { None, Develop, Research, Revolution, War, Military };

// Whether the player has unlocked enough industries to be sent there.
bool CanGoTo(MissionPlace place);
void GoTo(MissionPlace place);
