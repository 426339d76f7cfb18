#!/usr/bin/python3
"""Writes the game's short placeholder sounds to assets/audio/ as 16-bit mono WAV.

Each clip is a few sine partials under an envelope, so they are small, distinct and
reproducible: running the script again writes the same bytes.
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "audio")

# name: (seconds, [(frequency Hz, end frequency Hz, amplitude)], attack s, release s)
CLIPS = {
    "ui_click": (0.06, [(1800, 1200, 0.5)], 0.002, 0.04),
    "ui_open": (0.18, [(520, 880, 0.4), (1040, 1760, 0.1)], 0.01, 0.1),
    "ui_close": (0.18, [(880, 520, 0.4), (1760, 1040, 0.1)], 0.01, 0.1),
    "sfx_stun": (0.35, [(300, 900, 0.4), (1200, 400, 0.15)], 0.01, 0.2),
    "sfx_mine": (0.2, [(180, 120, 0.6)], 0.005, 0.12),
    "sfx_ice": (0.45, [(2000, 2600, 0.2), (3100, 2900, 0.15)], 0.02, 0.3),
    "sfx_start": (0.5, [(392, 392, 0.3), (523, 523, 0.25), (659, 784, 0.2)], 0.01, 0.3),
    "sfx_rampage": (0.3, [(440, 1320, 0.45)], 0.005, 0.15),
    "sfx_heal": (0.6, [(523, 1046, 0.3), (659, 1318, 0.2)], 0.05, 0.35),
    "sfx_meteor": (0.7, [(900, 60, 0.6)], 0.01, 0.4),
    "sfx_bomber": (0.55, [(140, 70, 0.6), (70, 45, 0.3)], 0.005, 0.4),
    "sfx_hit": (0.08, [(260, 160, 0.5)], 0.002, 0.05),
    "music_menu": (4.0, [(196, 196, 0.12), (247, 247, 0.1), (294, 294, 0.08)], 0.2, 0.2),
    "music_battle": (4.0, [(110, 110, 0.15), (165, 165, 0.1), (220, 220, 0.06)], 0.1, 0.1),
}


def render(seconds, partials, attack, release):
    frames = int(seconds * RATE)
    data = bytearray()
    phases = [0.0] * len(partials)
    for i in range(frames):
        t = i / RATE
        envelope = min(1.0, t / attack if attack > 0 else 1.0, (seconds - t) / release if release > 0 else 1.0)
        value = 0.0
        for k, (start, end, amplitude) in enumerate(partials):
            frequency = start + (end - start) * (t / seconds)
            phases[k] += 2 * math.pi * frequency / RATE
            value += amplitude * math.sin(phases[k])
        sample = max(-1.0, min(1.0, value * max(0.0, envelope)))
        data += struct.pack("<h", int(round(sample * 32767)))
    return bytes(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (seconds, partials, attack, release) in sorted(CLIPS.items()):
        path = os.path.join(OUT, name + ".wav")
        with wave.open(path, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(render(seconds, partials, attack, release))
        print(path)


if __name__ == "__main__":
    main()
