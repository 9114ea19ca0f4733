"""A private X display for starting installed programs as a desktop would.

Xvfb picks a free display number itself (-displayfd), so tests can run side by
side. Windows are found and keys sent with xdotool, their class read with xprop;
what the screen shows is read from the frame buffer Xvfb keeps in a file (-fbdir,
XWD format).
"""

import os
import re
import select
import struct
import subprocess
import time


class XSessionError(Exception):
    pass


class Screen:
    """One picture of the whole screen: pixel(x, y) gives (red, green, blue)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, self.bytes_per_line = fields[7], fields[11], fields[12]
        red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
        colours = fields[19]
        if bits_per_pixel != 32:
            raise XSessionError(f"frame buffer with {bits_per_pixel} bits per pixel")
        self.pixels = data[header_size + 12 * colours:]
        # Where each colour's byte sits within a pixel's four bytes.
        def byte_of(mask):
            shift = (mask & -mask).bit_length() - 1
            return shift // 8 if byte_order == 0 else 3 - shift // 8
        self.offsets = (byte_of(red_mask), byte_of(green_mask), byte_of(blue_mask))

    def pixel(self, x, y):
        at = y * self.bytes_per_line + 4 * x
        return tuple(self.pixels[at + o] for o in self.offsets)

    def column(self, x, channel):
        """One colour channel of a pixel column, top to bottom, as bytes."""
        start = 4 * x + self.offsets[channel]
        return self.pixels[start:start + self.height * self.bytes_per_line:self.bytes_per_line]

    def row(self, y, channel):
        start = y * self.bytes_per_line + self.offsets[channel]
        return self.pixels[start:start + 4 * self.width:4]


class XSession:
    def __init__(self, workdir, width=1024, height=768):
        self.fbdir = os.path.join(workdir, "framebuffer")
        os.makedirs(self.fbdir, exist_ok=True)
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-fbdir", self.fbdir, "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(write_end)
        # The number comes with a line end; closing the pipe before that would
        # make the server's second write fail and the server quit.
        answer = b""
        deadline = time.monotonic() + 30
        while not answer.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], deadline - time.monotonic())
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                break
            answer += chunk
        os.close(read_end)
        number = answer.decode().strip()
        if not number.isdigit():
            self.server.kill()
            raise XSessionError("Xvfb did not start: " + self.server.communicate()[1].decode())
        self.display = ":" + number
        runtime = os.path.join(workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=runtime)
        # The suite runs offscreen; here the programs must draw on the display.
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DIVAVURO_HELP_DIR"):
            self.env.pop(name, None)
        self.processes = []

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.server.terminate()
        self.server.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self, command, cwd, env=None):
        log = open(os.path.join(cwd, os.path.basename(command[0]) + ".log"), "wb")
        process = subprocess.Popen(command, cwd=cwd, env=dict(self.env, **(env or {})),
                                   stdout=log, stderr=subprocess.STDOUT)
        process.log_path = log.name
        self.processes.append(process)
        return process

    def xdotool(self, *args, check=False):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                                text=True, timeout=15)
        if check and result.returncode != 0:
            raise XSessionError(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
        return result

    def windows(self, *criteria):
        result = self.xdotool("search", *criteria)
        return set(result.stdout.split())

    def name_of(self, window):
        return self.xdotool("getwindowname", window).stdout.rstrip("\n")

    def class_of(self, window):
        """The class half of the window's WM_CLASS, exactly as the program set it (the
        desktop matches it against the menu entry's StartupWMClass)."""
        result = subprocess.run(["xprop", "-id", window, "WM_CLASS"], env=self.env,
                                capture_output=True, text=True, timeout=15)
        names = re.findall(r'"([^"]*)"', result.stdout)
        return names[1] if len(names) == 2 else None

    def geometry(self, window):
        out = self.xdotool("getwindowgeometry", "--shell", window, check=True).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def wait_for_window(self, name_pattern, window_class, process, timeout=20):
        """The visible window of the process's class whose name matches; fails when the
        process ends first or nothing shows within the time."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if process.poll() is not None:
                raise XSessionError(f"{process.args[0]} ended with {process.returncode}: "
                                    + open(process.log_path, errors="replace").read())
            named = self.windows("--onlyvisible", "--name", name_pattern)
            of_class = sorted(w for w in named if self.class_of(w) == window_class)
            if of_class:
                return of_class[0]
            time.sleep(0.2)
        shown = {w: (self.name_of(w), self.class_of(w))
                 for w in self.windows("--onlyvisible", "--name", ".")}
        raise XSessionError(f"no window '{name_pattern}' of class '{window_class}' within "
                            f"{timeout} s; visible: {shown}")

    def press(self, window, key):
        # Without a window manager, focus is set directly and the key goes to it.
        self.xdotool("windowfocus", "--sync", window, check=True)
        self.xdotool("key", key, check=True)

    def screen(self):
        return Screen(os.path.join(self.fbdir, "Xvfb_screen0"))

    def wait_for_screen(self, test, timeout=15):
        """Reads the screen until test(screen) gives a result that is not None."""
        deadline = time.monotonic() + timeout
        while True:
            result = test(self.screen())
            if result is not None or time.monotonic() > deadline:
                return result
            time.sleep(0.3)
