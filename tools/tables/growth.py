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

# Heroes: each curve is a multiple of the hero's own value at level 1.
LEVEL_EDGES = [1, 5, 10, 20, 35, 60, 100, 160, 250, 400, 700, 1200]
SMALL_STEPS = 6
LEVEL_UP_WEIGHT = 3  # The step that raises the level gives as much as this many small ones.


def hero_strength(level):
    return 1 + 0.36 * (level - 1) + 0.009 * (level - 1) ** 2


def step_price(level):
    return 1 + 1.4 * (level - 1) + 0.3 * (level - 1) ** 2


# Monsters: the values of an ordinary monster at the start of a stage, before the rules' own factors.
STAGE_EDGES = [1, 5, 10, 20, 35, 50, 75, 100, 150, 200, 300, 450, 700, 1000, 1500, 2000]
FIRST_LONG_STAGE = 20
MONSTER_CONSTANTS = {"m_fAttackRate": 2, "m_fCritRate": 5, "m_fCritHurtRate": 0.5, "m_fBeTargetRate": 1}
MONSTER_CURVES = [  # The base column, the band column and the curve.
    ("m_fMaxHP", "m_fHPRate", lambda stage: 70 + 40 * stage + 5.3 * stage**2),
    ("m_fHurt", "m_fHurtRate", lambda stage: 3 + 1.8 * stage + 0.045 * stage**2 + 0.0002 * stage**3),
    ("m_fCoins", "m_fGoldRate", lambda stage: 12 + 6 * stage + 0.3 * stage**2),
    ("m_fAccuracyRate", "m_fAccuracyRate", lambda stage: 10 + 0.12 * (stage - 1)),
]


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
                gain = slope(hero_strength) * weight / (SMALL_STEPS + LEVEL_UP_WEIGHT)
                yield row("Band", {
                    "m_iID": hero.findtext("m_iID"), "m_iLvType": kind,
                    "m_iLvStart": start, "m_iLvEnd": max(end - 1, 0),
                    "m_fHurtRate": damage * gain, "m_fHPRate": health * gain,
                    "m_fCostCoins": price * slope(step_price) / (SMALL_STEPS + 1), "m_fCostCoinMulti": 1,
                })


def monster_bands():
    for kind in ("Stage", "Wave"):
        for start, end, slope in bands(STAGE_EDGES):
            steps = 5 if start < FIRST_LONG_STAGE else 10
            gains = {column: slope(curve) / steps for _, column, curve in MONSTER_CURVES}
            yield row("Band", {"m_iID": start, "m_iLvType": kind, "m_iMinStageID": start, "m_iMaxStageID": end,
                               **gains, "m_fGoldMulti": 1})


def common_monster():
    """One row serves all: a run keeps the row of its first monster, whichever that was."""
    starts = {column: round(curve(1)) for column, _, curve in MONSTER_CURVES}
    return row("Monster", {"m_iID": 0, "m_strName": "Monster", "m_iLv": 1, **starts, **MONSTER_CONSTANTS})


if __name__ == "__main__":
    write("LvUpHero", "LvUpData", hero_bands())
    write("LvUpMonster", "LvUpData", monster_bands())
    write("Monster_0", "MonsterMoreData", [common_monster()])
