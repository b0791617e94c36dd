#!/usr/bin/env python3
"""Writes the long tables of tables/Config/Economy from the curves below. docs/economy.md explains them.

Run it after changing a curve, see what warren-pace makes of the result, and commit both script and tables.
"""

import csv
import itertools
import math
from pathlib import Path

TABLES = Path(__file__).resolve().parent.parent / "tables/Config/Economy"

# The tables end where prices reach this power of ten.
LAST_DECADE = 240

# The price of unlocking each industry, and the income of one of its levels.
INDUSTRIES = [
    (10, 1),
    (100, 6),
    (2e3, 50),
    (5e4, 600),
    (2e6, 1e4),
    (2e8, 3e5),
    (5e10, 2e7),
    (2e13, 2e9),
    (1e16, 3e11),
    (5e18, 5e13),
]
# What each level multiplies the price by.
COST_GROWTH = 1.15

# An industry's milestones as (level, kind, factor): one to begin with, then these in every hundred levels.
FIRST_MILESTONE = (10, "intensify", 2)
MILESTONES = [(25, "intensify", 2), (50, "levelUp", 3), (75, "intensify", 2), (100, "getThough", 5)]
# An older industry's pressed milestones are larger by one of these, until it earns what the last does at the same price.
CATCH_UP = [10, 5, 2]
# At this level of every hundred, the population multiplies another industry, each in turn.
POPULATION_GIFT = (60, 2)

# All industries together: these levels, then every hundredth.
ALL_LEVELS, ALL_FACTOR = [10, 25, 50], 2

# Research as (target, kind, value). The opening rows have their own prices, and name only industries open by then.
OPENING_RESEARCH = [
    (50, 1, "product", 3),
    (2e3, 2, "product", 3),
    (2e4, 3, "product", 2),
    (1e5, 0, "levelUpReduce", 0.1),
    (5e5, 4, "product", 2),
    (3e6, 1, "product", 5),
    (2e7, 5, "product", 2),
    (1e8, 2, "product", 5),
    (5e8, 0, "product", 1.5),
    (3e9, 6, "product", 2),
    (2e10, 3, "product", 5),
    (1e11, 4, "product", 3),
    (5e11, 7, "product", 2),
    (3e12, 0, "levelUpReduce", 0.1),
    (2e13, 5, "product", 3),
    (1e14, 8, "product", 2),
    (5e14, 6, "product", 3),
    (3e15, 0, "product", 1.5),
]
# From this power of ten on, rounds of research follow one another at these prices in every decade.
RESEARCH_FROM_DECADE, RESEARCH_PRICES = 16, [1, 2.5, 5]


def research_round(number):
    output = [(industry, "product", 2) for industry in range(1, 11)]
    cheaper = (number % 10 + 1, "levelUpReduce", 0.25) if number % 2 else (0, "levelUpReduce", 0.1)
    return [*output[:4], cheaper, *output[4:7], (100, "revolutionAdditon", 0.02), *output[7:], (0, "product", 1.5)]


def last_level(cost):
    return int((LAST_DECADE - math.log10(cost)) / math.log10(COST_GROWTH))


def shortfall(cost, income):
    """How many times less than the last industry this one would earn at the same price, without catching up."""
    last_cost, last_income = INDUSTRIES[-1]
    lead_in_hundreds = math.log(last_cost / cost, COST_GROWTH) / 100
    return last_income / income / math.prod(factor for _, _, factor in MILESTONES) ** lead_in_hundreds


def milestones(industry):
    cost, income = INDUSTRIES[industry - 1]
    behind = shortfall(cost, income)
    level, kind, factor = FIRST_MILESTONE
    rows = [(level, kind, industry, factor)]
    for hundred in range(last_level(cost) // 100):
        for level, kind, factor in MILESTONES:
            extra = next((step for step in CATCH_UP if step <= behind * 1.4 and kind != "intensify"), 1)
            behind /= extra
            rows.append((hundred * 100 + level, kind, industry, factor * extra))
        if industry == 1:
            level, factor = POPULATION_GIFT
            rows.append((hundred * 100 + level, "intensify", hundred % 9 + 2, factor))
    return sorted(rows)


def all_levels():
    levels = ALL_LEVELS + list(range(100, last_level(INDUSTRIES[-1][0]), 100))
    return [(level, 0, ALL_FACTOR) for level in levels]


def research():
    prices = (price * 10**decade for decade in range(RESEARCH_FROM_DECADE, LAST_DECADE) for price in RESEARCH_PRICES)
    effects = itertools.chain.from_iterable(map(research_round, itertools.count()))
    rows = OPENING_RESEARCH + [(price, *effect) for price, effect in zip(prices, effects)]
    for row_id, (price, *effect) in enumerate(rows, 1):
        thousands = int(math.log10(price) + 1e-9) // 3
        yield row_id, *effect, price / 1000**thousands, thousands


def write(name, header, rows):
    with open(TABLES / f"{name}.csv", "w", newline="") as file:
        file.write(header + "\n# Written by scripts/economy.py.\n")
        cells = ([f"{cell:g}" if isinstance(cell, float) else cell for cell in row] for row in rows)
        csv.writer(file, lineterminator="\n").writerows(cells)


if __name__ == "__main__":
    industries = [(i, cost, COST_GROWTH, income) for i, (cost, income) in enumerate(INDUSTRIES, 1)]
    write("Industries", "id,costBase,costAdd,productBase", industries)
    for i in range(1, len(INDUSTRIES) + 1):
        write(f"Milestones{i}", "proLevel,proAddLable,proAddType,proAddNum", milestones(i))
    write("AllMilestones", "level,targetIndustry,addNum", all_levels())
    write("Research", "id,intensifyObject,intensifyType,intensifyNum,intensifyCost,square", research())
