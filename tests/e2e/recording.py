#!/usr/bin/env python3
"""What a recording of the test sink holds (raw 16-bit little-endian mono samples, as parec writes
them): heard() tells whether a sound of some length reached the sink. Run with the file's path, it
prints the figures and fails unless one did."""
import array
import sys

LOUD = 1000  # a sample above this is sound, not noise
PEAK = 3000
LOUD_SAMPLES = 2000  # about 0.09 s at 22050 samples a second


def figures(path):
    """(samples, peak, samples above LOUD) of the recording so far."""
    samples = array.array("h")
    with open(path, "rb") as handle:
        data = handle.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    peak = max((abs(s) for s in samples), default=0)
    loud = sum(1 for s in samples if abs(s) > LOUD)
    return len(samples), peak, loud


def heard(path):
    _, peak, loud = figures(path)
    return peak >= PEAK and loud >= LOUD_SAMPLES


if __name__ == "__main__":
    count, peak, loud = figures(sys.argv[1])
    print(f"recorded {count} samples, peak {peak}, {loud} above {LOUD}")
    if not (peak >= PEAK and loud >= LOUD_SAMPLES):
        print("FAIL: the sound did not reach the sink")
        sys.exit(1)
