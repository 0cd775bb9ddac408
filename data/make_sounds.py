#!/usr/bin/env python3
"""Synthesises the game's five sounds (16-bit PCM, mono, 22050 Hz) into data/sounds/.
Our own sounds: soft bell-like notes with a short attack and an exponential decay."""
import math
import os
import struct
import wave

RATE = 22050


def note(freq, length, volume=0.5, decay=6.0, harmonics=(1.0, 0.35, 0.12)):
    samples = []
    total = int(RATE * length)
    attack = int(RATE * 0.008)
    for i in range(total):
        t = i / RATE
        envelope = math.exp(-decay * t) * (min(1.0, i / attack) if attack else 1.0)
        value = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        samples.append(volume * envelope * value / sum(harmonics))
    fade = int(RATE * 0.01)  # no click at the end
    for i in range(min(fade, total)):
        samples[total - 1 - i] *= i / fade
    return samples


def sequence(notes, gap=0.0):
    out = []
    for freq, length, *rest in notes:
        out += note(freq, length, *rest) if freq else [0.0] * int(RATE * length)
        out += [0.0] * int(RATE * gap)
    return out


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def write(name, samples):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds", name)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


C5, E5, G5, C6, D5, A4, F4, D4, B4 = 523.25, 659.25, 783.99, 1046.5, 587.33, 440.0, 349.23, 293.66, 493.88

write("START_GAME.wav", sequence([(C5, 0.14, 0.45, 8), (E5, 0.14, 0.45, 8), (G5, 0.14, 0.45, 8),
                                   (C6, 0.5, 0.5, 4)]))
write("WIN_GAME.wav", mix(sequence([(G5, 0.12, 0.45, 8), (G5, 0.12, 0.45, 8), (G5, 0.12, 0.45, 8),
                                    (C6, 0.9, 0.5, 3)]),
                          [0.0] * int(RATE * 0.36) + note(E5, 0.9, 0.3, 3) ))
write("LOSS_GAME.wav", sequence([(A4, 0.3, 0.45, 4, (1.0, 0.5, 0.25, 0.1)), (F4, 0.3, 0.45, 4, (1.0, 0.5, 0.25, 0.1)),
                                  (D4, 0.9, 0.5, 2.5, (1.0, 0.5, 0.25, 0.1))]))
write("CORRECT_LETTER.wav", sequence([(E5, 0.07, 0.4, 14), (B4 * 2, 0.16, 0.4, 14)]))
write("WRONG_LETTER1.wav", note(D4 / 2, 0.28, 0.55, 10, (1.0, 0.6, 0.45, 0.3, 0.2)))
