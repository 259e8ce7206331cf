# SPDX-License-Identifier: MIT
# Reads a built Windows Installer package for the tests: its tables through
# msitools (msiinfo export) and its Summary Information stream straight from
# the compound file (msiinfo does not show the summary's code page).
import os
import struct
import subprocess
import tempfile

# Summary Information property ids.
PID_CODEPAGE, PID_TITLE, PID_SUBJECT, PID_AUTHOR, PID_TEMPLATE, PID_REVNUMBER = 1, 2, 3, 4, 7, 9
_FREE, _END = 0xFFFFFFFF, 0xFFFFFFFE


class CompoundFile:
    """The streams of an OLE compound file (the container of an .msi)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        header = self.data[:512]
        if header[:8] != bytes.fromhex("d0cf11e0a1b11ae1"):
            raise ValueError(f"{path} is no compound file")
        self.sector = 1 << struct.unpack_from("<H", header, 0x1E)[0]
        self.mini_sector = 1 << struct.unpack_from("<H", header, 0x20)[0]
        first_dir, = struct.unpack_from("<I", header, 0x30)
        self.cutoff, first_minifat, _, first_difat, n_difat = struct.unpack_from("<IIIII", header, 0x38)
        fat_sectors = [s for s in struct.unpack_from("<109I", header, 0x4C) if s != _FREE]
        per_sector = self.sector // 4
        while n_difat and first_difat not in (_FREE, _END):
            entries = struct.unpack_from(f"<{per_sector}I", self._sector(first_difat))
            fat_sectors += [s for s in entries[:-1] if s != _FREE]
            first_difat, n_difat = entries[-1], n_difat - 1
        self.fat = [e for s in fat_sectors for e in struct.unpack_from(f"<{per_sector}I", self._sector(s))]
        directory = self._chain(first_dir, self.fat, self._sector)
        self.entries = {}
        for offset in range(0, len(directory), 128):
            entry = directory[offset:offset + 128]
            name_length, kind = struct.unpack_from("<HB", entry, 64)
            if kind == 0:
                continue
            name = entry[:max(name_length - 2, 0)].decode("utf-16-le")
            start, size = struct.unpack_from("<IQ", entry, 116)
            self.entries.setdefault(name, (start, size & 0xFFFFFFFF, kind))
        root_start, root_size, _ = next(v for v in self.entries.values() if v[2] == 5)
        self.mini_stream = self._chain(root_start, self.fat, self._sector)[:root_size]
        minifat = self._chain(first_minifat, self.fat, self._sector) if first_minifat != _END else b""
        self.minifat = list(struct.unpack(f"<{len(minifat) // 4}I", minifat))

    def _sector(self, number):
        start = (number + 1) * self.sector
        return self.data[start:start + self.sector]

    def _mini(self, number):
        start = number * self.mini_sector
        return self.mini_stream[start:start + self.mini_sector]

    @staticmethod
    def _chain(start, fat, read):
        out, seen = [], set()
        while start not in (_END, _FREE) and start not in seen:
            seen.add(start)
            out.append(read(start))
            start = fat[start]
        return b"".join(out)

    def stream(self, name):
        start, size, _ = self.entries[name]
        if size < self.cutoff:
            return self._chain(start, self.minifat, self._mini)[:size]
        return self._chain(start, self.fat, self._sector)[:size]


def summary(path):
    """The Summary Information properties: {property id: value} (the texts
    as bytes, as stored in the summary's code page)."""
    data = CompoundFile(path).stream("\x05SummaryInformation")
    section, = struct.unpack_from("<I", data, 44)
    count, = struct.unpack_from("<I", data, section + 4)
    properties = {}
    for i in range(count):
        pid, offset = struct.unpack_from("<II", data, section + 8 + 8 * i)
        kind, = struct.unpack_from("<I", data, section + offset)
        if kind in (2, 3):  # VT_I2, VT_I4
            properties[pid], = struct.unpack_from("<i", data, section + offset + 4)
        elif kind == 30:  # VT_LPSTR
            length, = struct.unpack_from("<I", data, section + offset + 4)
            properties[pid] = data[section + offset + 8:section + offset + 8 + length].rstrip(b"\0")
        else:
            properties[pid] = kind
    return properties


def table(path, name):
    """The rows of one table as dictionaries of column: text (msiinfo export
    writes UTF-8 whatever the package's code page)."""
    with tempfile.TemporaryDirectory() as folder:
        text = subprocess.run(["msiinfo", "export", os.path.abspath(path), name], check=True, stdout=subprocess.PIPE,
                              cwd=folder).stdout.decode("utf-8")
    lines = text.split("\r\n")
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def codepage(path):
    """The database's code page (its _ForceCodepage)."""
    with tempfile.TemporaryDirectory() as folder:
        text = subprocess.run(["msiinfo", "export", os.path.abspath(path), "_ForceCodepage"], check=True, stdout=subprocess.PIPE,
                              cwd=folder).stdout.decode("ascii")
    return int(text.split("\r\n")[2].split("\t")[0])


if __name__ == "__main__":
    import sys
    for pid, value in sorted(summary(sys.argv[1]).items()):
        print(pid, value)
    print("database code page", codepage(sys.argv[1]))
    os.sys.exit(0)
