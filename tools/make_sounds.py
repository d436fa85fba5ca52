#!/usr/bin/env python3
"""Synthesises every sound of the game into content/sounds/<clip id>.wav.

A sound is a list of samples between -1 and 1. A few instruments make such lists, `mix` lays them
out in time, and `effects` and `music` are the scores. The noise is seeded, so a run that changes
no score changes no file. Every file is normalised: how loud a clip plays is set in the game.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.85
OUTPUT = Path(__file__).resolve().parent.parent / "content" / "sounds"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Building blocks


def hertz(note):
    """The pitch of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def times(seconds):
    return [index / RATE for index in range(round(seconds * RATE))]


def shape(samples, attack=0.003, release=0.02):
    """Fades both ends, without which a sound clicks."""
    last = len(samples) - 1
    return [sample * min(1, index / (attack * RATE), (last - index) / (release * RATE))
            for index, sample in enumerate(samples)]


def gain(samples, factor):
    return [sample * factor for sample in samples]


def mix(*parts):
    """Adds up (start in seconds, samples) pairs."""
    result = [0.0] * max(round(start * RATE) + len(samples) for start, samples in parts)
    for start, samples in parts:
        for index, sample in enumerate(samples, round(start * RATE)):
            result[index] += sample
    return result


def together(*sounds):
    return mix(*[(0, sound) for sound in sounds])


def melody(instrument, notes, step, seconds):
    """Plays space-separated notes `step` seconds apart, each for `seconds`; "-" is a rest."""
    return mix(*[(index * step, instrument(note, seconds))
                 for index, note in enumerate(notes.split()) if note != "-"])


def tone(pitch_at, seconds, harmonics=(1,)):
    """A steady tone whose pitch in hertz is a function of its progress from 0 to 1."""
    phase, samples = 0.0, []
    for time in times(seconds):
        phase += math.tau * pitch_at(time / seconds) / RATE
        samples.append(sum(level * math.sin(phase * number)
                           for number, level in enumerate(harmonics, 1)))
    return samples


def noise(centre_at, seconds, damping=0.6):
    """Noise in a band whose centre in hertz (3,000 at most) is a function of its progress."""
    chance = random.Random(1)
    low, band, samples = 0.0, 0.0, []
    for time in times(seconds):
        tuning = 2 * math.sin(math.pi * centre_at(time / seconds) / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - damping * band)
        samples.append(band)
    return samples


def glide(start, end):
    return lambda progress: start * (end / start) ** progress


def die_away(samples):
    return shape([sample * math.exp(-5 * index / len(samples))
                  for index, sample in enumerate(samples)])


def swell(samples):
    return [sample * math.sin(math.pi * index / len(samples)) ** 2
            for index, sample in enumerate(samples)]


def struck(note, seconds, partials):
    """Something hit or plucked; a partial is (pitch ratio, level, how fast it dies away)."""
    pitch = hertz(note)
    audible = [partial for partial in partials if pitch * partial[0] < RATE / 2]
    return shape([sum(level * math.exp(-decay * time / seconds)
                      * math.sin(math.tau * pitch * ratio * time)
                      for ratio, level, decay in audible)
                  for time in times(seconds)])


# Instruments


def marimba(note, seconds):
    return struck(note, seconds, [(1, 1, 5), (4, 0.25, 18), (9.2, 0.04, 40)])


def bell(note, seconds):
    return struck(note, seconds, [(1, 1, 5), (2, 0.35, 7), (3, 0.12, 10), (4.2, 0.06, 16)])


def keys(note, seconds):
    return struck(note, seconds, [(1, 1, 3.5), (2, 0.3, 5), (3, 0.1, 8)])


def brass(note, seconds):
    return shape(tone(lambda _: hertz(note), seconds, (0.6, 0.35, 0.2, 0.1, 0.04)), 0.02, seconds / 2)


def pop(start, end, seconds=0.09):
    return die_away(tone(glide(start, end), seconds))


def knock(pitch):
    return together(pop(pitch, pitch / 2, 0.13), gain(die_away(noise(glide(2200, 900), 0.04)), 0.6))


def whoosh(start, end, seconds):
    return swell(noise(glide(start, end), seconds))


def engine(start, end, seconds):
    return swell(tone(glide(start, end), seconds, (0.5, 0.5, 0.35, 0.3, 0.2, 0.12, 0.08)))


def siren(pitch_at, seconds):
    return shape(tone(pitch_at, seconds, (1, 0.15, 0.2, 0, 0.05)), 0.05, seconds / 2)


def two_tone(low, high, changes, seconds):
    return siren(lambda progress: hertz(high if int(progress * changes) % 2 else low), seconds)


def horn(seconds):
    voices = [tone(lambda _: hertz(note), seconds, (1, 0.6, 0.4, 0.2, 0.1)) for note in ("F4", "A4")]
    return shape(together(*voices), 0.01, 0.03)


def rotor(seconds):
    blade_rate = 13
    air = together(noise(glide(350, 600), seconds), gain(tone(glide(95, 125), seconds, (1, 0.5)), 0.25))
    return shape([sample * math.sin(math.pi * blade_rate * index / RATE) ** 6
                  for index, sample in enumerate(air)], 0.2, seconds / 2)


def jet(seconds):
    return together(whoosh(300, 1700, seconds), gain(swell(tone(glide(900, 1900), seconds)), 0.06))


def sparkle(notes):
    return gain(melody(bell, notes, 0.05, 0.4), 0.4)


def fanfare(run, chord):
    step = 0.11
    end = step * len(run.split())
    return mix((0, melody(brass, run, step, 0.13)),
               (end, gain(melody(brass, chord, 0, 0.6), 0.55)),
               (end, sparkle("C6 E6 G6 C7")))


# Scores


def effects():
    """The sound effects by clip id."""
    radio = gain(melody(keys, "E6 A6", 0.07, 0.09), 0.35)
    ring = melody(bell, "E6 C6 " * 4, 0.045, 0.1)
    return {
        "DefaultTap": pop(620, 900, 0.06),
        "DefaultError": melody(keys, "E4 C4", 0.12, 0.2),
        "TapUnit": mix((0, pop(500, 800)), (0.06, pop(750, 1200))),
        "TapBuilding": melody(marimba, "G4 C5", 0.06, 0.18),
        "TapMission": melody(marimba, "E5 A5", 0.06, 0.18),
        "PlaceBuilding": mix((0, knock(220)), (0.07, gain(marimba("C5", 0.25), 0.5))),
        "BuildBuilding": mix((0, knock(420)), (0.15, knock(450)), (0.3, knock(480)),
                             (0.45, sparkle("C5 G5 C6"))),
        "PlaceFlag": mix((0, whoosh(1800, 700, 0.14)), (0.11, knock(520))),
        "StartUnitMedic": two_tone("D5", "G5", 4, 0.9),
        "StartUnitFirefighter": together(two_tone("A4", "D5", 4, 1.0), gain(engine(60, 95, 1.0), 0.4)),
        "StartUnitPolice": siren(lambda progress: 800 - 220 * math.cos(math.tau * 3 * progress), 0.85),
        "StartUnitEngineer": mix((0, engine(55, 110, 0.8)), (0.05, gain(melody(brass, "G4 G4", 0.16, 0.12), 0.8))),
        "StartHelicopter": rotor(1.2),
        "StartJet": jet(1.1),
        "StartPatrolVehicle": mix((0, radio), (0.08, engine(70, 140, 0.6))),
        "StartPatrolHelicopter": mix((0, radio), (0.08, rotor(0.8))),
        "StartPatrolJet": mix((0, radio), (0.08, jet(0.8))),
        "NewMission": melody(bell, "G5 C6", 0.12, 0.45),
        "PrioMission": melody(bell, "A5 E6 A5 E6 A6", 0.11, 0.35),
        "StartMission": melody(marimba, "C5 D5 G5", 0.07, 0.25),
        "SolvedMission": melody(bell, "C5 E5 G5 C6", 0.08, 0.5),
        "PrioMissionComplete": fanfare("G4 C5 E5", "C5 E5 G5"),
        "PrioMissionBeforeEnd": melody(keys, "B5 - B5 - B5 B5", 0.12, 0.1),
        "CollectRewardCoins": melody(bell, "G6 E6 A6 G6 C7", 0.05, 0.25),
        "NewHotspot": mix((0, knock(160)), (0.03, melody(brass, "A4 A4 E5", 0.14, 0.2)),
                          (0.31, sparkle("A5 E6"))),
        "PhoneRinging": mix((0, ring), (0.6, ring)),
        "CarHorn": mix((0, horn(0.11)), (0.17, horn(0.2))),
        "CarToGarage": mix((0, engine(130, 60, 0.5)), (0.42, gain(knock(260), 0.8))),
        "ShopItemBought": mix((0, knock(700)), (0.08, melody(bell, "E6 G6 C7", 0.04, 0.6))),
        "CardSwipe": whoosh(1200, 2800, 0.15),
        "Woosh1": mix((0, whoosh(500, 1400, 0.22)), (0.16, gain(marimba("C5", 0.2), 0.4))),
        "Woosh2": mix((0, whoosh(650, 1800, 0.22)), (0.16, gain(marimba("E5", 0.2), 0.4))),
        "Woosh3": mix((0, whoosh(800, 2300, 0.22)), (0.16, gain(marimba("G5", 0.2), 0.4))),
        "WooshRandom": mix((0, whoosh(600, 1900, 0.18)), (0.13, whoosh(1900, 700, 0.2))),
        "ChallengeComplete": fanfare("C5 E5 G5 E5", "E5 G5 C6"),
        "Achievements": mix((0, melody(bell, "G5 C6 E6 G6", 0.09, 0.7)),
                            (0.27, gain(melody(keys, "C4 G4 E5", 0, 0.7), 0.5))),
    }


EIGHTH = 0.3  # seconds, which makes 100 beats a minute
CHORDS = {  # the bass line of a bar in eighths, and the notes played off the beat
    "C": ("C3 - - C3 G2 - - -", "E4 G4 C5"),
    "Am": ("A2 - - A2 E3 - - -", "E4 A4 C5"),
    "F": ("F2 - - F2 C3 - - -", "F4 A4 C5"),
    "G": ("G2 - - G2 D3 - - -", "D4 G4 B4"),
    "Em": ("E3 - - E3 B2 - - -", "E4 G4 B4"),
    "Dm": ("D3 - - D3 A2 - - -", "D4 F4 A4"),
}
BARS = [
    ("C", "E5 - G5 - - E5 D5 C5"), ("Am", "E5 - - - A4 - C5 -"),
    ("F", "A5 - G5 - - F5 E5 F5"), ("G", "D5 - - - - - - -"),
    ("C", "E5 - G5 - - E5 G5 C6"), ("Am", "A5 - - - E5 - G5 -"),
    ("Dm", "F5 - E5 D5 - A4 - D5"), ("G", "B4 - D5 - G5 - - -"),
    ("F", "- - A5 - C6 - A5 -"), ("Em", "G5 - - E5 - - - -"),
    ("Dm", "- - F5 - A5 - F5 -"), ("C", "E5 - - C5 - - - -"),
    ("F", "- - A4 C5 F5 - A5 -"), ("Am", "G5 - E5 - - C5 - E5"),
    ("Dm", "D5 - - F5 - E5 D5 -"), ("G", "D5 - - - G4 - B4 D5"),
]


def music_bar(chord, tune):
    bass, harmony = CHORDS[chord]
    stab = gain(melody(keys, harmony, 0.012, 0.6), 0.13)
    lead = melody(marimba, tune, EIGHTH, 0.9)
    kick = gain(pop(120, 50, 0.16), 0.4)
    shaker = die_away(noise(lambda _: 3000, 0.06))
    return mix((0, gain(lead, 0.5)), (1.5 * EIGHTH, gain(lead, 0.08)),
               (0, gain(melody(keys, bass, EIGHTH, 0.8), 0.42)),
               (2 * EIGHTH, stab), (5 * EIGHTH, stab), (0, kick), (4 * EIGHTH, kick),
               *[(eighth * EIGHTH, gain(shaker, 0.08 if eighth % 2 else 0.04)) for eighth in range(8)])


def music():
    """The tune as a seamless loop: what rings on past the last bar sounds under the first."""
    bar_seconds = 8 * EIGHTH
    samples = mix(*[(index * bar_seconds, music_bar(*bar)) for index, bar in enumerate(BARS)])
    length = round(len(BARS) * bar_seconds * RATE)
    return together(samples[:length], samples[length:])


def write(clip_id, samples):
    scale = PEAK * 32767 / max(map(abs, samples))
    with wave.open(str(OUTPUT / f"{clip_id}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * scale) for s in samples)))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for clip_id, samples in {**effects(), "MusicTrack01": music()}.items():
        write(clip_id, samples)


if __name__ == "__main__":
    main()
