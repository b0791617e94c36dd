#!/usr/bin/env python3
"""Writes the soldier table and the upgrade conditions from the curves below. Run it after changing them."""

from pathlib import Path

TABLES = Path(__file__).resolve().parent.parent / "tables/Config/Soldier"

LEVELS_PER_EPOCH = 50
# A first spearman. Each level multiplies both by GROWTH, and an epoch's recruits are a little better than the veterans
# of the one before.
ATTACK, HEALTH, GROWTH, EPOCH_FACTOR = 10, 100, 1.03, 4.6
# By epoch: the iron for the first level, and what each further level adds.
IRON = {1: (1, 1.5), 2: (16, 1.6), 3: (24, 2), 4: (36, 2.6)}
# By military type: the population of one soldier, and what the type may field in each epoch.
WEIGHT = {1: 1, 2: 1, 3: 2, 4: 4}
LIMIT = {1: {1: 12, 2: 18, 3: 24, 4: 32}, 2: {1: 10, 2: 14, 3: 20, 4: 26}, 3: {2: 12, 3: 20, 4: 28}, 4: {2: 8, 3: 16, 4: 24}}
# Kind, the kind that it follows, and its attack and health beside a spearman's of its epoch. The letter is the epoch
# and the first digit the military type.
KINDS = [
    ("A1", "", 1, 1), ("A2", "", 1.1, .55),
    ("B1", "A1", 1, 1.1), ("B2", "A2", 1.1, .55), ("B3", "", 1.6, 1.7), ("B4", "", 3.2, 1.4),
    ("C11", "B1", .9, 1.25), ("C12", "B1", 1.5, .95), ("C21", "B2", 1.2, .6), ("C22", "B2", 1.4, .5),
    ("C31", "B3", 1.6, 1.7), ("C32", "B3", 1.5, 1.2), ("C41", "B4", 3.2, 1.4), ("C42", "B4", 2.8, 1.5),
    ("D11", "C11", .9, 1.25), ("D12", "C12", 1.5, .95), ("D21", "C21", 1.2, .6), ("D22", "C22", 1.4, .5),
    ("D31", "C31", 1.5, 2), ("D32", "C32", 1.5, 1.2), ("D41", "C41", 3, 2.6), ("D42", "C42", 2.2, 1.2),
]
# The wild kinds that only opponents field, with their attack and health beside a first spearman's. Their level
# is that of the enemy group, on the whole scale of levels, so they all count as of the first epoch; they come after
# its player rows, which the lookups by military type must find first, and before the later epochs, since the last row
# gives the number of epochs. Every wild kind counts as infantry, the shooters too.
WILD_MELEE = [
    ("Z0", 0, 2.5), ("Z1", 3, 12), ("Z1_1", 1.1, 1), ("Z1_3", .9, 1), ("Z1_4", 1.5, 1.6),
    ("Z2", 4, 16), ("Z2_1", 1, 1.3), ("Z2_3", .8, .8), ("Z3", 2.5, 4), ("Z3_1", 1.2, .9),
]
WILD_SHOOTERS = [("Z1_2", 1, .5), ("Z2_2", 1.1, .45), ("Z3_2", 1.4, .6)]
# The world boss, which stands with the wild kinds. Its real health and attack come from its steps in Config/WorldBoss,
# so these only carry it until it is first hit.
BOSSES = [("WorldBoss1", 3, 30)]
# At every tenth level a type waits until its partner is no more than LAG levels behind.
PARTNER, LAG = {1: 2, 2: 1, 3: 1, 4: 2}, 5


def write(name, header, remark, rows):
    lines = [header, remark] + [",".join(f"{cell:g}" if isinstance(cell, float) else str(cell) for cell in row) for row in rows]
    (TABLES / name).write_text("\n".join(lines) + "\n")


def soldier(kind, follows, attack, health):
    epoch, military_type = "ABCD".index(kind[0]) + 1, int(kind[1])
    scale = EPOCH_FACTOR ** (epoch - 1)
    return (kind, epoch, f"Soldier.{kind}", follows, LEVELS_PER_EPOCH * epoch,
            round(ATTACK * attack * scale), GROWTH, .8, round(HEALTH * health * scale), GROWTH, 0,
            *IRON[epoch], WEIGHT[military_type], military_type, LIMIT[military_type][epoch], "Player")


def wild(kind, attack, health):
    return (kind, 1, f"Soldier.{kind}", "", 4 * LEVELS_PER_EPOCH, round(ATTACK * attack), GROWTH, .8,
            round(HEALTH * health), GROWTH, 0, *IRON[1], WEIGHT[1], 1, 0, "Enemy")


def rows():
    players = [soldier(*kind) for kind in KINDS]
    first_epoch = sum(1 for row in players if row[1] == 1)
    others = [wild(*kind) for kind in WILD_MELEE + WILD_SHOOTERS + BOSSES]
    return players[:first_epoch] + others + players[first_epoch:]


write("soldier.csv",
      "id,epoch,name,preSoldier,maxLevel,attack_base,attack_coe1,attack_coe2,hp_base,hp_coe1,hp_coe2,"
      "upgrade_base,upgrade_coe,repPopulation,type,populationLimit,belongType",
      "written by content/scripts/soldiers.py", rows())
write("soldierUpgradeCondition.csv", "level,target1,level1,target2,level2,target3,level3,target4,level4",
      "written by content/scripts/soldiers.py; a target level is one more than the level needed",
      [(level, *(cell for partner in PARTNER.values() for cell in (partner, level - LAG + 1)))
       for level in range(10, 4 * LEVELS_PER_EPOCH + 1, 10)])
