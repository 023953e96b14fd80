#!/usr/bin/env python3
"""The certificate table of a PE file, seen from outside the program.

certificate_entry.py check EXE
    fails unless the table is one entry whose PKCS#7 signature fills it,
    with nothing after the signature but zeros up to 8-byte alignment.
certificate_entry.py block-after-signature SIGNED STAMPED_UNSIGNED OUT
    writes OUT: SIGNED with the identity block of STAMPED_UNSIGNED (an
    unsigned image whose entry holds only the block) placed after the
    signature inside its entry, as installers stamped earlier hold it.
"""
import struct
import sys


def table(image):
    pe = struct.unpack_from("<I", image, 60)[0]
    magic = struct.unpack_from("<H", image, pe + 24)[0]
    directory = pe + 24 + (112 if magic == 0x20B else 96) + 4 * 8
    offset, size = struct.unpack_from("<II", image, directory)
    return directory, offset, size


def der_length(data):
    length = data[1]
    header = 2
    if length & 0x80:
        count = length & 0x7F
        length = int.from_bytes(data[2:2 + count], "big")
        header += count
    return header + length


def check(path):
    image = open(path, "rb").read()
    _, offset, size = table(image)
    if offset == 0 or offset + size != len(image):
        sys.exit(f"{path}: no certificate table at the end of the file")
    entry_length = struct.unpack_from("<I", image, offset)[0]
    if entry_length != size:
        sys.exit(f"{path}: the entry is {entry_length} bytes in a table of {size}")
    signature = image[offset + 8:offset + size]
    after = signature[der_length(signature):]
    if len(after) >= 8 or any(after):
        sys.exit(f"{path}: {len(after)} bytes follow the signature in its entry")
    print(f"{path}: the signature fills its entry ({len(after)} bytes of alignment)")


def block_after_signature(signed, stamped, out):
    image = bytearray(open(signed, "rb").read())
    directory, offset, size = table(image)
    marked = open(stamped, "rb").read()
    _, marked_offset, _ = table(marked)
    block = marked[marked_offset + 8:marked_offset + struct.unpack_from("<I", marked, marked_offset)[0]]
    signature = bytes(image[offset + 8:offset + size])
    del image[offset + 8:]
    image += signature[:der_length(signature)] + block
    image += b"\0" * (-len(image) % 8)
    struct.pack_into("<I", image, offset, len(image) - offset)
    struct.pack_into("<II", image, directory, offset, len(image) - offset)
    open(out, "wb").write(image)


if __name__ == "__main__":
    if sys.argv[1:2] == ["check"] and len(sys.argv) == 3:
        check(sys.argv[2])
    elif sys.argv[1:2] == ["block-after-signature"] and len(sys.argv) == 5:
        block_after_signature(*sys.argv[2:])
    else:
        sys.exit(__doc__)
