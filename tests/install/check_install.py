#!/usr/bin/env python3
"""The installed programs as a desktop sees them.

  check_install.py prefix BUILD_DIR VERSION   cmake --install into a temporary prefix
  check_install.py deb BUILD_DIR VERSION      cpack -G DEB, the package unpacked into
                                              a scratch folder

Either way the installed tree is checked: files where the desktop looks for them,
the .desktop and metainfo files validated, divavuro-tool's --help, --version and
manual page, and both programs started on a private X display: the address book
with a dBase file the installed tool made (its records drawn in the table, F1 opens
the help from the installed place), the pin board with its note and pin.
"""

import configparser
import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The suite runs from the source tree, which gets no __pycache__.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession, XSessionError  # noqa: E402

PROGRAMS = ("divavuro", "davarevi", "divavuro-tool")
# Menus and launchers ask for these; software centres for 64 and 128.
ICON_SIZES = (16, 24, 32, 48, 64, 128)
FIELD_NAMES = ("Anrede;Titel;Name;Vorname;Firma;Strasse;PLZ;Ort;Land;Vorwahl;Telefon;Fax;"
               "Bank;BLZ;KontoNr;EMail;Bemerkung;Info")
SAMPLE_RECORDS = 7
SHARED_MIME_TYPES = "/usr/share/mime/types"


class CheckFailed(Exception):
    pass


def require(condition, message):
    if not condition:
        raise CheckFailed(message)


def run(command, **kwargs):
    kwargs.setdefault("timeout", 120)
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


# --- files ------------------------------------------------------------------

def read_desktop_file(path):
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    require(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG file")
    return struct.unpack(">II", head[16:24])


def check_files(root):
    for program in PROGRAMS:
        path = os.path.join(root, "bin", program)
        require(os.path.isfile(path) and os.access(path, os.X_OK), f"bin/{program} missing")

    desktops = {}
    for path in glob.glob(os.path.join(root, "share/applications/*.desktop")):
        entry = read_desktop_file(path)
        desktops[os.path.basename(path)] = entry
        result = run(["desktop-file-validate", path])
        complaints = [l for l in (result.stdout + result.stderr).splitlines()
                      if "error" in l or "warning" in l]
        require(result.returncode == 0 and not complaints,
                f"desktop-file-validate {path}:\n{result.stdout}{result.stderr}")
        for key in ("Exec", "TryExec"):
            binary = entry[key].split()[0]
            require(os.path.isfile(os.path.join(root, "bin", binary)),
                    f"{path}: {key} names {binary}, which is not in bin/")
        for size in ICON_SIZES:
            icon = os.path.join(root, f"share/icons/hicolor/{size}x{size}/apps/{entry['Icon']}.png")
            require(os.path.isfile(icon), f"{path}: no {size}x{size} icon {entry['Icon']}")
        for mime_type in filter(None, entry.get("MimeType", "").split(";")):
            require(known_mime_type(mime_type), f"{path}: {mime_type} is no shared MIME type")
    require({"divavuro.desktop", "davarevi.desktop"} <= set(desktops),
            f"desktop files: {sorted(desktops)}")
    address_book = desktops["divavuro.desktop"]
    require(address_book["Categories"].split(";")[:2] == ["Office", "ContactManagement"],
            "the address book is not filed under Office;ContactManagement")
    require("application/x-dbf" in address_book["MimeType"], "the address book opens no .dbf")

    for path in glob.glob(os.path.join(root, "share/icons/hicolor/*/apps/*.png")):
        folder = path.split(os.sep)[-3]
        width, height = png_size(path)
        require(folder == f"{width}x{height}", f"{path} is {width}x{height}")

    metainfos = glob.glob(os.path.join(root, "share/metainfo/*.metainfo.xml"))
    require(len(metainfos) == 2, f"metainfo files: {metainfos}")
    for path in metainfos:
        result = run(["appstreamcli", "validate", "--no-net", path])
        require(result.returncode == 0, f"appstreamcli validate {path}:\n{result.stdout}{result.stderr}")
        component = ElementTree.parse(path).getroot()
        require(os.path.basename(path) == component.findtext("id") + ".metainfo.xml",
                f"{path} is not named after its id")
        launchable = component.findtext("launchable[@type='desktop-id']")
        require(launchable in desktops, f"{path}: launches {launchable}, which is not installed")
        for binary in component.iterfind("provides/binary"):
            require(os.path.isfile(os.path.join(root, "bin", binary.text)),
                    f"{path}: provides {binary.text}, which is not in bin/")

    for name in ("divavuro.html", "winhelp.html"):
        require(os.path.isfile(os.path.join(root, "share/divavuro/help", name)),
                f"help text {name} missing")
    return desktops


def known_mime_type(mime_type):
    if not os.path.isfile(SHARED_MIME_TYPES):
        raise CheckFailed(f"{SHARED_MIME_TYPES} missing (package shared-mime-info)")
    with open(SHARED_MIME_TYPES) as f:
        return mime_type in f.read().split()


# --- divavuro-tool --------------------------------------------------------------

def check_tool(root, version):
    tool = os.path.join(root, "bin/divavuro-tool")
    result = run([tool, "--version"])
    require(result.returncode == 0 and result.stdout == f"divavuro-tool {version}\n",
            f"divavuro-tool --version: {result.returncode} {result.stdout!r}")
    result = run([tool, "--help"])
    require(result.returncode == 0 and result.stdout.startswith("Aufruf: divavuro-tool"),
            f"divavuro-tool --help: {result.returncode} {result.stdout!r}")
    usage = result.stdout

    pages = glob.glob(os.path.join(root, "share/man/man1/divavuro-tool.1*"))
    require(len(pages) == 1, f"manual pages: {pages}")
    with (gzip.open if pages[0].endswith(".gz") else open)(pages[0], "rb") as f:
        source = f.read()
    result = subprocess.run(["groff", "-man", "-Tutf8", "-P-cbou", "-ww"], input=source,
                            capture_output=True, timeout=60)
    require(result.returncode == 0 and not result.stderr,
            f"groff warns about the manual page: {result.stderr.decode(errors='replace')}")
    # groff draws "-" as a typographic minus; readers type the plain one.
    page = result.stdout.decode().replace("\u2212", "-").replace("\u2010", "-")
    require(f"divavuro {version}" in page, "the manual page names no or another version")
    commands = re.findall(r"^  (\S+)", usage, re.M) + re.findall(r"--[a-z-]+", usage)
    missing = sorted({c for c in commands if c not in page})
    require(not missing, f"the manual page lacks what --help names: {missing}")


def make_sample(root, folder):
    """A dBase file made by the installed tool from a text data file."""
    text = os.path.join(folder, "adressen.txt")
    lines = [FIELD_NAMES]
    for n in range(1, SAMPLE_RECORDS + 1):
        lines.append(f"Frau;Dr.;Müller-{n};Jürgen;Gärtnerei Öhm;Hauptstraße {n};5067{n};Köln;"
                     f"D;0221;{n}{n}{n}{n};;Sparkasse;37050198;12345;mueller@example.de;;")
    with open(text, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    dbf = os.path.join(folder, "adressen.dbf")
    result = run([os.path.join(root, "bin/divavuro-tool"), "convert", text, dbf])
    require(result.returncode == 0, f"divavuro-tool convert: {result.stderr}")
    result = run([os.path.join(root, "bin/divavuro-tool"), "dump", dbf])
    require(len(result.stdout.splitlines()) == SAMPLE_RECORDS and "Müller-1\t" in result.stdout,
            f"divavuro-tool dump of the sample: {result.stdout!r}")
    # print is handed to the installed divavuro-tool-print, which must be found from bin/.
    pdf = os.path.join(folder, "adressen.pdf")
    result = run([os.path.join(root, "bin/divavuro-tool"), "print", "--field", "Name,50",
                  "--field", "Ort,50", dbf, pdf])
    require(result.returncode == 0 and os.path.isfile(pdf),
            f"divavuro-tool print of the sample: {result.returncode} {result.stderr}")
    with open(pdf, "rb") as f:
        require(f.read(5) == b"%PDF-", "divavuro-tool print wrote no PDF")
    return dbf


# --- the programs on a display ------------------------------------------------

def placements():
    """divavuro.cfg: the main window normal and large, the table in the upper half of
    its client area and the form below, so the table's rows are in sight."""
    def record(left, top, right, bottom):
        return struct.pack("<3H8h", 22, 0, 1, -1, -1, -1, -1, left, top, right, bottom)
    return record(0, 0, 1000, 740) + record(0, 0, 990, 300) + record(0, 300, 990, 600)


def table_rows(screen, records, area):
    """Finds a table of exactly `records` drawn rows within the area (x, y, width,
    height). The black column lines of a row run from its top to its bottom, so
    down the rows with records they form lines that all stop at the last record's
    bottom. Gives (top, row height, line xs), or None."""
    left, top, width, height = area
    ends = {}
    for x in range(left, min(left + width, screen.width)):
        channels = [screen.column(x, ch)[top:top + height] for ch in range(3)]
        # A zero byte where all three channels are zero: a black pixel.
        dark = (int.from_bytes(channels[0], "big") | int.from_bytes(channels[1], "big")
                | int.from_bytes(channels[2], "big")).to_bytes(len(channels[0]), "big")
        for run in re.finditer(rb"\x00{%d,}" % (2 * records), dark):
            ends.setdefault(top + run.end(), []).append((x, top + run.start()))
    for bottom, found in sorted(ends.items(), key=lambda item: -len(item[1])):
        # A text stroke or the header's edge may touch a line: the rows start where
        # most lines start.
        starts = [start for _, start in found]
        rows_top = max(set(starts), key=starts.count)
        lines = [x for i, (x, _) in enumerate(found) if i == 0 or x - found[i - 1][0] > 5]
        row_height, rest = divmod(bottom - rows_top, records)
        if len(lines) >= 6 and rest == 0 and 12 <= row_height <= 40:
            return rows_top, row_height, lines
    return None


def check_rows(screen, top, height, lines, records):
    """Every row holds writing between its column lines, and the first, the current
    record, is highlighted over exactly one row's height."""
    left, right = lines[0], lines[-1]
    for row in range(records):
        colours = [screen.pixel(x, y)
                   for y in range(top + row * height + 2, top + (row + 1) * height - 2)
                   for x in range(left + 1, right) if x not in lines]
        background = max(set(colours), key=colours.count)
        ink = len(colours) - colours.count(background)
        require(ink >= 30, f"table row {row + 1} shows no text ({ink} pixels)")
    highlight = 0
    for x in range(left + 1, right):
        y = top
        while y < top + 2 * height and screen.pixel(x, y) != (0, 0, 255):
            y += 1
        run = 0
        while y + run < screen.height and screen.pixel(x, y + run) == (0, 0, 255):
            run += 1
        highlight = max(highlight, run)
    # The dotted focus frame may take the row's first and last pixel line.
    require(height - 2 <= highlight <= height,
            f"the current record's highlight is {highlight} pixels high, a row {height}")


def check_address_book(session, root, desktop, work):
    folder = os.path.join(work, "adressbuch")
    os.makedirs(folder)
    dbf = make_sample(root, folder)
    with open(os.path.join(folder, "divavuro.cfg"), "wb") as f:
        f.write(placements())
    # The help must come from the installed place, not from a build tree nearby.
    for up in range(4):
        near = os.path.normpath(os.path.join(root, "bin", *([".."] * up), "help"))
        require(not os.path.isdir(near), f"{near} would hide the installed help texts")

    command = [os.path.join(root, "bin", desktop["Exec"].split()[0])]
    command += [dbf if arg == "%f" else arg for arg in desktop["Exec"].split()[1:]]
    process = session.start(command, folder, {"DIVAVURO_CONFIG_DIR": os.path.join(folder, "config")})
    window = session.wait_for_window("^Merolin - ", desktop["StartupWMClass"], process)
    caption = session.name_of(window)
    require(caption == "Merolin - " + dbf, f"caption {caption!r}")

    area = session.geometry(window)
    last_complaint = ["no table of that many rows"]

    def shows_records(screen):
        # Every load asks which file field feeds which address field; the sample's
        # fields come in the address fields' order, as the dialog proposes.
        for dialog in session.windows("--onlyvisible", "--name", "^Feld-Zuordnung$"):
            session.press(dialog, "Return")
            return None
        found = table_rows(screen, SAMPLE_RECORDS, area)
        try:
            require(found is not None, f"no table of {SAMPLE_RECORDS} rows")
            check_rows(screen, *found, SAMPLE_RECORDS)
            return found
        except CheckFailed as complaint:
            last_complaint[0] = str(complaint)
            return None
    # Drawing takes a moment after the window shows.
    found = session.wait_for_screen(shows_records)
    require(found is not None, f"the records are not shown: {last_complaint[0]}")

    session.press(window, "F1")
    help_window = session.wait_for_window("^Hilfe", desktop["StartupWMClass"], process)
    title = session.name_of(help_window)
    # The help window's caption carries the help file's title only when it found the file.
    require(title == "Hilfe - Merolin", f"help window {title!r}: help text not found")
    print(f"  address book: {SAMPLE_RECORDS} rows of {found[1]} pixels at y {found[0]}, "
          f"help window '{title}'")


def check_pin_board(session, root, desktop, work):
    folder = os.path.join(work, "pinnwand")
    os.makedirs(folder)
    command = [os.path.join(root, "bin", arg) if i == 0 else arg
               for i, arg in enumerate(desktop["Exec"].split()) if not arg.startswith("%")]
    process = session.start(command, folder, {"DIVAVURO_CONFIG_DIR": os.path.join(folder, "config")})
    window = session.wait_for_window("^DavaRevi$", desktop["StartupWMClass"], process)
    x, y, width, height = session.geometry(window)
    require((width, height) == (250, 200), f"the note is {width}x{height}")

    def drawn(screen):
        colours = [screen.pixel(x + i, y + j) for j in range(height) for i in range(width)]
        grey, red = colours.count((192, 192, 192)), colours.count((255, 0, 0))
        return (grey, red) if grey > width * height // 4 and red > 20 else None
    found = session.wait_for_screen(drawn)
    require(found is not None, "the note with its pin is not drawn")
    print(f"  pin board: note at {x},{y}, {found[0]} grey and {found[1]} red pixels")


def check_tree(root, version):
    print(f"checking the programs installed in {root}")
    desktops = check_files(root)
    check_tool(root, version)
    work = tempfile.mkdtemp(prefix="divavuro-desktop-")
    try:
        with XSession(work) as session:
            check_address_book(session, root, desktops["divavuro.desktop"], work)
            check_pin_board(session, root, desktops["davarevi.desktop"], work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


# --- the two ways in ------------------------------------------------------------

def installed_prefix(build_dir, version, scratch):
    prefix = os.path.join(scratch, "prefix")
    result = run(["cmake", "--install", build_dir, "--prefix", prefix])
    require(result.returncode == 0, f"cmake --install:\n{result.stdout}{result.stderr}")
    check_tree(prefix, version)


def debian_package(build_dir, version, scratch):
    out = os.path.join(scratch, "package")
    result = run(["cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                  "-G", "DEB", "-B", out], timeout=600)
    require(result.returncode == 0, f"cpack:\n{result.stdout}{result.stderr}")
    packages = glob.glob(os.path.join(out, "*.deb"))
    require(len(packages) == 1, f"packages: {packages}")
    package = packages[0]
    info = run(["dpkg-deb", "-I", package]).stdout
    print(info)
    fields = dict(re.findall(r"^ (\S+): (.*)$", info, re.M))
    architecture = run(["dpkg", "--print-architecture"]).stdout.strip()
    require(fields.get("Package") == "divavuro" and fields.get("Version") == version
            and fields.get("Architecture") == architecture, f"control fields: {fields}")
    depends = [alternative.split()[0] for part in fields.get("Depends", "").split(",")
               for alternative in part.split("|")[:1]]
    for needed in ("libqt6widgets6", "fonts-liberation2", "qt6-translations-l10n"):
        require(needed in depends, f"Depends lacks {needed}: {depends}")
    for name in depends:
        require(run(["apt-cache", "show", "--no-all-versions", name]).returncode == 0,
                f"Depends names {name}, which apt does not know")
    # apt resolves the package's dependencies as `apt-get install ./package.deb` would.
    result = run(["apt-get", "install", "--simulate", "--no-install-recommends", package])
    require(result.returncode == 0 and re.search(r"^Inst divavuro ", result.stdout, re.M),
            f"apt-get install --simulate:\n{result.stdout}{result.stderr}")

    unpacked = os.path.join(scratch, "root")
    require(run(["dpkg-deb", "-x", package, unpacked]).returncode == 0, "dpkg-deb -x failed")
    listing = run(["dpkg-deb", "-c", package]).stdout
    require(" ./usr/bin/divavuro\n" in listing, "the package has no ./usr/bin/divavuro")
    check_tree(os.path.join(unpacked, "usr"), version)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("prefix", "deb"):
        print(__doc__)
        return 2
    way, build_dir, version = sys.argv[1:]
    scratch = tempfile.mkdtemp(prefix="divavuro-install-")
    try:
        (installed_prefix if way == "prefix" else debian_package)(build_dir, version, scratch)
    except (CheckFailed, XSessionError, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("install: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
