# SPDX-License-Identifier: MIT
# Reads what a Windows program file carries, as the system and Explorer
# read it: the resources (by type and id), the version information, the
# icon groups with their images, and the PE header's fields that a build
# sets (time stamp, checksum, the certificate table of a signature).
import struct

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


class PeFile:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not a PE file")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        self.machine, sections, self.timestamp = struct.unpack_from("<HHI", data, pe + 4)
        optional_size = struct.unpack_from("<H", data, pe + 20)[0]
        self.optional = pe + 24
        magic = struct.unpack_from("<H", data, self.optional)[0]
        self.checksum_offset = self.optional + 64
        self.checksum = struct.unpack_from("<I", data, self.checksum_offset)[0]
        directories = self.optional + (96 if magic == 0x10B else 112)
        self.directories = [struct.unpack_from("<II", data, directories + 8 * i) for i in range(16)]
        table = self.optional + optional_size
        self.sections = []
        for i in range(sections):
            _name, vsize, vaddr, rsize, raddr = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((vaddr, max(vsize, rsize), raddr))

    def at(self, rva):
        """The file offset of a virtual address."""
        for vaddr, size, raddr in self.sections:
            if vaddr <= rva < vaddr + size:
                return rva - vaddr + raddr
        raise ValueError(f"address {rva:#x} in no section")

    @property
    def certificate_table(self):
        """(file offset, size) of the signature's table; (0, 0) unsigned."""
        return self.directories[4]

    def resources(self):
        """{(type, id): bytes} of every resource (the first language of each)."""
        rva, size = self.directories[2]
        if not size:
            return {}
        base = self.at(rva)

        def entries(offset):
            named, ids = struct.unpack_from("<HH", self.data, base + offset + 12)
            for i in range(named + ids):
                name, target = struct.unpack_from("<II", self.data, base + offset + 16 + 8 * i)
                yield name, target

        found = {}
        for kind, types in entries(0):
            for ident, languages in entries(types & 0x7FFFFFFF):
                _, leaf = next(entries(languages & 0x7FFFFFFF))
                data_rva, length = struct.unpack_from("<II", self.data, base + leaf)
                key = (kind, ident if not ident & 0x80000000 else self.name(base, ident & 0x7FFFFFFF))
                found[key] = self.data[self.at(data_rva):self.at(data_rva) + length]
        return found

    def name(self, base, offset):
        length = struct.unpack_from("<H", self.data, base + offset)[0]
        return self.data[base + offset + 2:base + offset + 2 + 2 * length].decode("utf-16-le")


def version_info(block):
    """(fixed file info as a dict, {string name: value}, [translations])
    of an RT_VERSION resource."""
    fixed, strings, translations = {}, {}, []

    def node(offset):
        length, value_length, kind = struct.unpack_from("<HHH", block, offset)
        end = block.index(b"\0\0", offset + 6)
        while (end - offset - 6) % 2:
            end = block.index(b"\0\0", end + 1)
        key = block[offset + 6:end].decode("utf-16-le")
        value = (end + 2 + 3) & ~3
        size = value_length * (2 if kind == 1 else 1)
        children = (value + size + 3) & ~3
        return key, block[value:value + size], children, offset + length

    key, value, child, end = node(0)
    if key != "VS_VERSION_INFO":
        raise ValueError("no VS_VERSION_INFO")
    signature, _, fms, fls, pms, pls = struct.unpack_from("<IIIIII", value)
    fixed = {"signature": signature, "file": (fms >> 16, fms & 0xFFFF, fls >> 16, fls & 0xFFFF),
             "product": (pms >> 16, pms & 0xFFFF, pls >> 16, pls & 0xFFFF)}
    while child < end:
        name, _, grandchild, next_child = node(child)
        while grandchild < next_child:
            table, table_value, entry, table_end = node(grandchild)
            if name == "StringFileInfo":
                while entry < table_end:
                    string, text, _, entry = node(entry)
                    strings[string] = text.decode("utf-16-le").rstrip("\0")
                    entry = (entry + 3) & ~3
            elif table == "Translation":
                translations += [struct.unpack_from("<HH", table_value, i) for i in range(0, len(table_value), 4)]
            grandchild = (table_end + 3) & ~3
        child = (next_child + 3) & ~3
    return fixed, strings, translations


def icon_group(resources, ident):
    """[(width, height, bit count, image bytes)] of an icon group."""
    block = resources[(RT_GROUP_ICON, ident)]
    _, _, count = struct.unpack_from("<HHH", block)
    images = []
    for i in range(count):
        width, height, _, _, _, bits, _, icon = struct.unpack_from("<BBBBHHIH", block, 6 + 14 * i)
        images.append((width or 256, height or 256, bits, resources[(RT_ICON, icon)]))
    return images


def image_pixels(image):
    """(width, height, bit count, [(r, g, b, a)] top-down) of an icon image:
    a PNG (8-bit RGBA, no interlace) or a 32-bit bitmap."""
    import zlib
    if image[:8] == b"\x89PNG\r\n\x1a\n":
        at, idat, header = 8, b"", None
        while at < len(image):
            length, kind = struct.unpack_from(">I4s", image, at)
            body = image[at + 8:at + 8 + length]
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"IDAT":
                idat += body
            at += 12 + length
        width, height, depth, colour, _, _, interlace = header
        if (depth, colour, interlace) != (8, 6, 0):
            raise ValueError(f"PNG of depth {depth}, colour type {colour}")
        raw, stride, rows, previous = zlib.decompress(idat), 4 * width, [], bytes(4 * width)
        for y in range(height):
            kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for x in range(stride):
                left = line[x - 4] if x >= 4 else 0
                up, corner = previous[x], previous[x - 4] if x >= 4 else 0
                if kind == 1:
                    line[x] = (line[x] + left) & 255
                elif kind == 2:
                    line[x] = (line[x] + up) & 255
                elif kind == 3:
                    line[x] = (line[x] + (left + up) // 2) & 255
                elif kind == 4:
                    p = left + up - corner
                    near = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))[2]
                    line[x] = (line[x] + near) & 255
            rows.append(bytes(line))
            previous = line
        return width, height, 32, [tuple(row[i:i + 4]) for row in rows for i in range(0, stride, 4)]
    _, width, height2, _, bits = struct.unpack_from("<IiiHH", image)
    if bits != 32:
        return width, height2 // 2, bits, []
    rows = [image[40 + 4 * width * y:40 + 4 * width * (y + 1)] for y in range(height2 // 2)]
    return width, height2 // 2, 32, [(row[i + 2], row[i + 1], row[i], row[i + 3]) for row in reversed(rows)
                                     for i in range(0, 4 * width, 4)]
