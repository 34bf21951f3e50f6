#!/usr/bin/env python3
"""Compresses files with zlib and writes them as C++ byte arrays.

usage: embed_zlib.py OUT.cpp NAMESPACE SYMBOL=FILE [SYMBOL=FILE ...]

For each SYMBOL it defines `const unsigned char SYMBOL[]`, `const uint32_t
SYMBOL_compressed` and `const uint32_t SYMBOL_inflated` in NAMESPACE.
"""
import sys
import zlib


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    out_path, namespace = argv[1], argv[2]
    lines = ["// Generated at build time; do not edit.", "#include <cstdint>", "",
             f"namespace {namespace} {{", ""]
    for spec in argv[3:]:
        symbol, path = spec.split("=", 1)
        with open(path, "rb") as f:
            data = f.read()
        packed = zlib.compress(data, 9)
        lines.append(f"extern const unsigned char {symbol}[] = {{")
        for i in range(0, len(packed), 20):
            lines.append("    " + ",".join(str(b) for b in packed[i:i + 20]) + ",")
        lines.append("};")
        lines.append(f"extern const uint32_t {symbol}_compressed = {len(packed)};")
        lines.append(f"extern const uint32_t {symbol}_inflated = {len(data)};")
        lines.append("")
    lines.append(f"}} // namespace {namespace}")
    with open(out_path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv)
