// The names of the configuration settings of the 12-bit-core parts, as
// gputils' include files give them under "CONFIG Options": one table per
// distinct set, in the header's order, each setting numbered by its group.
#include <iterator>
#include <string_view>

#include "config_names.h"

namespace parts {

namespace {

// clang-format off
//  name  value  setting
// 10F200, 10F202, 10F204, 10F206
inline constexpr ConfigName C_10F200[] = {
    {"_OSC_IntRC", 0xFFF, 0}, {"_IntRC_OSC", 0xFFF, 0},
    {"_WDTE_OFF", 0xFFB, 1}, {"_WDT_OFF", 0xFFB, 1}, {"_WDTE_ON", 0xFFF, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_CP_ON", 0xFF7, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFEF, 3}, {"_MCLRE_ON", 0xFFF, 3},
};
// 10F220, 10F222
inline constexpr ConfigName C_10F220[] = {
    {"_IOSCFS_4MHZ", 0xFFE, 0}, {"_IOSCFS_8MHZ", 0xFFF, 0},
    {"_IOFSCS_4MHZ", 0xFFE, 1}, {"_IOFSCS_8MHZ", 0xFFF, 1},
    {"_MCPU_ON", 0xFFD, 2}, {"_MCPU_OFF", 0xFFF, 2},
    {"_WDTE_OFF", 0xFFB, 3}, {"_WDT_OFF", 0xFFB, 3}, {"_WDTE_ON", 0xFFF, 3}, {"_WDT_ON", 0xFFF, 3},
    {"_CP_ON", 0xFF7, 4}, {"_CP_OFF", 0xFFF, 4},
    {"_MCLRE_OFF", 0xFEF, 5}, {"_MCLRE_ON", 0xFFF, 5},
};
// 12C508, 12C508A, 12C509, 12C509A, 12CE518, 12CE519, 12CR509A, 12F508, 12F509, RF509AF, RF509AG
inline constexpr ConfigName C_12C508[] = {
    {"_OSC_LP", 0xFFC, 0}, {"_LP_OSC", 0xFFC, 0}, {"_OSC_XT", 0xFFD, 0}, {"_XT_OSC", 0xFFD, 0}, {"_OSC_IntRC", 0xFFE, 0}, {"_IntRC_OSC", 0xFFE, 0}, {"_OSC_ExtRC", 0xFFF, 0}, {"_ExtRC_OSC", 0xFFF, 0},
    {"_WDT_OFF", 0xFFB, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_CP_ON", 0xFF7, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFEF, 3}, {"_MCLRE_ON", 0xFFF, 3},
};
// 12F510, MCV08A
inline constexpr ConfigName C_12F510[] = {
    {"_OSC_LP", 0xFFC, 0}, {"_LP_OSC", 0xFFC, 0}, {"_OSC_XT", 0xFFD, 0}, {"_XT_OSC", 0xFFD, 0}, {"_OSC_IntRC", 0xFFE, 0}, {"_IntRC_OSC", 0xFFE, 0}, {"_OSC_ExtRC", 0xFFF, 0}, {"_ExtRC_OSC", 0xFFF, 0},
    {"_WDT_OFF", 0xFFB, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_CP_ON", 0xFF7, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFEF, 3}, {"_MCLRE_ON", 0xFFF, 3},
    {"_IOSCFS_OFF", 0xFDF, 4}, {"_IOSCFS_ON", 0xFFF, 4},
};
// 12F519
inline constexpr ConfigName C_12F519[] = {
    {"_FOSC_LP", 0xFFC, 0}, {"_LP_OSC", 0xFFC, 0}, {"_FOSC_XT", 0xFFD, 0}, {"_XT_OSC", 0xFFD, 0}, {"_FOSC_INTRC", 0xFFE, 0}, {"_IntRC_OSC", 0xFFE, 0}, {"_FOSC_EXTRC", 0xFFF, 0}, {"_ExtRC_OSC", 0xFFF, 0},
    {"_WDTE_OFF", 0xFFB, 1}, {"_WDTE_ON", 0xFFF, 1},
    {"_CP_ON", 0xFF7, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFEF, 3}, {"_MCLRE_ON", 0xFFF, 3},
    {"_IOSCFS_4MHz", 0xFDF, 4}, {"_IOSCFS_8MHz", 0xFFF, 4},
    {"_CPDF_ON", 0xFBF, 5}, {"_CPDF_OFF", 0xFFF, 5},
};
// 12F520
inline constexpr ConfigName C_12F520[] = {
    {"_OSC_LP", 0xFFC, 0}, {"_OSC_XT", 0xFFD, 0}, {"_OSC_INTRC", 0xFFE, 0}, {"_OSC_EXTRC", 0xFFF, 0},
    {"_WDT_OFF", 0xFFB, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_CP_ON", 0xFF7, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLR_OFF", 0xFEF, 3}, {"_MCLR_ON", 0xFFF, 3},
    {"_IOSCFS_4MHZ", 0xFDF, 4}, {"_IOSCFS_8MHZ", 0xFFF, 4},
    {"_CPDF_ON", 0xFBF, 5}, {"_CPDF_OFF", 0xFFF, 5},
};
// 12F529T39A, 12F529T48A
inline constexpr ConfigName C_12F529T39A[] = {
    {"_OSC_LP", 0xFFC, 0}, {"_OSC_XT", 0xFFD, 0}, {"_OSC_INTRC", 0xFFE, 0}, {"_OSC_EXTRC", 0xFFF, 0},
    {"_WDT_OFF", 0xFFB, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_PARITY_CLEAR", 0xFF7, 2}, {"_PARITY_SET", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFEF, 3}, {"_MCLRE_ON", 0xFFF, 3},
    {"_IOSCFS_4MHz", 0xFDF, 4}, {"_IOSCFS_8MHz", 0xFFF, 4},
    {"_CPDF_ON", 0xFBF, 5}, {"_CPDF_OFF", 0xFFF, 5},
    {"_CP_ENABLE", 0x97F, 6}, {"_CP_DISABLE", 0xDFF, 6},
};
// 16C54, 16C54A, 16C55, 16C56, 16C57, 16C58A, 16CR54, 16F54, 16F57, 16F59, 16HV540, MCV18A, MCV28A
inline constexpr ConfigName C_16C54[] = {
    {"_OSC_LP", 0xFFC, 0}, {"_LP_OSC", 0xFFC, 0}, {"_OSC_XT", 0xFFD, 0}, {"_XT_OSC", 0xFFD, 0}, {"_OSC_HS", 0xFFE, 0}, {"_HS_OSC", 0xFFE, 0}, {"_OSC_RC", 0xFFF, 0}, {"_RC_OSC", 0xFFF, 0},
    {"_WDT_OFF", 0xFFB, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_CP_ON", 0xFF7, 2}, {"_CP_OFF", 0xFFF, 2},
};
// 16C54C, 16C55A, 16C56A, 16C57C, 16C58B, 16CR54A, 16CR54C, 16CR56A, 16CR57A, 16CR57B, 16CR57C, 16CR58A, 16CR58B
inline constexpr ConfigName C_16C54C[] = {
    {"_OSC_LP", 0xFFC, 0}, {"_LP_OSC", 0xFFC, 0}, {"_OSC_XT", 0xFFD, 0}, {"_XT_OSC", 0xFFD, 0}, {"_OSC_HS", 0xFFE, 0}, {"_HS_OSC", 0xFFE, 0}, {"_OSC_RC", 0xFFF, 0}, {"_RC_OSC", 0xFFF, 0},
    {"_WDT_OFF", 0xFFB, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_CP_ON", 0x007, 2}, {"_CP_OFF", 0xFFF, 2},
};
// 16C505
inline constexpr ConfigName C_16C505[] = {
    {"_OSC_LP", 0xFF8, 0}, {"_LP_OSC", 0xFF8, 0}, {"_OSC_XT", 0xFF9, 0}, {"_XT_OSC", 0xFF9, 0}, {"_OSC_HS", 0xFFA, 0}, {"_HS_OSC", 0xFFA, 0}, {"_OSC_IntRC_RB4EN", 0xFFC, 0}, {"_IntRC_OSC_RB4EN", 0xFFC, 0}, {"_OSC_IntRC_CLKOUTEN", 0xFFD, 0}, {"_IntRC_OSC_CLKOUTEN", 0xFFD, 0}, {"_OSC_ExtRC_RB4EN", 0xFFE, 0}, {"_ExtRC_OSC_RB4EN", 0xFFE, 0}, {"_OSC_ExtRC_CLKOUTEN", 0xFFF, 0}, {"_ExtRC_OSC_CLKOUTEN", 0xFFF, 0},
    {"_WDT_OFF", 0xFF7, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_CP_ON", 0x02F, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFDF, 3}, {"_MCLRE_ON", 0xFFF, 3},
};
// 16F505
inline constexpr ConfigName C_16F505[] = {
    {"_OSC_LP", 0xFF8, 0}, {"_LP_OSC", 0xFF8, 0}, {"_OSC_XT", 0xFF9, 0}, {"_XT_OSC", 0xFF9, 0}, {"_OSC_HS", 0xFFA, 0}, {"_HS_OSC", 0xFFA, 0}, {"_OSC_EC", 0xFFB, 0}, {"_EC_RB4EN", 0xFFB, 0}, {"_OSC_IntRC_RB4EN", 0xFFC, 0}, {"_IntRC_OSC_RB4EN", 0xFFC, 0}, {"_OSC_IntRC_CLKOUTEN", 0xFFD, 0}, {"_IntRC_OSC_CLKOUTEN", 0xFFD, 0}, {"_OSC_ExtRC_RB4EN", 0xFFE, 0}, {"_ExtRC_OSC_RB4EN", 0xFFE, 0}, {"_OSC_ExtRC_CLKOUTEN", 0xFFF, 0}, {"_ExtRC_OSC_CLKOUTEN", 0xFFF, 0},
    {"_WDT_OFF", 0xFF7, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_CP_ON", 0xFEF, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFDF, 3}, {"_MCLRE_ON", 0xFFF, 3},
};
// 16F506
inline constexpr ConfigName C_16F506[] = {
    {"_OSC_LP", 0xFF8, 0}, {"_LP_OSC", 0xFF8, 0}, {"_OSC_XT", 0xFF9, 0}, {"_XT_OSC", 0xFF9, 0}, {"_OSC_HS", 0xFFA, 0}, {"_HS_OSC", 0xFFA, 0}, {"_OSC_EC", 0xFFB, 0}, {"_EC_OSC", 0xFFB, 0}, {"_OSC_IntRC_RB4EN", 0xFFC, 0}, {"_IntRC_OSC_RB4EN", 0xFFC, 0}, {"_OSC_IntRC_CLKOUTEN", 0xFFD, 0}, {"_IntRC_OSC_CLKOUTEN", 0xFFD, 0}, {"_OSC_ExtRC_RB4EN", 0xFFE, 0}, {"_ExtRC_OSC_RB4EN", 0xFFE, 0}, {"_OSC_ExtRC_CLKOUTEN", 0xFFF, 0}, {"_ExtRC_OSC_CLKOUTEN", 0xFFF, 0},
    {"_WDT_OFF", 0xFF7, 1}, {"_WDT_ON", 0xFFF, 1},
    {"_CP_ON", 0xFEF, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFDF, 3}, {"_MCLRE_ON", 0xFFF, 3},
    {"_IOSCFS_OFF", 0xFBF, 4}, {"_IOSCFS_ON", 0xFFF, 4},
};
// 16F526, MCV14A
inline constexpr ConfigName C_16F526[] = {
    {"_FOSC_LP", 0xFF8, 0}, {"_LP_OSC", 0xFF8, 0}, {"_FOSC_XT", 0xFF9, 0}, {"_XT_OSC", 0xFF9, 0}, {"_FOSC_HS", 0xFFA, 0}, {"_HS_OSC", 0xFFA, 0}, {"_FOSC_EC", 0xFFB, 0}, {"_EC_OSC", 0xFFB, 0}, {"_FOSC_INTRC_RB4", 0xFFC, 0}, {"_IntRC_OSC_RB4", 0xFFC, 0}, {"_FOSC_INTRC_CLKOUT", 0xFFD, 0}, {"_IntRC_OSC_CLKOUT", 0xFFD, 0}, {"_FOSC_ExtRC_RB4", 0xFFE, 0}, {"_ExtRC_OSC_RB4", 0xFFE, 0}, {"_FOSC_ExtRC_CLKOUT", 0xFFF, 0}, {"_ExtRC_OSC_CLKOUT", 0xFFF, 0},
    {"_WDTE_OFF", 0xFF7, 1}, {"_WDTE_ON", 0xFFF, 1},
    {"_CP_ON", 0xFEF, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFDF, 3}, {"_MCLRE_ON", 0xFFF, 3},
    {"_IOSCFS_4MHz", 0xFBF, 4}, {"_IOSCFS_8MHz", 0xFFF, 4},
    {"_CPDF_ON", 0xF7F, 5}, {"_CPDF_OFF", 0xFFF, 5},
};
// 16F527
inline constexpr ConfigName C_16F527[] = {
    {"_FOSC_LP", 0xFF8, 0}, {"_FOSC_XT", 0xFF9, 0}, {"_FOSC_HS", 0xFFA, 0}, {"_FOSC_EC", 0xFFB, 0}, {"_FOSC_INTRC_IO", 0xFFC, 0}, {"_FOSC_INTRC_CLKOUT", 0xFFD, 0}, {"_FOSC_EXTRC_IO", 0xFFE, 0}, {"_FOSC_EXTRC_CLKOUT", 0xFFF, 0},
    {"_WDTE_OFF", 0xFF7, 1}, {"_WDTE_ON", 0xFFF, 1},
    {"_CP_ON", 0xFEF, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_MCLRE_OFF", 0xFDF, 3}, {"_MCLRE_ON", 0xFFF, 3},
    {"_IOSCFS_4MHz", 0xFBF, 4}, {"_IOSCFS_8MHz", 0xFFF, 4},
    {"_CPSW_ON", 0xF7F, 5}, {"_CPSW_OFF", 0xFFF, 5},
    {"_BOREN_OFF", 0xEFF, 6}, {"_BOREN_ON", 0xFFF, 6},
    {"_DRTEN_OFF", 0xDFF, 7}, {"_DRTEN_ON", 0xFFF, 7},
};
// 16F570
inline constexpr ConfigName C_16F570[] = {
    {"_FOSC_LP", 0xFF8, 0}, {"_FOSC_XT", 0xFF9, 0}, {"_FOSC_HS", 0xFFA, 0}, {"_FOSC_EC", 0xFFB, 0}, {"_FOSC_INTRC_IO", 0xFFC, 0}, {"_FOSC_INTRC_CLKOUT", 0xFFD, 0}, {"_FOSC_EXTRC_IO", 0xFFE, 0}, {"_FOSC_EXTRC_CLKOUT", 0xFFF, 0},
    {"_WDTE_OFF", 0xFF7, 1}, {"_WDTE_ON", 0xFFF, 1},
    {"_CP_ON", 0xFEF, 2}, {"_CP_OFF", 0xFFF, 2},
    {"_IOSCFS_4MHz", 0xFBF, 3}, {"_IOSCFS_8MHz", 0xFFF, 3},
    {"_CPSW_ON", 0xF7F, 4}, {"_CPSW_OFF", 0xFFF, 4},
    {"_BOREN_OFF", 0xEFF, 5}, {"_BOREN_ON", 0xFFF, 5},
    {"_DRTEN_OFF", 0xDFF, 6}, {"_DRTEN_ON", 0xFFF, 6},
};
// clang-format on

struct PartNames {
    // This text is matched whole and with its case against the name of a Part, so a row spelled
    // another way is not found and its part gets no setting names.
    const char *part;
    // It points at one of the constant arrays above, which last as long as the program. Nothing
    // here is to be freed, and several parts may share one array.
    const ConfigName *names;
    // The arrays have no end mark, so this number is what bounds a walk over names.
    std::size_t count;
};

// Fills the last two fields of a row, the pointer and the count, from one array, so that the two
// cannot disagree. It needs the array itself: std::size does not compile for a plain pointer.
#define SET(rows) rows, std::size(rows)
// The order of the rows does not matter to the lookup, since no part stands here twice. Which
// array a row names does matter: _CP_ON is 0xFF7 for the 16C54 but 0x007 for the 16C54C, so the
// wrong array would give other values under the same names. A part that shares an existing set
// needs a row here and no new array.
const PartNames PART_NAMES[] = {
    {"10F200", SET(C_10F200)},
    {"10F202", SET(C_10F200)},
    {"10F204", SET(C_10F200)},
    {"10F206", SET(C_10F200)},
    {"10F220", SET(C_10F220)},
    {"10F222", SET(C_10F220)},
    {"12C508", SET(C_12C508)},
    {"12C508A", SET(C_12C508)},
    {"12C509", SET(C_12C508)},
    {"12C509A", SET(C_12C508)},
    {"12CE518", SET(C_12C508)},
    {"12CE519", SET(C_12C508)},
    {"12CR509A", SET(C_12C508)},
    {"12F508", SET(C_12C508)},
    {"12F509", SET(C_12C508)},
    {"12F510", SET(C_12F510)},
    {"12F519", SET(C_12F519)},
    {"12F520", SET(C_12F520)},
    {"12F529T39A", SET(C_12F529T39A)},
    {"12F529T48A", SET(C_12F529T39A)},
    {"16C54", SET(C_16C54)},
    {"16C54A", SET(C_16C54)},
    {"16C54C", SET(C_16C54C)},
    {"16C55", SET(C_16C54)},
    {"16C55A", SET(C_16C54C)},
    {"16C56", SET(C_16C54)},
    {"16C56A", SET(C_16C54C)},
    {"16C57", SET(C_16C54)},
    {"16C57C", SET(C_16C54C)},
    {"16C58A", SET(C_16C54)},
    {"16C58B", SET(C_16C54C)},
    {"16CR54", SET(C_16C54)},
    {"16CR54A", SET(C_16C54C)},
    {"16CR54C", SET(C_16C54C)},
    {"16CR56A", SET(C_16C54C)},
    {"16CR57A", SET(C_16C54C)},
    {"16CR57B", SET(C_16C54C)},
    {"16CR57C", SET(C_16C54C)},
    {"16CR58A", SET(C_16C54C)},
    {"16CR58B", SET(C_16C54C)},
    {"16C505", SET(C_16C505)},
    {"16F505", SET(C_16F505)},
    {"16F506", SET(C_16F506)},
    {"16F526", SET(C_16F526)},
    {"16F527", SET(C_16F527)},
    {"16F570", SET(C_16F570)},
    {"16F54", SET(C_16C54)},
    {"16F57", SET(C_16C54)},
    {"16F59", SET(C_16C54)},
    {"16HV540", SET(C_16C54)},
    {"RF509AF", SET(C_12C508)},
    {"RF509AG", SET(C_12C508)},
    {"MCV08A", SET(C_12F510)},
    {"MCV14A", SET(C_16F526)},
    {"MCV18A", SET(C_16C54)},
    {"MCV28A", SET(C_16C54)},
};
#undef SET

}  // namespace

// Looks the part up by its name alone. The count is written on both ways out, so a caller need not
// set it first, and the pointer returned stays valid for the whole run.
const ConfigName *config_names(const Part &part, std::size_t &count) {
    // A plain search from the top is enough for a table this short. The string_view makes the
    // comparison one of characters, not of pointers.
    for (const PartNames &p : PART_NAMES)
        if (std::string_view(p.part) == part.name) {
            count = p.count;
            return p.names;
        }
    // The zero matters to visit_names, which loops up to the count without testing the pointer for
    // null.
    count = 0;
    return nullptr;
}

// Goes through the settings in header order and picks for each the name that agrees with the word
// on that setting's bits, then checks that the names chosen really give the word. For the 10F200
// and 0xFEB, bits 2 and 4 are clear and bit 3 is set, which gives "_OSC_IntRC & _WDTE_OFF &
// _CP_OFF & _MCLRE_OFF": 0xFFF & 0xFFB & 0xFFF & 0xFEF is 0xFEB.
std::string config_expression(const Part &part, unsigned word) {
    std::size_t count = 0;
    const ConfigName *names = config_names(part, count);
    if (count == 0) return "";
    // The configuration word of these parts has 12 bits. The complements taken below set higher
    // bits as well, and this mask cuts them off.
    constexpr unsigned ALL = 0xFFF;
    std::string text;
    // made is the AND of the values chosen so far and starts with all bits set, which changes
    // nothing in an AND. covered collects the bits that the settings handled so far decide.
    unsigned made = ALL, covered = 0;
    // One pass handles one whole setting, and i moves on at the bottom. This relies on the names
    // of a setting standing side by side: if they were split, each piece would get a mask of its
    // own, made from a part of the names.
    for (std::size_t i = 0; i < count;) {
        // the bits of one setting: those any of its names clears
        std::size_t end = i;
        // A name clears bits of its own setting alone, so the zeros of all its names together show
        // which bits the setting has. For _OSC_LP 0xFFC, _OSC_XT 0xFFD, _OSC_IntRC 0xFFE and
        // _OSC_ExtRC 0xFFF, the mask is 3. The inner loop takes at least the name at i, so end
        // lies behind i and the outer loop comes to its end.
        unsigned mask = 0;
        while (end < count && names[end].setting == names[i].setting) mask |= ~names[end++].value & ALL;
        // a setting that repeats the bits of an earlier one under other names adds nothing
        if (mask == 0 || (mask & covered) != mask) {
            // A mask of 0 belongs to a setting with one possible value, such as the oscillator of
            // the 10F200. It is let in here on purpose, and its first name fits any word. The
            // 10F220 shows the other case: _IOFSCS_ has bit 0 just like _IOSCFS_ before it, and is
            // passed over.
            const ConfigName *chosen = nullptr;
            // The first name that fits wins, so of two spellings with one value, such as _WDTE_OFF
            // and _WDT_OFF, the one listed earlier is written.
            for (std::size_t j = i; j < end && chosen == nullptr; ++j)
                if ((names[j].value & mask) == (word & mask)) chosen = &names[j];
            // A setting of several bits need not have a name for every pattern. On the 16C505,
            // code protection has the mask 0xFD0 and its names give 0 or 0xFD0 there, so the word
            // 0xFCF, with 0xFC0 in those bits, has no expression. The text built so far is
            // dropped, as a partial one would give another word.
            if (chosen == nullptr) return "";
            text += (text.empty() ? "" : " & ") + std::string(chosen->name);
            // The value has ones outside its own setting, so this AND leaves the choices made for
            // other settings as they are.
            made &= chosen->value;
            covered |= mask;
        }
        i = end;
    }
    // Bits that no setting covers are still 1 in made, so a word with a zero there fails the
    // comparison: 0xBFF on the 10F200 finds a name for each setting, but they make 0xFFF. The
    // second test turns away a word wider than 12 bits, such as 0x1FFF, which would otherwise pass
    // once its upper bits are masked off.
    return made == (word & ALL) && word <= ALL ? text : "";
}

}  // namespace parts
