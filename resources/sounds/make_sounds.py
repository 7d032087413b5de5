#!/usr/bin/env python3
"""Synthesises the program's seven cue sounds (16-bit mono PCM, 16 kHz).

Run from this folder; the WAV files are committed, so this is only needed to
change a sound.
"""
import math
import struct
import wave

RATE = 16000


def tone(freqs, seconds, volume=0.5, square=False):
    count = int(RATE * seconds)
    fade = int(RATE * 0.005)  # no click at either end
    out = []
    for i in range(count):
        t = i / RATE
        v = 0.0
        for f in freqs:
            s = math.sin(2 * math.pi * f * t)
            v += (1.0 if s >= 0 else -1.0) * 0.6 if square else s
        v /= len(freqs)
        env = min(1.0, i / fade, (count - i) / fade)
        out.append(v * volume * env)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def click(seconds, freq):
    count = int(RATE * seconds)
    return [math.sin(2 * math.pi * freq * i / RATE) * math.exp(-i / (RATE * seconds / 5)) * 0.6
            for i in range(count)]


def write(name, samples):
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


write("Buzzer.WAV", tone([220, 277], 0.8, 0.45, square=True))
write("Buzzer2.WAV", tone([180, 240, 300], 1.2, 0.45, square=True))
write("Busy.WAV", tone([480, 620], 0.25) + silence(0.25) + tone([480, 620], 0.25) + silence(0.25) + tone([480, 620], 0.25))
write("decide.WAV", tone([1000], 0.12, 0.5))
write("watch.WAV", (tone([2048], 0.06, 0.4) + silence(0.06)) * 4)
write("swit001.WAV", click(0.04, 1800))
write("swit006.WAV", click(0.05, 900) + silence(0.03) + click(0.04, 1400))
