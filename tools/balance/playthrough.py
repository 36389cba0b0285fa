"""One game of the automatic player, as playtest's `chronicle` command tells it."""
import json
import subprocess
import tempfile
from dataclasses import dataclass

MINUTE = 60
HOUR = 3600


class PlaytestError(Exception):
    pass


@dataclass
class Playthrough:
    """`entries` has one for the beginning of each stage, and one for the end if the time ran out."""
    entries: list

    def first_at(self, stage):
        return next((entry for entry in self.entries if entry["stage"] >= stage), None)

    def seconds_to(self, stage):
        entry = self.first_at(stage)
        return entry["seconds"] if entry else None

    def stage_of_full_party(self):
        return next((entry["stage"] for entry in self.entries if len(entry["party"]) == 5), None)

    def stops_before(self, stage):
        """The stages whose boss got away at least once, each with all the seconds spent on it."""
        way = self.entries[:self.entries.index(self.first_at(stage) or self.entries[-1]) + 1]
        return [(entry["stage"], after["seconds"] - entry["seconds"]) for entry, after in zip(way, way[1:])
                if after["bossEscapes"] > entry["bossEscapes"]]

    def run_ends(self):
        """The stage that each run got to, the unfinished last one included."""
        return list({entry["prestiges"]: entry["stage"] for entry in self.entries}.values())


def play(playtest, seed, hours, goal, party=(), state=None, flags=()):
    """Plays a new game, or one patched with `state`, until it reaches the goal stage or the time is up."""
    with tempfile.TemporaryDirectory() as folder:
        script, patch, log = (f"{folder}/{name}" for name in ("game.play", "state.json", "log"))
        with open(script, "w") as file:
            print("chronicle", round(hours * HOUR), *party, file=file)
        with open(patch, "w") as file:
            json.dump(state, file)
        command = [playtest, "--seed", str(seed), "--data-dir", f"{folder}/data", *flags, script]
        entries = []
        with open(log, "w+") as errors, subprocess.Popen(command + (["--state", patch] if state else []), text=True,
                                                         stdout=subprocess.PIPE, stderr=errors) as game:
            for line in game.stdout:
                entries.append(json.loads(line))
                if entries[-1]["stage"] >= goal:
                    game.kill()
                    return Playthrough(entries)
            if game.wait() != 0:
                errors.seek(0)
                raise PlaytestError(f"seed {seed}, after {entries[-1:]}:\n{''.join(errors.readlines()[-20:])}")
        return Playthrough(entries)
