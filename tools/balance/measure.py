#!/usr/bin/env python3
"""Measures the game's pace with the automatic player, prints it against the targets and draws stage against time.

It builds the release playtest and takes some minutes. The exit status is 1 if a target is missed.
"""
import argparse
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
from playthrough import HOUR, MINUTE, Playthrough, PlaytestError, play  # noqa: E402
from plot import draw  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
PRESTIGE_STAGE = 101
GOAL_STAGE = 301
GOAL_HOURS = 40
CLEARLY_FURTHER = 20  # stages

HEROES = list(range(101, 111))
# Each hero is in five of these, and they all have the whole roster from the start.
PARTIES = [[HEROES[(first + place) % len(HEROES)] for place in range(5)] for first in range(len(HEROES))]
WHOLE_ROSTER = [{"op": "replace", "path": f"/m_HeroSaveDataList/{index}/m_imHeroData/m_iUnLock", "value": 1}
                for index in range(len(HEROES))]
PARTY_HOURS = 6


def time_to(stage, unit, low, high):
    def check(game):
        seconds = game.seconds_to(stage)
        if seconds is None:
            return "never", False
        return f"{seconds / unit:.1f} {'h' if unit == HOUR else 'min'}", low <= seconds / unit <= high
    return check


def full_party(game):
    stage = game.stage_of_full_party()
    return f"stage {stage}", stage is not None and stage <= 40


def bosses_that_stop(game):
    stages = [stage for stage, _ in game.stops_before(PRESTIGE_STAGE)]
    return ", ".join(map(str, stages)) or "none", len(stages) >= 2


def longest_stop(game):
    seconds = max((seconds for _, seconds in game.stops_before(PRESTIGE_STAGE)), default=0)
    return f"{seconds / MINUTE:.1f} min", seconds <= 15 * MINUTE


def first_runs(game):
    ends = game.run_ends()[:3]
    further = all(later >= min(earlier + CLEARLY_FURTHER, GOAL_STAGE) for earlier, later in zip(ends, ends[1:]))
    return ", ".join(map(str, ends)), len(ends) == 3 and further


def share_spent(currency):
    def check(game):
        spent, held = (game.entries[-1][account][currency] for account in ("spent", "held"))
        return f"{spent / (spent + held):.0%} of {spent + held:,.0f}", spent > held
    return check


TARGETS = [
    ("stage 10", "4 to 12 min", time_to(10, MINUTE, 4, 12)),
    ("five heroes", "by stage 40", full_party),
    ("stage 101", "1.5 to 4 h", time_to(PRESTIGE_STAGE, HOUR, 1.5, 4)),
    ("bosses that stop it before 101", "some", bosses_that_stop),
    ("longest of those stops", "15 min at most", longest_stop),
    ("where the first three runs end", "each clearly further", first_runs),
    ("stage 301", "within 40 h", time_to(GOAL_STAGE, HOUR, 0, GOAL_HOURS)),
    ("gold spent", "most", share_spent("gold")),
    ("diamonds spent", "most", share_spent("diamonds")),
    ("yellow diamonds spent", "most", share_spent("yellow")),
    ("purple diamonds spent", "most", share_spent("purple")),
]


def party_result(party, game: Playthrough):
    arrival = game.first_at(PRESTIGE_STAGE)
    if arrival and {hero["id"] for hero in arrival["party"]} != set(party):
        return "not fielded", False
    return time_to(PRESTIGE_STAGE, HOUR, 0, 4)(game)


def print_table(head, rows):
    """Rows are labels followed by results. Returns whether all results hold."""
    print("| " + " | ".join(head) + " |\n" + "|---" * len(head) + "|")
    for labels, results in rows:
        print("| " + " | ".join([*labels, *(text if holds else f"**{text}: missed**" for text, holds in results)]) + " |")
    print()
    return all(holds for _, results in rows for _, holds in results)


def build_playtest(jobs):
    for arguments in (["--preset", "release"], ["--build", "build/release", "-t", "playtest", "-j", str(jobs)]):
        subprocess.run(["cmake", *arguments], cwd=ROOT, check=True, stdout=sys.stderr)
    return ROOT / "build/release/bin/playtest"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--jobs", type=int, default=4, help="games played at once")
    parser.add_argument("--plot", type=Path, default=ROOT / "docs/pace.svg")
    options = parser.parse_args()
    playtest = build_playtest(options.jobs)

    with ThreadPoolExecutor(options.jobs) as pool:
        games = pool.map(lambda seed: play(playtest, seed, GOAL_HOURS, GOAL_STAGE), options.seeds)
        trials = pool.map(lambda party: play(playtest, options.seeds[0], PARTY_HOURS, PRESTIGE_STAGE, party,
                                             WHOLE_ROSTER), PARTIES)
        games, trials = list(games), list(trials)

    names = [f"seed {seed}" for seed in options.seeds]
    options.plot.write_text(draw(dict(zip(names, games))))
    pace_holds = print_table(["", "target", *names],
                             [((name, target), [check(game) for game in games]) for name, target, check in TARGETS])
    parties_hold = print_table(["party", "stage 101, within 4 h"],
                               [((" ".join(map(str, party)),), [party_result(party, game)])
                                for party, game in zip(PARTIES, trials)])
    return 0 if pace_holds and parties_hold else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (PlaytestError, subprocess.CalledProcessError) as error:
        sys.exit(str(error))
