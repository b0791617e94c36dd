#pragma once

#include "engine/base/Fields.h"
#include "protocol/ArenaConfig.h"
#include "protocol/PlayerNames.h"

// The numbers of the game server, from its content file. Times are in seconds.
struct ServerRules {
    struct Arena {
        void Fields(FieldList& fields);

        int size = 50, robots = 30, startScore = 1000, robotScoreSpread = 300, seasonDays = 7;
        int ticketsPerDay = 5, advertTickets = 3;
        int winScore = 20, winPoints = 10, lossScore = 10, historyDays = 14, rewardDays = 7;
    };
    struct SquadMember {
        void Fields(FieldList& fields) { FIELDS(kind, x, z, attack, health); }

        std::string kind;
        float x = 0, z = 0;
        double attack = 0, health = 0;
    };
    struct RobotTier {
        void Fields(FieldList& fields) { FIELDS(fromLevel, epoch, squad); }

        int fromLevel = 1, epoch = 1;
        std::vector<SquadMember> squad;
    };
    struct Robots {
        void Fields(FieldList& fields) { FIELDS(growth, names, tiers); }

        double growth = 1;
        std::vector<std::string> names;
        // By fromLevel, the lowest first.
        std::vector<RobotTier> tiers;
    };
    struct Boss {
        void Fields(FieldList& fields);

        std::string id = "1", name;
        int openWeekday = 6, challengeDays = 2, rewardHours = 24, ticketsPerDay = 3, advertTickets = 2;
        double largestScore = 1e12;
    };

    // The content files "Server/Rules", the arena's rewards of "Config/Config" and the words of the server's names.
    // Main thread only, since it reads resources. Throws DataError.
    static ServerRules Load();
    void Fields(FieldList& fields) { FIELDS(dayStartHour, arena, robots, boss); }
    // Throws DataError for numbers that cannot work.
    void Check() const;

    // What a season's final rank earns, or 0.
    int RankReward(int rank) const;

    int dayStartHour = 5;
    Arena arena;
    Robots robots;
    Boss boss;
    std::vector<ArenaRankConfig> rankRewards;
    // How the robots and the made names read in each language, which no player's name may.
    PlayerNames::ServerWords words;
};
