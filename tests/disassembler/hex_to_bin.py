#!/usr/bin/env python3
"""Turn an Intel HEX file written by gpasm (INHX8M or INHX32) into a .BIN
program image for DIS_C5X: two bytes per 12-bit word, low byte first, from
the lowest word address present to the highest. Words the HEX file leaves
out are filled with 16'FFF, the value of an erased word.

usage: hex_to_bin.py input.hex output.bin [--from WORD_ADDRESS]
"""
import sys


def read_hex(path):
    data = {}
    base = 0
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            if not line.startswith(':'):
                sys.exit(f"{path}:{number}: not an Intel HEX record")
            raw = bytes.fromhex(line[1:])
            if sum(raw) & 0xFF:
                sys.exit(f"{path}:{number}: checksum error")
            count, addr, kind = raw[0], (raw[1] << 8) | raw[2], raw[3]
            payload = raw[4:4 + count]
            if kind == 0:
                for i, b in enumerate(payload):
                    data[base + addr + i] = b
            elif kind == 1:
                break
            elif kind == 4:
                base = ((payload[0] << 8) | payload[1]) << 16
            elif kind == 2:
                base = ((payload[0] << 8) | payload[1]) << 4
    return data


def main():
    args = sys.argv[1:]
    start = None
    if '--from' in args:
        i = args.index('--from')
        start = int(args[i + 1], 0)
        del args[i:i + 2]
    if len(args) != 2:
        sys.exit(__doc__)
    data = read_hex(args[0])
    # the configuration word lies far above the program memory: leave it out
    data = {a: b for a, b in data.items() if a < 0x2000}
    if not data:
        open(args[1], 'wb').close()
        return
    first = min(data) // 2 if start is None else start
    last = max(data) // 2
    image = bytearray()
    for word in range(first, last + 1):
        image.append(data.get(2 * word, 0xFF))
        image.append(data.get(2 * word + 1, 0x0F))
    with open(args[1], 'wb') as f:
        f.write(image)


if __name__ == '__main__':
    main()
