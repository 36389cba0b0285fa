#!/usr/bin/env python3
"""Writes the three growth tables (LvUpHero, LvUpMonster, Monster_0) from the curves below.

The game only adds: each level step and each wave adds its band's amounts. So a curve is cut into
bands, and each band adds just enough per step to meet the curve at its end. The last band has no
end and goes on in a straight line. Both multipliers stay at 1, because they compound in floats.
A hero's starting values come from Hero_0.xml, which is written by hand.
"""
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CONFIGS = Path(__file__).resolve().parents[2] / "content/Tarn/Configs"

# Heroes: each curve is a multiple of the hero's own value at level 1. Growth doubles every so many levels, which keeps
# levels low: the time that a fallen hero waits grows by half a second with each.
LEVEL_EDGES = [1, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 115, 130, 145, 160, 180, 200, 225, 250, 300, 350, 400]
SMALL_STEPS = 6
LEVEL_UP_WEIGHT = 3  # The step that raises the level gives as much as this many small ones.


def hero_damage(level):
    gained = level - 1
    return 1 + 0.36 * gained + 0.009 * gained**2 * 2 ** (gained / 42)


def hero_health(level):
    """It falls behind damage, and so do the monsters' blows. The Soul Pagoda adds those whole to a hero's own."""
    return hero_damage(level) * (0.3 + 0.7 * 2 ** ((1 - level) / 30))


def step_price(level):
    gained = level - 1
    return 1 + 5 * gained + 0.3 * gained**2 * 2 ** (gained / 28)


# Monsters: an ordinary one at the start of a stage, before the rules' own factors. Those are steep (three times the
# health from stage 101, and a boss of 180 times and more at every fiftieth), so the table eases off where they rise.
MONSTER_COLUMNS = [("m_fMaxHP", "m_fHPRate"), ("m_fHurt", "m_fHurtRate"), ("m_fCoins", "m_fGoldRate"),
                   ("m_fAccuracyRate", "m_fAccuracyRate")]  # Their names in the base row and in a band.
MONSTERS = {
    # stage: health, damage, gold, accuracy
    1: (130, 5, 30, 10),
    5: (600, 12, 140, 10),
    10: (2_150, 25, 300, 11.2),
    20: (6_300, 54, 700, 12.4),
    30: (20_000, 165, 1_100, 13.6),
    40: (32_000, 300, 1_500, 14.8),
    50: (44_000, 460, 1_900, 16),
    75: (82_000, 1_600, 3_100, 18.4),
    90: (97_000, 2_100, 3_900, 20.8),
    100: (124_000, 2_500, 4_500, 22),
    110: (140_000, 2_900, 8_000, 23.2),
    150: (228_000, 5_300, 16_000, 28),
    200: (530_000, 15_000, 26_000, 34),
    250: (1_350_000, 38_000, 38_000, 40),
    300: (3_100_000, 85_000, 52_000, 46),
    400: (9_000_000, 260_000, 90_000, 58),
    500: (26_000_000, 720_000, 150_000, 70),
    700: (100_000_000, 2_200_000, 330_000, 94),
    1000: (350_000_000, 6_000_000, 800_000, 130),
    1500: (1_200_000_000, 15_000_000, 2_400_000, 190),
    2000: (2_600_000_000, 28_000_000, 5_000_000, 250),
}
MONSTER_CONSTANTS = {"m_fAttackRate": 2, "m_fCritRate": 5, "m_fCritHurtRate": 0.5, "m_fBeTargetRate": 1}
FIRST_LONG_STAGE = 20


def row(name, cells):
    def text(value):
        return f"{float(f'{value:.4g}'):.10g}" if isinstance(value, float) else value

    return f"  <{name}>" + "".join(f"<{key}>{text(value)}</{key}>" for key, value in cells.items()) + f"</{name}>\n"


def write(name, root, rows):
    (CONFIGS / f"{name}.xml").write_text(f"<{root}>\n{''.join(rows)}</{root}>\n", encoding="utf-8")


def bands(edges):
    """Each band's start, the end to write (0 for none), and the slope of a curve across it."""
    for start, end in zip(edges, edges[1:]):
        yield start, 0 if end == edges[-1] else end, lambda curve: (curve(end) - curve(start)) / (end - start)


def hero_bands():
    for hero in ElementTree.parse(CONFIGS / "Hero/Hero_0.xml").getroot():
        damage, health, price = (float(hero.findtext(key)) for key in ("m_fHurt", "m_fMaxHP", "m_fLvUpCost"))
        for kind, weight in (("Low", 1), ("High", LEVEL_UP_WEIGHT)):
            for start, end, slope in bands(LEVEL_EDGES):
                share = weight / (SMALL_STEPS + LEVEL_UP_WEIGHT)
                yield row("Band", {
                    "m_iID": hero.findtext("m_iID"), "m_iLvType": kind,
                    "m_iLvStart": start, "m_iLvEnd": max(end - 1, 0),
                    "m_fHurtRate": damage * slope(hero_damage) * share, "m_fHPRate": health * slope(hero_health) * share,
                    "m_fCostCoins": price * slope(step_price) / (SMALL_STEPS + 1), "m_fCostCoinMulti": 1,
                })


def monster_bands():
    for kind in ("Stage", "Wave"):
        for start, end, slope in bands(list(MONSTERS)):
            steps = 5 if start < FIRST_LONG_STAGE else 10
            gains = {column: slope(lambda stage: MONSTERS[stage][index]) / steps
                     for index, (_, column) in enumerate(MONSTER_COLUMNS)}
            yield row("Band", {"m_iID": start, "m_iLvType": kind, "m_iMinStageID": start, "m_iMaxStageID": end,
                               **gains, "m_fGoldMulti": 1})


def common_monster():
    """One row serves all: a run keeps the row of its first monster, whichever that was."""
    starts = {column: value for (column, _), value in zip(MONSTER_COLUMNS, MONSTERS[1])}
    return row("Monster", {"m_iID": 0, "m_strName": "Monster", "m_iLv": 1, **starts, **MONSTER_CONSTANTS})


if __name__ == "__main__":
    write("LvUpHero", "LvUpData", hero_bands())
    write("LvUpMonster", "LvUpData", monster_bands())
    write("Monster_0", "MonsterMoreData", [common_monster()])
