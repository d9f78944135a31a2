#!/usr/bin/env python3
"""Makes the generated files of the demo media again: the sounds, the picture of the image
viewer, the splash picture, the archive that the "Unpack" button unpacks, the two files of the
"Texts" page's viewers (docs/format.md as plain text, and an RTF), and prints the password code
of the access demo. Run from the repository's root after `make dist`:

    python3 examples/make-demo-assets.py

Needs ImageMagick (convert-im6.q16 or convert) with the Liberation fonts for the pictures.
"""
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

DEMO = "examples/demo/Menu"
ACCESS = "examples/demo-access/Menu/RESOURCE"
FONTS = "/usr/share/fonts/truetype/liberation"
NAVY, AMBER, TEAL = "#10213f", "#f3b33d", "#1d5a6e"
RATE = 8000  # soft sine tones need no more, and the files stay small


def write_wave(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767))
                                 for s in samples))


def chord(frequencies, seconds, volume):
    """A chord that swells in and fades out, so chords in a row (and a repeat) join softly."""
    count = int(RATE * seconds)
    for i in range(count):
        t = i / RATE
        envelope = math.sin(math.pi * i / count) ** 2
        tone = sum(math.sin(2 * math.pi * f * t) + 0.2 * math.sin(4 * math.pi * f * t)
                   for f in frequencies) / (1.2 * len(frequencies))
        yield volume * envelope * tone


def music():
    # C major, A minor, F major, G major: one second each, repeated by the menu.
    progression = [(261.63, 329.63, 392.00), (220.00, 261.63, 329.63),
                   (174.61, 220.00, 261.63), (196.00, 246.94, 293.66)]
    for frequencies in progression:
        yield from chord(frequencies, 1.0, 0.35)


def click():
    count = int(RATE * 0.25)
    for i in range(count):
        t = i / RATE
        attack = min(1.0, i / 40)
        yield 0.5 * attack * math.exp(-t * 18) * (
            math.sin(2 * math.pi * 880 * t) + 0.5 * math.sin(2 * math.pi * 1320 * t)) / 1.5


def convert():
    for name in ("convert-im6.q16", "magick", "convert"):
        if shutil.which(name):
            return name
    sys.exit("make-demo-assets: ImageMagick is needed for the pictures")


def pictures():
    im = convert()
    subprocess.run([im, "-size", "640x400", f"gradient:{NAVY}-{AMBER}",
                    "-fill", "#ffd682", "-draw", "circle 430,250 430,195",
                    "-fill", TEAL, "-draw",
                    "polygon 0,400 0,300 120,260 260,310 380,270 520,320 640,280 640,400",
                    "-fill", NAVY, "-draw",
                    "polygon 0,400 0,350 160,320 300,360 460,330 640,365 640,400",
                    "-quality", "85", f"{DEMO}/RESOURCE/picture.jpg"], check=True)
    serif = f"{FONTS}/LiberationSerif-Bold.ttf"
    subprocess.run([im, "-size", "480x280", f"xc:{NAVY}",
                    "-fill", "none", "-stroke", AMBER, "-strokewidth", "3",
                    "-draw", "rectangle 6,6 473,273", "-stroke", "none",
                    f"{DEMO}/RESOURCE/logo.png", "-geometry", "+40+60", "-composite",
                    "-font", serif, "-pointsize", "34", "-fill", "white",
                    "-annotate", "+156+112", "Kestrane Menu", "-annotate", "+156+150", "Demo",
                    "-font", f"{FONTS}/LiberationSans-Italic.ttf", "-pointsize", "18",
                    "-fill", AMBER, "-annotate", "+40+220",
                    "Everything on this medium, one click away.",
                    "-font", f"{FONTS}/LiberationSans-Regular.ttf", "-pointsize", "13",
                    "-fill", "#c8d2dc", "-annotate", "+40+252", "Starting the menu ...",
                    "-define", "png:exclude-chunks=date,time", "-depth", "8",
                    f"PNG24:{ACCESS}/splash.png"],
                   check=True)


def archive():
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "readme.txt"), "w", newline="\r\n",
                  encoding="cp1252") as text:
            text.write("Unpacked by the Kestrane Menu\n\n"
                       "The \"Unpack an archive\" button unpacked Samples.miroar into your\n"
                       "temporary folder (TQV) and opened this file from there.\n")
        with open(os.path.join(folder, "sample data.txt"), "w", newline="\r\n",
                  encoding="cp1252") as text:
            text.write("A second file of the archive, unpacked beside readme.txt.\n")
        target = f"{DEMO}/Extras/Samples.miroar"
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if os.path.exists(target):
            os.remove(target)
        subprocess.run(["dist/menupack", "create", folder, target], check=True)


def write_utf16(path, text):
    """UTF-16 LE with a byte-order mark and CR LF: what the text viewer shows character for
    character."""
    with open(path, "wb") as out:
        out.write(b"\xff\xfe" + text.replace("\n", "\r\n").encode("utf-16-le"))


def plain_text(markdown):
    """docs/format.md as a plain text for a narrow viewer: headings on lines of their own (the
    upper ones in capitals), code and links as their text, each paragraph and list item on one
    line so that the viewer wraps it."""
    blocks = []  # lines of output; a paragraph grows by joining
    joinable = False
    for line in markdown.splitlines():
        if re.fullmatch(r"\|[-| ]+\|", line):
            continue
        is_heading = line.startswith("#")
        line = re.sub(r"\[([^\]]+)\]\([^)]*\)", r"\1", line)
        line = line.replace("`", "").replace("**", "")
        heading = re.match(r"(#+) (.*)", line) if is_heading else None
        if heading:
            level, title = len(heading.group(1)), heading.group(2)
            if blocks and blocks[-1] != "":
                blocks.append("")
            blocks += [title.upper() if level <= 2 else title, ""]
            joinable = False
        elif not line.strip():
            if blocks and blocks[-1] != "":
                blocks.append("")
            joinable = False
        elif line.startswith("|") and line.endswith("|"):
            blocks.append(" | ".join(cell.strip() for cell in line[1:-1].split("|")))
            joinable = False
        elif line.startswith("    ") and not joinable:
            blocks.append(line)  # a code example keeps its line
        elif joinable and not re.match(r"(- |\d+\. )", line):
            blocks[-1] += " " + line.strip()
        else:
            blocks.append(line)
            joinable = True
    return "\n".join(blocks).strip() + "\n"


def rtf_text(text):
    """Characters outside ASCII as RTF Unicode escapes, with a "?" for readers without them."""
    return "".join(c if ord(c) < 128 else "\\u%d?" % ord(c) for c in text)


def texts():
    with open("docs/format.md", encoding="utf-8") as source:
        write_utf16(f"{DEMO}/RESOURCE/Reference.txt", plain_text(source.read()))
    body = r"\pard\plain\f0\fs20 "
    title = r"\pard\plain\sb120\f1\fs26\cf1\b "
    item = r"\pard\plain\li300\fi-200\tx300\f0\fs20 \bullet\tab "
    paragraphs = [
        r"\pard\plain\f1\fs36\cf1\b About the Kestrane Menu\par",
        body + r"This page is an \b RTF\b0  file shown in a \i text viewer\i0 : a [TEXTAREA-001] "
        r"section whose TEXTFILE ends in \cf2\b .rtf\b0\cf0 . Plain texts show as they are; an "
        r"RTF file keeps its fonts, sizes and colours.\par",
        title + r"Every kind of object\par",
        item + r"Images, group boxes and static texts\par",
        item + r"Buttons in eight styles, with popup menus and list boxes\par",
        item + r"Text viewers, like this one\par",
        item + r"A tooltip area and tooltip boxes\par",
        title + r"Made for media\par",
        body + r"The menu runs from a CD, a DVD or a USB stick, from any drive letter: file "
        r"names start with %CURRENTDIR%.\par",
        body + r"\sb120\cf3\i " + rtf_text("Größe, façade, naïve: characters beyond ASCII "
                                          "come through as \u201cUnicode\u201d.") + r"\par",
    ]
    rtf = ("{\\rtf1\\ansi\\ansicpg1252\\deff0"
           "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
           "{\\colortbl;\\red16\\green33\\blue63;\\red191\\green120\\blue0;"
           "\\red29\\green90\\blue110;}\n" + "\n".join(paragraphs) + "\n}\n")
    with open(f"{DEMO}/RESOURCE/About.rtf", "w", newline="\r\n", encoding="ascii") as out:
        out.write(rtf)


def password_code(text):
    """The code that [ACCESS] PASSWORD holds for a password."""
    n = min(len(text), 20)
    if n <= 4:
        return ""
    used = text[:n]
    crc = zlib.crc32(bytes(ord(c) & 0xFF for c in used)) & 0xFFFFFFFF
    return "%02d-%010d-%010u" % (n, sum(ord(c) for c in used), crc)


if __name__ == "__main__":
    write_wave(f"{DEMO}/RESOURCE/music.wav", list(music()))
    write_wave(f"{DEMO}/RESOURCE/click.wav", list(click()))
    pictures()
    archive()
    texts()
    print("PASSWORD for demo1:", password_code("demo1"))
