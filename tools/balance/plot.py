"""Draws stage against time as SVG: the way to the first prestige, and beside it the whole measurement."""
import math

from playthrough import HOUR

WIDTH, HEIGHT = 960, 380
TOP, BOTTOM = 50, 325
COLOURS = ["#d1495b", "#00798c", "#e09f3e", "#5e548e", "#588157"]


def label(x, y, text, anchor="middle", colour="#333"):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{colour}">{text}</text>'


def chart(title, left, right, curves, hours_per_tick, stages_per_tick):
    """Each curve is a list of (hours, stage)."""
    columns = math.ceil(max(hours for curve in curves for hours, _ in curve) / hours_per_tick)
    highest = max(stage for curve in curves for _, stage in curve)

    def x(hours):
        return left + (right - left) * hours / (columns * hours_per_tick)

    def y(stage):
        return BOTTOM - (BOTTOM - TOP) * stage / highest

    yield label(left, TOP - 20, title, "start")
    yield label((left + right) / 2, BOTTOM + 40, "hours")
    for hours in (column * hours_per_tick for column in range(columns + 1)):
        yield f'<path d="M{x(hours):.0f} {TOP}V{BOTTOM}" stroke="#e3e3e3"/>'
        yield label(x(hours), BOTTOM + 20, f"{hours:g}")
    for stage in range(0, highest + 1, stages_per_tick):
        yield f'<path d="M{left} {y(stage):.0f}H{right}" stroke="#e3e3e3"/>'
        yield label(left - 8, y(stage) + 5, stage, "end")
    for index, curve in enumerate(curves):
        steps = "".join(f"H{x(hours):.1f}V{y(stage):.1f}" for hours, stage in curve)
        yield f'<path d="M{left} {BOTTOM}{steps}" fill="none" stroke="{COLOURS[index % len(COLOURS)]}" stroke-width="1.5"/>'


def draw(games):
    """`games` maps a name to its playthrough."""
    whole = [[(entry["seconds"] / HOUR, entry["stage"]) for entry in game.entries] for game in games.values()]
    first = [curve[:101] for curve in whole]
    parts = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fff"/>',
             *chart("Stage, up to 101", 50, 330, first, 0.5, 20),
             *chart("Stage; each fall is a prestige", 400, WIDTH - 20, whole, 2, 50),
             *(label(WIDTH - 20 - 65 * (len(games) - 1 - index), TOP - 20, name, "end", COLOURS[index % len(COLOURS)])
               for index, name in enumerate(games))]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" '
            'font-size="14">\n' + "\n".join(parts) + "\n</svg>\n")
