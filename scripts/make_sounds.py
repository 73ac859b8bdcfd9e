#!/usr/bin/python3
"""Synthesises every clip under assets/sound/. Needs numpy and oggenc; the same files come out on every run."""

import subprocess
import zlib
from pathlib import Path

import numpy as np

RATE = 44100
OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "sound"
PEAK_DB = -3.0  # Leaves room for the encoder's overshoot.
EFFECT_DB, LOOP_DB, QUIET_DB, MUSIC_DB = -18.0, -22.0, -28.0, -22.0  # RMS of a clip's loudest 300 ms.

rng = np.random.default_rng(0)


# Signals


def seconds(length):
    return np.arange(round(length * RATE)) / RATE


def curve(length, *values):
    """A line through evenly spaced values."""
    return np.interp(seconds(length), np.linspace(0, length, len(values)), values)


def shaped(signal, attack=0.003, decay=np.inf, release=0.02):
    """Applies an envelope that starts and ends in silence, so that nothing clicks."""
    t = np.arange(len(signal)) / RATE
    return signal * np.minimum(t / attack, 1) * np.exp(-t / decay) * np.minimum(t[::-1] / release, 1)


def filtered(signal, low=0.0, high=np.inf):
    """A gentle band-pass. It is circular, so a loop stays seamless."""
    f = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    return np.fft.irfft(np.fft.rfft(signal) / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)), len(signal))


def noise(length, low, high):
    signal = filtered(rng.standard_normal(len(seconds(length))), low, high)
    return signal / (3 * signal.std())


def tone(frequencies, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1))


def vibrato(length, depth, rate=5.5):
    t = seconds(length)
    return 1 + depth * np.minimum(t / 0.3, 1) * np.sin(2 * np.pi * rate * t)


def mix(length, *events):
    """Sums (start, signal) events. What rings past the end wraps to the start, as it does in a loop."""
    out = np.zeros(len(seconds(length)))
    for start, signal in events:
        out[(round(start * RATE) + np.arange(len(signal))) % len(out)] += signal
    return out


def layered(*events):
    return mix(max(start + len(signal) / RATE for start, signal in events) + 0.01, *events)


def reverb(signal, amount):
    """Circular, like `mix`."""
    room = shaped(noise(0.9, 250, 4500), attack=0.02, decay=0.16)
    room /= np.linalg.norm(room)
    return signal + amount * np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(room, len(signal)), len(signal))


def ringing(signal):
    return shaped(reverb(np.pad(signal, (0, RATE // 3)), 0.2), attack=0.001, release=0.1)


# Instruments: each takes a frequency and the length of the note.


def struck(frequency, length, partials):
    t = seconds(length)
    waves = (level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay)
             for ratio, level, decay in partials if frequency * ratio < 12000)
    return shaped(sum(waves), release=0.06)


def marimba(frequency, _):
    return struck(frequency, 0.7, [(1, 1, 0.2), (4, 0.25, 0.05), (9.9, 0.06, 0.02)])


def bell(frequency, _):
    return struck(frequency, 1.0, [(1, 0.8, 0.28), (2, 0.2, 0.2), (3, 0.12, 0.12), (5.4, 0.05, 0.05)])


def guitar(frequency, length):
    return struck(frequency, length + 0.25, [(n, np.sin(n * 0.7) / n**1.5, 0.6 / n**0.8) for n in range(1, 13)])


def banjo(frequency, length):
    return struck(frequency, length + 0.12, [(n, np.sin(n * 0.5) / n, 0.24 / n**0.6) for n in range(1, 15)])


def bass(frequency, length):
    return struck(frequency, length, [(1, 1, 0.5), (2, 0.6, 0.3), (3, 0.3, 0.16), (4, 0.12, 0.1)])


def flute(frequency, length):
    body = tone(frequency * vibrato(length, 0.005), (0.7, 0.18, 0.07, 0.02))
    return shaped(body + 0.025 * noise(length, frequency, 4 * frequency), attack=0.04, decay=2.5, release=0.08)


def accordion(frequency, length):
    reeds = (0.4, 0.16, 0.18, 0.06, 0.07, 0.02, 0.02)
    body = tone(curve(length, frequency, frequency), reeds) + 0.5 * tone(curve(length, 1, 1) * frequency * 1.004, reeds)
    return shaped(body, attack=0.02, decay=1.5, release=0.06)


def horn(frequency, length):
    scoop = 1 - 0.04 * np.exp(-seconds(length) / 0.03)
    body = tone(frequency * scoop * vibrato(length, 0.008), [0.5 / n for n in range(1, 12)])
    return shaped(filtered(body, high=2000), attack=0.02, decay=1.6, release=0.06)


# Percussion and cartoon noises


def thump(frequency=110, length=0.2):
    return shaped(tone(frequency * (0.6 + np.exp(-seconds(length) / 0.025)), (1, 0.2)), decay=length / 3.5)


def knock(frequency):
    return struck(frequency, 0.14, [(1, 1, 0.028), (2.6, 0.4, 0.014), (4.3, 0.2, 0.007)])


def hiss(length, low, high):
    return shaped(noise(length, low, high), decay=length / 4)


def whoosh(length, low, high):
    return noise(length, low, high) * np.sin(np.pi * seconds(length) / length) ** 2


def slide(length, *frequencies):
    return shaped(tone(curve(length, *frequencies), (1, 0.15)), attack=0.008, release=length / 2)


def boing(frequency):
    wobble = 1 + 0.14 * np.sin(2 * np.pi * 17 * seconds(0.4))
    return shaped(tone(frequency * curve(0.4, 0.8, 1.3, 1.5) * wobble, (1, 0.4, 0.2)), decay=0.12)


def voice(length, pitches, formants, quaver, rate):
    """An animal's call: a buzz through vowel formants, shaken `rate` times a second."""
    shake = np.sin(2 * np.pi * rate * seconds(length))
    buzz = tone(curve(length, *pitches) * (1 + 0.05 * quaver * shake), [1 / n for n in range(1, 30)])
    vowel = sum(filtered(buzz, 0.85 * formant, 1.15 * formant) for formant in formants)
    return shaped(vowel * (1 + 0.6 * quaver * shake), attack=0.025, release=length / 3)


def bleat(pitch):
    return voice(0.5, (pitch * 0.9, pitch * 1.05, pitch, pitch * 0.88), (800, 1750), 1, 11)


def growl(length, pitch):
    return voice(length, (pitch * 0.8, pitch * 1.2, pitch, pitch * 0.7), (420, 950), 1.3, 27)


def yap(pitch):
    return voice(0.15, (pitch * 0.8, pitch * 1.3, pitch, pitch * 0.6), (650, 1300), 0.4, 55)


def bonk(frequency):
    return layered((0, 0.8 * knock(frequency)), (0, 0.7 * thump(frequency / 3)), (0, 0.3 * hiss(0.08, 600, 3000)))


# Notation. A note is "F#5" (half a beat) or "F#5:2"; "-" is a rest; "|" separates bars.


def pitch(name):
    semitone = "C D EF G A B".index(name[0]) + ("#" in name) + 12 * (int(name[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def notes(text):
    beat = 0.0
    for token in text.split():
        if token == "|":
            assert beat % 4 == 0, f"a bar ends at beat {beat}"
            continue
        name, _, beats = token.partition(":")
        beats = float(beats or 0.5)
        if name != "-":
            yield beat, pitch(name), beats
        beat += beats


def phrase(instrument, text, beat_length):
    return layered(*((at * beat_length, instrument(f, beats * beat_length)) for at, f, beats in notes(text)))


# Effects


def scuffle(*calls):
    """Two seconds of head-butts in a cloud of dust, with stars."""
    hits = [(0.0, 520), (0.27, 690), (0.5, 440), (0.88, 780), (1.0, 560), (1.3, 470), (1.5, 730), (1.76, 600)]
    return mix(2.0, *((at, bonk(f)) for at, f in hits), *((at - 0.14, 0.3 * whoosh(0.2, 500, 2500)) for at, _ in hits),
               (0.53, 0.4 * boing(260)), (1.03, 0.2 * bell(pitch("A6"), 0)), (1.53, 0.2 * bell(pitch("D7"), 0)), *calls)


def loops():
    hooves = [(0.01, 430, 0.7), (0.11, 520, 0.6), (0.2, 370, 1), (0.45, 450, 0.7), (0.55, 545, 0.6), (0.64, 350, 1)]
    steps = ((at, level * (knock(f) + 0.5 * hiss(0.14, 900, 3500))) for at, f, level in hooves)
    yield "run", QUIET_DB, mix(0.88, *steps)
    yield "tussle_sheep", LOOP_DB, scuffle((0.12, 0.5 * bleat(380)), (1.2, 0.4 * bleat(300)))
    yield "tussle_wolf", LOOP_DB, scuffle((0.05, 0.6 * growl(0.7, 110)), (1.1, 0.6 * yap(520)), (1.35, 0.6 * yap(620)))
    birds = [(0.05, 1900), (0.17, 2200), (0.65, 1750), (0.77, 2000)]
    tweets = ((at, slide(0.08, f, 1.35 * f, 1.1 * f)) for at, f in birds)
    yield "tired", QUIET_DB, mix(1.2, *tweets, (0.3, 0.4 * bell(pitch("E6"), 0)), (0.9, 0.4 * bell(pitch("B5"), 0)))
    yield "dig", QUIET_DB, mix(0.6, (0.01, hiss(0.2, 700, 3200)), (0.01, 0.4 * thump(170)),
                               (0.31, hiss(0.2, 500, 2400)), (0.31, 0.4 * thump(140)))


def effects():
    sparkle = 0.5 * phrase(bell, "G6 B6 D7 G7", 0.11)
    bites = ((0.15 * n, hiss(0.11, 1300 - 250 * n, 4200) + 0.4 * thump(240 - 25 * n, 0.11)) for n in range(3))
    debris = ((0.22 + 0.07 * n, 0.22 * 0.8**n * knock(rng.uniform(400, 1100))) for n in range(7))
    hammering = ((0.16 * n, bonk(600 + 70 * n)) for n in range(3))
    fanfare = ("G4:.33 G4:.33 G4:.34 C5:1 E5:1 G5:1 E5 G5 C6:3", "-:1 E4:1 G4:1 C5:1 C5 D5 E5:3", "-:1 C3:2 G3:2 C3:3")
    clips = {
        "damage": [(0, bonk(380)), (0.02, 0.5 * slide(0.3, 700, 420, 220)), (0.06, 0.5 * bleat(270))],
        "pickup_health": [(0, 0.7 * thump(150)), (0, phrase(bell, "C5 E5 G5 C6", 0.15))],
        "pickup_grass": [*bites, (0.44, 0.4 * slide(0.1, 300, 650))],
        "pickup_mushroom": [(0, slide(0.07, 300, 1000)), (0.07, phrase(marimba, "D5 F#5 G#5 D6", 0.16))],
        "pickup_speed": [(0, 0.6 * slide(0.4, 350, 600, 1700)), (0, 0.6 * whoosh(0.5, 900, 4500)),
                         (0.3, 0.6 * sparkle)],
        "bomb": [(0, thump(85, 0.8)), (0, 1.2 * hiss(1.0, 50, 700)), (0, 0.6 * hiss(0.25, 500, 3500)), *debris],
        "loot_box": [(0, bonk(330)), (0.08, 0.7 * phrase(marimba, "G4 D5 G5", 0.14)), (0.28, sparkle)],
        "death_box": [(0, bonk(250)), (0.08, 0.7 * phrase(marimba, "E4 B4 E5 G5 B5", 0.13)), (0.4, sparkle)],
        "level_up": [(0, phrase(horn, "G4 B4 D5 G5:2.5", 0.18)), (0.27, 0.6 * horn(pitch("B4"), 0.45)), (0.3, sparkle)],
        "building_built": [*hammering, (0.5, 0.6 * phrase(accordion, "D5 G5:3", 0.2)), (0.6, sparkle),
                           (0.5, 0.4 * phrase(accordion, "A4 B4:3", 0.2))],
        "dog_bark": [(0, yap(330)), (0.2, yap(370))],
        "boss_appear": [(0, thump(75, 0.7)), (0, 0.7 * hiss(0.6, 60, 600)), (0.1, 0.7 * growl(0.9, 80)),
                        (0.15, 0.7 * phrase(horn, "D3 D3 F3:1 D3:1 G#3:3", 0.24))],
        "boss_hit": [(0, bonk(300)), (0, thump(90, 0.35)), (0.03, 0.5 * boing(170))],
        "victory": [*((0, 0.7 * phrase(horn, part, 0.26)) for part in fanfare), (1.3, sparkle)],
        "defeat": [(0, phrase(horn, "G4:1 E4:1 F4 D4 C4:3", 0.33)), (0, 0.6 * phrase(bass, "C3:2 G2:1 C2:3", 0.33)),
                   (1.0, 0.5 * horn(pitch("D#3"), 1.0))],
    }
    for name, events in clips.items():
        yield name, EFFECT_DB, ringing(layered(*events))
    yield "button_click", QUIET_DB, layered((0, knock(880)), (0.005, 0.6 * slide(0.06, 520, 900)))


# Music

# The two bass notes of a chord, then its voicing.
CHORDS = {
    "G": "G2 D2 G3 B3 D4", "C": "C2 G2 G3 C4 E4", "D": "D2 A2 F#3 A3 D4", "D7": "D2 A2 F#3 A3 C4",
    "A": "A2 E2 A3 C#4 E4", "Em": "E2 B2 G3 B3 E4", "Bm": "B2 F#2 F#3 B3 D4", "Am": "A2 E2 A3 C4 E4",
}

# A tune is eight bars: its chords, two to a bar, and its melody.
FARM_VERSE = ("G G C C G G D D Em Em C C G D G G", """
    B4:1 D5:1 G5:1.5 F#5 | E5:1 G5 E5 C5:2 | D5:1 B4 D5 G5:1 D5:1 | A4:1 B4 C5 A4:1.5 - |
    B4:1 E5:1 G5:1.5 F#5 | E5:1 G5 E5 C5:1 E5:1 | D5:1 B4:1 C5 B4 A4:1 | G4:3 -:1 |""")
FARM_BRIDGE = ("C C D D Bm Bm Em Em Am Am D D C C D7 D7", """
    E5:1.5 G5 G5:1 E5:1 | F#5:1.5 A5 A5:1 F#5:1 | D5:1 F#5:1 B5:1 A5:1 | G5:1 F#5 E5 B4:1.5 - |
    C5:1 E5:1 A5:1.5 G5 | F#5:1 E5 D5 A4:1.5 - | E5:1 G5:1 E5:1 C5:1 | D5:2 C5:1 A4:1 |""")
BATTLE_VERSE = ("D D D D G G D D D D Bm Bm G A D D", """
    A4 D5 F#5 D5 A5:1 F#5:1 | A5 B5 A5 F#5 D5:1 F#5:1 | G5 G5 B5 G5 D5:1 G5:1 | F#5 E5 D5 E5 F#5:1 -:1 |
    A4 D5 F#5 D5 A5:1 F#5:1 | B5 A5 F#5 D5 B4:1 D5:1 | G5 F#5 E5 D5 C#5:1 E5:1 | D5:1 A4:1 D5:1 -:1 |""")
BATTLE_BRIDGE = ("Bm Bm G G D D A A Bm Bm G G Em Em A A", """
    B4:1.5 D5 F#5:1 B5:1 | B5 A5 G5 A5 B5:1 G5:1 | A5:1.5 F#5 D5:1 F#5:1 | E5 F#5 E5 C#5 A4:1 -:1 |
    B4:1.5 D5 F#5:1 B5:1 | D6:1 B5 A5 G5:1 B5:1 | G5 F#5 E5 F#5 G5:1 B5:1 | A5:1 G5 F#5 E5:1 C#5:1 |""")


def strolling(low, chord, beat):
    """Half a bar of finger-picked guitar, as (beat, pan, signal)."""
    yield 0, 0, 0.5 * bass(low, 1.8 * beat)
    for step, string in enumerate((0, 1, 2, 1)):
        yield step / 2, -0.45, 0.36 * guitar(chord[string], beat)
        yield step / 2, 0.5, (0.05 if step % 2 else 0.08) * hiss(0.09, 4500, 9000)
    yield 1, 0.3, 0.1 * knock(820)


def galloping(low, chord, beat):
    """Half a bar of oom-pah."""
    yield 0, 0, 0.3 * thump(95)
    yield 1, 0.1, 0.22 * hiss(0.16, 900, 6000)
    for step in (0, 1):
        yield step, 0, 0.5 * bass(low * (1 + step), 0.7 * beat)
        yield step + 0.5, 0.5, 0.1 * hiss(0.06, 5500, 10000)
        for string, frequency in enumerate(chord):
            yield step + 0.5 + 0.015 * string, -0.45, 0.2 * banjo(frequency, 0.3 * beat)


def song(tempo, swing, accompany, sections):
    """A stereo loop of (tune, leads) sections, each lead being (instrument, level, octave shift)."""
    beat = 60 / tempo
    events = []
    for index, ((chords, melody), leads) in enumerate(sections):
        start = 32 * index
        previous = None
        for half, name in enumerate(chords.split()):
            root, fifth, *chord = map(pitch, CHORDS[name].split())
            low = fifth if half % 2 and name == previous else root
            events += [(start + 2 * half + at, pan, signal) for at, pan, signal in accompany(low, chord, beat)]
            previous = name
        for instrument, level, octave in leads:
            events += [(start + at, 0.2, level * instrument(f * 2**octave, 0.95 * beats * beat))
                       for at, f, beats in notes(melody)]
    played = [((at + swing * (at % 1 >= 0.5)) * beat, pan, signal * rng.uniform(0.85, 1)) for at, pan, signal in events]
    length = 32 * len(sections) * beat
    sides = (mix(length, *((at, signal * np.sqrt(1 + side * pan)) for at, pan, signal in played)) for side in (-1, 1))
    return np.stack([reverb(side, 0.25) for side in sides], axis=1)


def music():
    yield "music_farm", MUSIC_DB, song(100, 0.08, strolling, [
        (FARM_VERSE, [(marimba, 0.55, 0)]),
        (FARM_VERSE, [(flute, 0.42, 0)]),
        (FARM_BRIDGE, [(flute, 0.38, 0), (marimba, 0.25, -1)]),
        (FARM_VERSE, [(accordion, 0.35, 0), (bell, 0.16, 1)]),
    ])
    yield "music_battle", MUSIC_DB, song(144, 0, galloping, [
        (BATTLE_VERSE, [(banjo, 0.7, 0)]),
        (BATTLE_VERSE, [(accordion, 0.45, 0), (banjo, 0.3, -1)]),
        (BATTLE_BRIDGE, [(horn, 0.5, -1)]),
        (BATTLE_VERSE, [(marimba, 0.55, 0)]),
        (BATTLE_BRIDGE, [(flute, 0.35, 0), (horn, 0.3, -1)]),
        (BATTLE_VERSE, [(accordion, 0.4, 0), (bell, 0.16, 1)]),
    ])


# Output


def levelled(signal, loudness_db):
    window = round(0.3 * RATE)
    power = (signal.reshape(len(signal), -1) ** 2).mean(axis=1)
    energy = np.cumsum(np.pad(power, window))
    loudness = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return signal * min(10 ** (loudness_db / 20) / loudness, 10 ** (PEAK_DB / 20) / np.abs(signal).max())


def encode(name, signal):
    samples = np.round(signal * 32767).astype("<i2")
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={signal.ndim}", f"--raw-rate={RATE}", "--quality=3",
               f"--serial={zlib.crc32(name.encode()) >> 1}", f"--output={OUTPUT / name}.ogg", "-"]
    subprocess.run(command, input=samples.tobytes(), check=True)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for clips in (loops, effects, music):
        for name, loudness_db, signal in clips():
            encode(name, levelled(signal, loudness_db))


if __name__ == "__main__":
    main()
