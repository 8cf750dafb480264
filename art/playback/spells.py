"""The effects of a single battle. Each is a function of time, 0 to 1, drawn about the middle of the ground on
which a front stands; the front is some 60 wide and rises 45 above that point."""

import math
import random

from kit import symbols
from kit.effects import blur, glow, rough
from kit.landscape import cloud
from kit.ornaments import sparkle, sunburst
from kit.paint import ball, fade, halo, linear, lit, radial
from kit.palette import CYAN, GOLD, INK, ORANGE, PURPLE, RED, SILVER, STONE, WHITE, YELLOW, darker
from kit.panels import strip
from kit.picture import sheet
from kit.svg import around, circle, ellipse, join, lerp, line, path, place, polar, polygon, rect, star

_VENOM, _ICE, _SMOKE, _WIND = "#8ce04a", "#b8ecff", "#40342e", "#d8ffe8"
_FIRE = (WHITE, YELLOW, ORANGE, RED)

# How far above the lower edge of its frame an effect's origin lies, by the way the game seats it.
_CENTER, _BOTTOM, _AURA = 17, 30, 50


def _part(time, start, end):
    """How far the stretch from start to end has run: 0 before it, 1 after."""
    return min(1, max(0, (time - start) / (end - start)))


def _swell(time, start=0, end=1):
    """Rises quickly from nothing and dies away."""
    return math.sin(_part(time, start, end) ** 0.7 * math.pi)


def _seeds(count, seed):
    chance = random.Random(seed)
    return [(chance.uniform(-1, 1), chance.random(), chance.random()) for _ in range(count)]


def _ring(time, colour, reach=56):
    """A shock wave along the ground."""
    if not 0 < time < 1:
        return ""
    radius = reach * time**0.6
    return ellipse(
        0, 0, radius, radius * 0.27, stroke=colour, stroke_width=4 * (1 - time), opacity=1 - time**2
    )


def _sparks(time, colour, count=14, reach=46, y=-20, seed=1):
    if not 0 < time < 1:
        return ""

    def at(angle, speed, moment):
        x, up = polar(reach * (0.5 + speed / 2) * moment**0.6, angle * 125)
        return x, y + up + 14 * moment**2

    return join(
        line([at(a, s, max(0, time - 0.18)), at(a, s, time)], colour, 2 * (1.1 - time), opacity=1 - time**3)
        for a, s, _ in _seeds(count, seed)
    )


def _flash(time, colour, radius=44, y=-20):
    return place(
        circle(0, 0, radius, halo(colour)) + circle(0, 0, radius / 2, halo(WHITE)), y=y, opacity=time
    )


def _flame(x, y, height, sway=0.0, colours=_FIRE):
    tip = f"Q{sway - 0.16:.2f} -.7 {sway:.2f} -1"
    tongue = f"M0 0Q-.42 -.08 -.26 -.45Q-.2 -.3 -.1 -.42{tip}Q.1 -.66 .26 -.48Q.42 -.08 0 0Z"
    outer = path(tongue, linear((colours[3], 0.7), colours[2], colours[1]))
    return place(
        outer + place(path(tongue, linear(colours[1], colours[0])), scale=0.52), x, y, max(height, 0.01)
    )


def _puffs(time, colour, count=9, reach=34, rise=34, size=15, seed=2):
    puffs = (
        circle(
            a * reach * (0.4 + time * 0.6),
            -6 - rise * b * (0.3 + time),
            size * (0.6 + time * c),
            halo(colour),
        )
        for a, b, c in _seeds(count, seed)
    )
    return place(join(puffs), opacity=_swell(time))


def slash(time):
    """Two crossing cuts."""

    def cut(moment, tilt):
        blade = path("M-40 0Q0 -17 40 0Q0 -7 -40 0Z", linear((WHITE, 0.3), WHITE, WHITE, angle=90))
        return place(blade, 0, -18, (0.55 + moment * 0.6, 1.5 - moment), tilt, opacity=_swell(moment))

    cuts = cut(_part(time, -0.08, 0.55), 38) + cut(_part(time, 0.12, 0.75), -36)
    burst = place(polygon(star(8, 17, 4), YELLOW), 0, -21, _swell(time, 0, 0.55) + 0.01, time * 50)
    return _flash(_swell(time, 0, 0.6) * 0.7, ORANGE, 32) + glow(
        cuts + burst + _sparks(time, YELLOW), ORANGE, 2
    )


def blast(time):
    """A shot bursts in fire and smoke."""
    size = 30 * _part(time, -0.1, 0.45) ** 0.5
    balls = join(
        circle(
            a * size * 0.7,
            -12 - b * size * (0.6 + time),
            size * (0.35 + c * 0.3),
            radial(*_FIRE[:3], (RED, 0.3)),
        )
        for a, b, c in _seeds(9, 5)
    )
    return join(
        _ring(time, YELLOW),
        _puffs(_part(time, 0.2, 1.05), _SMOKE, 12, size=17),
        place(rough(balls, 8, 9), opacity=1 - _part(time, 0.4, 0.85)),
        _flash(_swell(time, -0.05, 0.4), YELLOW),
        _sparks(time, YELLOW, 18, 54),
    )


def fire(time, count=11, height=54):
    """Flames leap from the ground."""
    flames = join(
        _flame(
            a * 30,
            b * 20 - 8,
            height * (0.5 + c / 2) * _swell(time, c * 0.2 - 0.05),
            math.sin(time * 17 + c * 9) / 6,
        )
        for a, b, c in sorted(_seeds(count, 3), key=lambda seed: seed[1])
    )
    embers = _sparks(time, YELLOW, 16, 50, -36, 4)
    return (
        ellipse(0, -14, 56, 30, halo(ORANGE, _swell(time)))
        + glow(rough(flames, 4, 7, int(time * 40)), RED, 3, 1)
        + embers
    )


def meteors(time):
    """Balls of fire fall, and set the ground ablaze."""

    def meteor(x, start):
        fall = _part(time, start, start + 0.3)
        comet = _flame(0, 5, 40) + circle(0, 0, 6, ball(YELLOW))
        return place(comet, x - 26 * (1 - fall), lerp(-72, 0, fall), rotate=-20) if 0 < fall < 1 else ""

    falling = glow(meteor(-14, -0.08) + meteor(22, 0.06) + meteor(2, 0.2), ORANGE, 3)
    return _ring(_part(time, 0.22, 0.8), ORANGE) + fire(_part(time, 0.2, 1), 13, 42) + falling


def wave(time):
    """A breaker rears up and crashes."""
    height = _swell(time, -0.03, 0.9) + 0.01
    crest = "M-48 8Q-30 0 -24 -30Q-14 -68 16 -60Q36 -52 28 -34Q22 -48 10 -40Q0 -16 46 8Q0 18 -48 8Z"
    foam = join(
        circle(x, y, r, WHITE)
        for x, y, r in ((-10, -54, 4), (0, -60, 5), (11, -61, 6), (22, -56, 6), (29, -47, 5), (29, -37, 3.5))
    )
    streaks = line("M-30 4Q-16 -10 -12 -34Q-6 -52 10 -52M-14 6Q-6 -8 -3 -28", _ICE, 1.6, opacity=0.7)
    water = path(crest, linear(_ICE, "#2c9ce8", ("#1450b0", 0.55))) + streaks + foam
    breaker = place(
        rough(water, 5, 8, int(time * 30)), lerp(-10, 10, time), 0, (1, height), opacity=min(1, height * 2)
    )
    return (
        _ring(_part(time, 0.3, 1), _ICE)
        + glow(breaker, CYAN, 2, 1)
        + _sparks(_part(time, 0.4, 1), WHITE, 24, 52)
    )


def lightning(time):
    """Forked bolts from a storm cloud."""
    chance = random.Random(int(time * 100))

    def bolt(x, width):
        points = [(x * step / 8 + chance.uniform(-8, 8), lerp(-58, 4, step / 8)) for step in range(9)]
        return line(points, "#c8b0ff", width * 2.2, opacity=0.7) + line(points, WHITE, width)

    bolts = glow(bolt(0, 2.6) + bolt(-30, 1.2) + bolt(30, 1.2), "#8060ff", 3, 2) if 0.1 < time < 0.75 else ""
    glare = "#a898e0" if bolts else "#6c6494"
    # Low over the heads: higher up, the cloud of a front in the first row covers the names above the field.
    storm = place(cloud(72, "#3c3464", 6), y=-58) + place(cloud(52, glare, 2), 3, -53)
    light = _flash(_swell(time, 0.1, 0.85) * (0.6 + 0.4 * chance.random()), "#a090ff", 44, -28)
    return join(
        _ring(time, "#e0d0ff"),
        light,
        bolts,
        place(storm, opacity=min(1, 2 * _swell(time))),
        _sparks(time, YELLOW, y=-8),
    )


def whirlwind(time):
    """A funnel of wind full of leaves."""
    strength = _swell(time)

    def band(step):
        radius, x = (7 + step * 3.3) * (0.5 + strength / 2), math.sin(time * 11 + step * 0.6) * 6
        dashes = {
            "stroke_dasharray": f"{radius * 2.2:.1f} {radius * 0.7:.1f}",
            "stroke_dashoffset": time * 260 + step * 19,
        }
        body = ellipse(x, 4 - step * 7, radius, radius * 0.3, "#78c8a8", opacity=0.3)
        return body + ellipse(
            x, 4 - step * 7, radius, radius * 0.26, stroke=_WIND, stroke_width=2.2, **dashes
        )

    leaves = join(
        place(symbols.leaf(), math.sin(time * 14 + a * 3) * (16 + 28 * b), -76 * b, 0.08, time * 900 * c)
        for a, b, c in _seeds(10, 7)
    )
    funnel = glow(join(map(band, range(11))), "#40c090", 2, 1) + leaves
    return _puffs(time, "#d8c090", rise=8, size=11) + place(funnel, opacity=min(1, strength * 1.6))


def rockfall(time):
    """Boulders crash down in a cloud of dust."""

    def boulder(x, y, size, start):
        fall = _part(time, start, start + 0.3)
        rock = polygon([(-9, -5), (-2, -10), (8, -7), (10, 3), (3, 9), (-8, 7)], lit(STONE, 0.5), stroke=INK)
        rock += polygon([(0, 0), (10, 3), (3, 9), (-8, 7)], darker(STONE, 0.5), opacity=0.6)
        trail = rect(-7, -26, 14, 26, fade(WHITE, 0, 0.6)) if fall < 1 else ""
        drawn = place(trail + place(rock, rotate=x * 9 + fall * 60), x, lerp(-78, y, fall**2), size)
        return place(drawn, opacity=1 - _part(time, 0.75, 1.02)) if fall > 0 else ""

    rocks = (
        boulder(-20, -10, 1.2, -0.1)
        + boulder(22, -8, 1, 0.05)
        + boulder(0, -4, 1.6, 0.18)
        + boulder(-28, 4, 0.8, 0.3)
    )
    dust = _puffs(_part(time, 0.2, 1.05), "#e0c898", 14, 40, 18)
    return (
        _ring(_part(time, 0.4, 1), "#f0e0b8") + rocks + dust + _sparks(_part(time, 0.45, 1), "#6a5a48", y=-6)
    )


def ice(time):
    """Spikes of ice burst up and shatter."""

    def spike(a, b, c):
        height = (30 + 34 * c) * (1.15 - abs(a) / 2) * _part(time, c * 0.2 - 0.08, 0.35)
        faces = polygon([(-7, 0), (0, -height), (0, 3)], linear(WHITE, _ICE)) + polygon(
            [(7, 0), (0, -height), (0, 3)], linear(_ICE, "#3c88e0")
        )
        return place(faces, a * 28, b * 22 - 8, rotate=a * 24)

    spikes = join(spike(*seed) for seed in sorted(_seeds(11, 8), key=lambda seed: seed[1]))
    glints = join(sparkle(a * 38, -60 * b, 7 * _swell(time, c / 2) + 0.1, WHITE) for a, b, c in _seeds(7, 9))
    frost = ellipse(0, 2, 54, 22, halo(_ICE, _swell(time)))
    shards = _sparks(_part(time, 0.62, 1.02), WHITE, 24, 50)
    return (
        frost
        + place(glow(spikes, CYAN, 2, 1), opacity=0.92 - 0.92 * _part(time, 0.65, 0.9))
        + glints
        + shards
    )


def miasma(time):
    """A skull rises from poisonous fumes."""
    skull = place(
        glow(place(symbols.skull("#d8ffb0"), 0, -24 - 28 * time, 0.24 + time * 0.24), _VENOM, 3),
        opacity=_swell(time, 0.1),
    )
    return (
        _ring(time, _VENOM)
        + _puffs(time, PURPLE, 14, size=19)
        + _puffs(time, _VENOM, 9, size=13, seed=11)
        + skull
    )


def _rising(time, count, seed, draw, height=48):
    """Things that rise and fade without a seam from one loop to the next."""
    return join(
        place(draw(c), a * 30, 6 - height * ((time + b) % 1), opacity=math.sin((time + b) % 1 * math.pi))
        for a, b, c in _seeds(count, seed)
    )


def burning(time):
    """Small fires among the ranks."""
    flames = join(
        _flame(
            a * 28, b * 26 - 12, 17 + 5 * math.sin((time + c) * math.tau), math.cos((time + c) * math.tau) / 5
        )
        for a, b, c in _seeds(7, 12)
    )
    return glow(flames, RED, 2, 1) + _rising(time, 8, 13, lambda _: circle(0, 0, 1, YELLOW))


def dazed(time):
    """Stars wheel overhead."""
    turns = [(time + step) / 5 * math.tau for step in range(5)]
    stars = join(
        place(
            polygon(star(5, 5, 2.2), YELLOW),
            26 * math.cos(turn),
            -46 + 7 * math.sin(turn),
            1 + math.sin(turn) / 4,
        )
        for turn in turns
    )
    return ellipse(0, -30, 42, 24, halo("#e0b0ff", 0.5)) + glow(
        ellipse(0, -46, 26, 7, stroke=WHITE, opacity=0.5) + stars, ORANGE, 1.5
    )


def poisoned(time):
    """Fumes and bubbles."""
    bubbles = _rising(time, 12, 14, lambda size: circle(0, 0, 1.6 + size * 2.6, ball(_VENOM), opacity=0.85))
    return ellipse(0, -8, 44, 28, halo(PURPLE, 0.55)) + bubbles


def chained(time):
    """Ghostly chains."""
    links = join(
        ellipse(x, 0, 4.4, 2.6 if x % 14 else 0.9, stroke=SILVER, stroke_width=1.7) for x in range(-35, 36, 7)
    )
    chains = (
        place(links, y=-16, rotate=24)
        + place(links, y=-16, rotate=-24)
        + place(symbols.padlock(), y=-17, scale=0.2)
    )
    return glow(chains, "#7080ff", 2 + math.sin(time * math.tau), 1.8)


def _magic_circle(time, colour, points):
    rings = circle(0, 0, 44, stroke=colour, stroke_width=2.4) + circle(
        0, 0, 35, stroke=colour, stroke_width=1.2
    )
    marks = around(polygon([(0, -52), (4, -44), (-4, -44)], colour), points) + polygon(
        star(points, 35, 20), stroke=colour
    )
    return place(place(rings + marks, rotate=time * 360 / points), y=-2, scale=(1, 0.52))


def blessed(time):
    """A circle of healing light."""
    crosses = _rising(time, 12, 15, lambda _: line("M-3 0H3M0 -3V3", "#e0ffd0", 1.8), 66)
    light = ellipse(0, -14, 52, 42, halo("#70ff90", 0.7))
    return light + glow(_magic_circle(time, "#c8ffc0", 6) + crosses, "#20d060", 2)


def aura(time):
    """The golden blaze of full morale."""
    golden = WHITE, "#fff0a0", GOLD, ORANGE
    rays = join(
        _flame(x, y / 2, 22 + 8 * math.sin((time + step * 0.37) * math.tau), 0, golden)
        for step, (x, y) in enumerate(polar(38, angle) for angle in range(0, 360, 24))
    )
    return (
        ellipse(0, -8, 54, 40, halo(YELLOW, 0.8))
        + place(blur(rays, 0.7), opacity=0.7)
        + glow(_magic_circle(time, "#fff0a0", 8), ORANGE, 2)
    )


def _shock_wave(time):
    """The projectile of a tactic, flying right."""
    blade = path("M6 -34Q50 0 6 34Q30 0 6 -34Z", linear(YELLOW, WHITE, angle=90))
    streaks = join(
        line(f"M{18 - 52 * b - 20 * time:.1f} {a * 22:.1f}H20", YELLOW, 0.6 + c * 1.4, opacity=0.7)
        for a, b, c in _seeds(9, 16)
    )
    echoes = place(blade, -14, scale=0.8, opacity=0.6) + place(blade, -27, scale=0.6, opacity=0.35)
    return place(
        ellipse(4, 0, 52, 30, halo(ORANGE, 0.8)) + glow(streaks + echoes + blade, ORANGE, 3, 2), y=-19
    )


def _impact(time):
    """Where it strikes: the target stands 46 further on."""
    rays = place(sunburst(50, YELLOW, 12, 1), 0, -22, 0.6 + time * 0.4, time * 30, opacity=_swell(time, -0.2))
    burst = place(
        polygon(star(7, 36, 10), radial(WHITE, YELLOW, ORANGE)),
        0,
        -22,
        _swell(time, -0.15, 0.8) + 0.01,
        time * 40,
    )
    hit = _ring(time, YELLOW, 50) + rays + glow(burst, RED, 3) + _sparks(time, WHITE, 20, 50)
    return place(_shock_wave(1), 10 + 40 * time, opacity=max(0, 0.8 - time * 2)) + place(hit, 46)


def _sheet(number, draw, count, columns, rows, lift, loops=False):
    width, height = 124, lift + (70 if loops else 104)
    times = [step / count if loops else (step + 0.6) / (count + 0.2) for step in range(count)]
    frames = [place(draw(time), width / 2, height - lift) for time in times]
    return sheet(
        f"image/effect/Clip_{number}.png", width, height, frames + [""] * (columns * rows - count), columns
    )


def _projectile():
    frames = (
        [_shock_wave(step / 7) for step in range(7)]
        + ["", ""]
        + [_impact((step + 0.6) / 6.2) for step in range(6)]
    )
    return sheet(
        "image/effect/Clip_2001.png",
        204,
        92,
        [frame and place(frame, 102, 92 - _CENTER) for frame in frames],
        3,
    )


def _caption_plates():
    """The caption starts 20 left of the middle, 38 above the lower edge."""
    burst = place(
        polygon(star(12, 42, 29), radial(WHITE, "#fff0a0", GOLD), stroke=RED, stroke_width=2),
        46,
        20,
        (1, 0.44),
    )
    plates = [
        place(strip(80, 20, tone, edge), 5, 10) for tone, edge in (("#0c2c14", _VENOM), ("#0c2038", CYAN))
    ]
    return sheet("image/effect/Clip_fontBg.png", 92, 48, [burst, *plates, ""], 2)


def pictures():
    """The looping effects, those that play once, the projectile and the plates behind captions."""
    yield _sheet(1, burning, 7, 4, 2, _BOTTOM, True)
    yield _sheet(2, dazed, 4, 4, 1, _BOTTOM, True)
    yield _sheet(3, poisoned, 8, 4, 2, _BOTTOM, True)
    yield _sheet(4, chained, 3, 3, 1, _BOTTOM, True)
    yield _sheet(5, blessed, 6, 4, 2, _BOTTOM, True)
    yield _sheet(6, aura, 4, 4, 1, _AURA, True)
    yield _sheet(1000, slash, 9, 4, 3, _CENTER)
    yield _sheet(1001, blast, 11, 4, 3, _CENTER)
    for number, draw in (
        (3002, fire),
        (3006, wave),
        (3008, whirlwind),
        (3009, rockfall),
        (3015, meteors),
        (3016, miasma),
    ):
        yield _sheet(number, draw, 12, 4, 3, _CENTER)
    yield _sheet(3007, lightning, 8, 4, 2, _CENTER)
    yield _sheet(3011, ice, 12, 4, 3, _BOTTOM)
    yield _projectile()
    yield _caption_plates()
