// The table of parts: a row per part, its memory map and its register sets.
//
// On the 12-bit core the reset vector is the last word of program memory:
// execution starts there and wraps to 0. Where the part has an OSCCAL
// register that word holds the factory MOVLW of its calibration value. The
// ID locations follow program memory (on the parts with 64 words of flash
// data memory behind it, they follow that), and the configuration word is at
// 16'FFF. The enhanced 12-bit core (16F527, 16F570, 12F529T39A/T48A) and the
// 14-bit core jump to the interrupt vector 16'004 on an interrupt. A page is
// the 512 words a GOTO reaches; the data banks are the 32-byte banks that FSR
// bits 5 to 7 (MOVLB on the enhanced core) select.
// On the 14-bit core execution starts at 0, the ID locations are at 16'2000
// to 16'2003 and the configuration word at 16'2007; GOTO reaches 2048 words,
// and RP0 of STATUS picks one of two banks of 128 bytes.
#include <iterator>

#include "parts.h"
#include "register_sets.h"

namespace parts {

namespace {

using namespace sets;

constexpr Core B = Core::BASELINE;
constexpr Core E = Core::ENHANCED;
constexpr Core M = Core::MIDRANGE;
constexpr unsigned PAGE = 512;       // words a GOTO reaches on the 12-bit core
constexpr unsigned PAGE_14 = 2048;   // ... and on the 14-bit core
constexpr unsigned CONFIG = 0xFFF;   // the configuration word of the 12-bit core
constexpr unsigned CONFIG_14 = 0x2007;
constexpr unsigned IDS_14 = 0x2000;
constexpr unsigned NO_VEC = NO_ADDRESS;  // no interrupt vector: the part has no interrupts
constexpr unsigned NO_MEM = NO_ADDRESS;  // no data memory in the image

#define SET(rows) rows, std::size(rows)
#define NONE nullptr, 0

// clang-format off
constexpr Part PARTS[] = {
//   name          core words  page     pages reset  irq     data memory          cal    config     IDs      n banks ram   registers        header              write-only
    {"10F200",     B,   256,   PAGE,    1,    0x0FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x100,   4, 1,  0x1F, SET(R_10F200),   "p10f200.inc",      SET(W_10F200)},
    {"10F202",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x200,   4, 1,  0x1F, SET(R_10F200),   "p10f202.inc",      SET(W_10F200)},
    {"10F204",     B,   256,   PAGE,    1,    0x0FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x100,   4, 1,  0x1F, SET(R_10F204),   "p10f204.inc",      SET(W_10F200)},
    {"10F206",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x200,   4, 1,  0x1F, SET(R_10F204),   "p10f206.inc",      SET(W_10F200)},
    {"10F220",     B,   256,   PAGE,    1,    0x0FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x100,   4, 1,  0x1F, SET(R_10F220),   "p10f220.inc",      SET(W_10F220)},
    {"10F222",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x200,   4, 1,  0x1F, SET(R_10F220),   "p10f222.inc",      SET(W_10F220)},
    {"12C508",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x200,   4, 1,  0x1F, SET(R_12C508),   "p12c508.inc",      SET(W_12C508)},
    {"12C508A",    B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x200,   4, 1,  0x1F, SET(R_12C508A),  "p12c508a.inc",     SET(W_12C508)},
    {"12C509",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 2,  0x3F, SET(R_12C508),   "p12c509.inc",      SET(W_12C508)},
    {"12C509A",    B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 2,  0x3F, SET(R_12C508A),  "p12c509a.inc",     SET(W_12C508)},
    {"12CE518",    B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x200,   4, 1,  0x1F, SET(R_12CE518),  "p12ce518.inc",     SET(W_12C508)},
    {"12CE519",    B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 2,  0x3F, SET(R_12CE518),  "p12ce519.inc",     SET(W_12C508)},
    {"12CR509A",   B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 2,  0x3F, SET(R_12C508A),  "p12cr509a.inc",    SET(W_12C508)},
    {"12F508",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x200,   4, 1,  0x1F, SET(R_12F508),   "p12f508.inc",      SET(W_12F508)},
    {"12F509",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 2,  0x3F, SET(R_12F508),   "p12f509.inc",      SET(W_12F508)},
    {"12F510",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 2,  0x3F, SET(R_12F510),   "p12f510.inc",      SET(W_12F508)},
    {"12F519",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, 0x400, 64, true,  true,  CONFIG,    0x440,   4, 2,  0x3F, SET(R_12F519),   "p12f519.inc",      SET(W_12F519)},
    {"12F520",     B,   1536,  PAGE,    3,    0x5FF, NO_VEC, 0x600, 64, true,  true,  CONFIG,    0x640,   4, 8,  0xFF, SET(R_12F529),   "p12f520.inc",      SET(W_12F529)},
    {"12F529T39A", E,   1536,  PAGE,    3,    0x5FF, 0x004, 0x600, 64, true,   true,  CONFIG,    0x640,   4, 8,  0xFF, SET(R_12F529),   "p12f529t39a.inc",  SET(W_12F529)},
    {"12F529T48A", E,   1536,  PAGE,    3,    0x5FF, 0x004, 0x600, 64, true,   true,  CONFIG,    0x640,   4, 8,  0xFF, SET(R_12F529),   "p12f529t48a.inc",  SET(W_12F529)},
    // Any PIC16C5X: the largest of them, the map of the 16C57.
    {"16C5X",      B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C57),    nullptr,            SET(W_16C55)},
    {"16C52",      B,   384,   PAGE,    1,    0x17F, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x180,   4, 1,  0x1F, SET(R_16C54),    nullptr,            SET(W_16C54)},
    {"16C54",      B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C54),    "p16c54.inc",       SET(W_16C54)},
    {"16C54A",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C54A),   "p16c54a.inc",      SET(W_16C54)},
    {"16C54B",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C54A),   nullptr,            SET(W_16C54)},
    {"16C54C",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C54A),   "p16c54c.inc",      SET(W_16C54)},
    {"16C55",      B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C55),    "p16c55.inc",       SET(W_16C55)},
    {"16C55A",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C55A),   "p16c55a.inc",      SET(W_16C55)},
    {"16C56",      B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x400,   4, 1,  0x1F, SET(R_16C54),    "p16c56.inc",       SET(W_16C54)},
    {"16C56A",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x400,   4, 1,  0x1F, SET(R_16C54A),   "p16c56a.inc",      SET(W_16C54)},
    {"16C57",      B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C57),    "p16c57.inc",       SET(W_16C55)},
    {"16C57C",     B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C57),    "p16c57c.inc",      SET(W_16C55)},
    {"16C58A",     B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C58),    "p16c58a.inc",      SET(W_16C54)},
    {"16C58B",     B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C58),    "p16c58b.inc",      SET(W_16C54)},
    {"16CR54",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C54),    "p16cr54.inc",      SET(W_16C54)},
    {"16CR54A",    B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C54A),   "p16cr54a.inc",     SET(W_16CR54A)},
    {"16CR54B",    B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C54A),   nullptr,            SET(W_16C54)},
    {"16CR54C",    B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C54A),   "p16cr54c.inc",     SET(W_16C54)},
    {"16CR56A",    B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x400,   4, 1,  0x1F, SET(R_16C54A),   "p16cr56a.inc",     SET(W_16C54)},
    {"16CR57A",    B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C55),    "p16cr57a.inc",     SET(W_16C55)},
    {"16CR57B",    B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C57),    "p16cr57b.inc",     SET(W_16C55)},
    {"16CR57C",    B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C57),    "p16cr57c.inc",     SET(W_16C55)},
    {"16CR58A",    B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C58),    "p16cr58a.inc",     SET(W_16C54)},
    {"16CR58B",    B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C58),    "p16cr58b.inc",     SET(W_16C54)},
    {"16C505",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 4,  0x7F, SET(R_16C505),   "p16c505.inc",      SET(W_16C505)},
    {"16F505",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 4,  0x7F, SET(R_16F505),   "p16f505.inc",      SET(W_16F505)},
    {"16F506",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 4,  0x7F, SET(R_16F506),   "p16f506.inc",      SET(W_16F505)},
    {"16F526",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, 0x400, 64, true,  true,  CONFIG,    0x440,   4, 4,  0x7F, SET(R_16F526),   "p16f526.inc",      SET(W_16C505)},
    {"16F527",     E,   1024,  PAGE,    2,    0x3FF, 0x004, 0x400, 64, true,   true,  CONFIG,    0x440,   4, 4,  0x7F, SET(R_16F527),   "p16f527.inc",      SET(W_16F527)},
    {"16F570",     E,   2048,  PAGE,    4,    0x7FF, 0x004, 0x800, 64, true,   true,  CONFIG,    0x840,   4, 8,  0xFF, SET(R_16F570),   "p16f570.inc",      SET(W_16F570)},
    {"16F54",      B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C58),    "p16f54.inc",       SET(W_16F54)},
    {"16F57",      B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C57),    "p16f57.inc",       SET(W_16F57)},
    {"16F59",      B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 8,  0xFF, SET(R_16F59),    "p16f59.inc",       SET(W_16F59)},
    {"16HV540",    B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16HV540),  "p16hv540.inc",     SET(W_16HV540)},
    // rfPIC12F509 (gputils names it RF509AF and RF509AG).
    {"RF509AF",    B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 2,  0x3F, SET(R_12C508A),  "rf509af.inc",      SET(W_12C508)},
    {"RF509AG",    B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 2,  0x3F, SET(R_12C508A),  "rf509ag.inc",      SET(W_12C508)},
    // The MCV parts: the maps of the 12F510, 16F526, 16F54 and 16F57.
    {"MCV08A",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, NO_MEM, 0,  false, true,  CONFIG,    0x400,   4, 2,  0x3F, SET(R_12F510),   "pmcv08a.inc",      SET(W_12F508)},
    {"MCV14A",     B,   1024,  PAGE,    2,    0x3FF, NO_VEC, 0x400, 64, true,  true,  CONFIG,    0x440,   4, 4,  0x7F, SET(R_16F526),   "pmcv14a.inc",      SET(W_16C505)},
    {"MCV18A",     B,   512,   PAGE,    1,    0x1FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x200,   4, 1,  0x1F, SET(R_16C58),    "pmcv18a.inc",      SET(W_16F54)},
    {"MCV28A",     B,   2048,  PAGE,    4,    0x7FF, NO_VEC, NO_MEM, 0,  false, false, CONFIG,    0x800,   4, 4,  0x7F, SET(R_16C57),    "pmcv28a.inc",      SET(W_16F57)},
    // The 14-bit parts that the translators take.
    {"16C71",      M,   1024,  PAGE_14, 1,    0x000, 0x004, NO_MEM, 0,  false,  false, CONFIG_14, IDS_14,  4, 2,  0xAF, SET(R_16C71),    "p16c71.inc",       NONE},
    {"16C710",     M,   512,   PAGE_14, 1,    0x000, 0x004, NO_MEM, 0,  false,  false, CONFIG_14, IDS_14,  4, 2,  0xAF, SET(R_16C710),   "p16c710.inc",      NONE},
    {"16C711",     M,   1024,  PAGE_14, 1,    0x000, 0x004, NO_MEM, 0,  false,  false, CONFIG_14, IDS_14,  4, 2,  0xCF, SET(R_16C710),   "p16c711.inc",      NONE},
    {"16C84",      M,   1024,  PAGE_14, 1,    0x000, 0x004, 0x2100, 64, false,  false, CONFIG_14, IDS_14,  4, 2,  0xAF, SET(R_16C84),    "p16c84.inc",       NONE},
    {"16F84",      M,   1024,  PAGE_14, 1,    0x000, 0x004, 0x2100, 64, false,  false, CONFIG_14, IDS_14,  4, 2,  0xCF, SET(R_16F84),    "p16f84.inc",       NONE},
    {"16F84A",     M,   1024,  PAGE_14, 1,    0x000, 0x004, 0x2100, 64, false,  false, CONFIG_14, IDS_14,  4, 2,  0xCF, SET(R_16F84),    "p16f84a.inc",      NONE},
};
// clang-format on

#undef NONE
#undef SET

// 60 parts of the 12-bit core, 6 of the 14-bit core.
static_assert(std::size(PARTS) == 66, "a part was added or lost: update the table of doc/parts.md too");

}  // namespace

const Part *all_parts(std::size_t &count) {
    count = std::size(PARTS);
    return PARTS;
}

}  // namespace parts
