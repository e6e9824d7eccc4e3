#!/usr/bin/python3
"""Runs melodeck-lyric on songs and checks every syllable's time against midicsv's reading
of the song: each syllable must come from a text or lyric event whose text holds it, at
the same time in milliseconds within 1 ms, the time worked out here from midicsv's ticks
and tempo events alone.

    player/lyricexport/tools/compare-with-midicsv.py build/app/melodeck-lyric SONG...

Prints one line per song (syllables, lines, the largest difference) and exits 1 when a
song shows no lyric or a syllable has no event that matches it.
"""
import bisect
import csv
import io
import json
import re
import subprocess
import sys


def unescape(field: str) -> bytes:
    out = bytearray()
    raw = field.encode("latin-1")
    i = 0
    while i < len(raw):
        if raw[i] == 0x5C and raw[i + 1:i + 2] == b"\\":
            out.append(0x5C)
            i += 2
        elif raw[i] == 0x5C and re.fullmatch(rb"[0-7]{3}", raw[i + 1:i + 4]):
            out.append(int(raw[i + 1:i + 4], 8))
            i += 4
        else:
            out.append(raw[i])
            i += 1
    return bytes(out)


def as_text(data: bytes) -> str:
    """As the player decodes lyric bytes: UTF-8 when valid, else Windows-1252."""
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1252", errors="replace")


def clean(text: str) -> str:
    return re.sub(r"[\r\n /\\.\x00]", "", text)


def read_song(song: str):
    rows = csv.reader(io.StringIO(subprocess.run(
        ["midicsv", song], capture_output=True, check=True).stdout.decode("latin-1")),
        skipinitialspace=True)
    division, tempi, events = 480, [], []
    for row in rows:
        if len(row) < 3:
            continue
        kind = row[2].strip()
        if kind == "Header":
            division = int(row[5])
        elif kind == "Tempo":
            tempi.append((int(row[1]), int(row[3])))
        elif kind in ("Text_t", "Lyric_t"):
            events.append((int(row[1]), as_text(unescape(row[3]))))
    tempi.sort(key=lambda t: t[0])

    def ms(tick: int) -> float:
        at, tempo, micros = 0, 500000, 0
        for change, value in tempi:
            if change >= tick:
                break
            micros += (change - at) * tempo
            at, tempo = change, value
        return (micros + (tick - at) * tempo) / division / 1000

    return sorted((ms(tick), clean(text)) for tick, text in events)


def check(command: str, song: str) -> bool:
    run = subprocess.run([command, "--format", "json", song], capture_output=True)
    if run.returncode != 0:
        print(f"{song}: no lyric: {run.stderr.decode().strip()}")
        return False
    lyric = json.loads(run.stdout)
    events = read_song(song)
    times = [t for t, _ in events]
    worst, missing, count = 0.0, [], 0
    for line in lyric["lines"]:
        for syllable in line["syllables"]:
            text = clean(syllable["text"])
            if not text:
                continue
            count += 1
            ms = syllable["ms"]
            near = bisect.bisect_left(times, ms - 1.5)
            found = [t for t, source in events[near:]
                     if t <= ms + 1.5 and text in source]
            if not found:
                missing.append((syllable["text"], ms))
                continue
            worst = max(worst, min(abs(t - ms) for t in found))
    print(f"{song}: {count} syllables in {len(lyric['lines'])} lines, "
          f"largest difference {worst:.3f} ms, {len(missing)} unmatched {missing[:3]}")
    return not missing and worst <= 1


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    results = [check(sys.argv[1], song) for song in sys.argv[2:]]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
