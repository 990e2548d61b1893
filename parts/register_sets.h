// The special registers of the parts and their named bits, each set written
// once and shared by every part that has it (read by part_table.cpp only).
// Names and numbers are those of the parts' data sheets and include files;
// within a register the bits go by number, and a bit with two names gives
// its first name first.
#pragma once

#include <iterator>

#include "parts.h"

namespace parts::sets {

// A register row: name, file address, bits.
#define PARTS_REG(name, address, bits) {name, address, bits, std::size(bits)}
// A row without named bits carries a null pointer and a count of 0, so find_bit and bit_at never
// enter their loops and return nullptr without touching the pointer. The macro is separate from
// PARTS_REG because std::size does not accept nullptr.
#define PARTS_PLAIN(name, address) {name, address, nullptr, 0}
// The address becomes NO_ADDRESS, 0xFFFF, so rows built here belong in the W_ arrays. register_at
// scans the R_ side of a part and compares plain numbers; a latch row placed there would answer a
// query for 0xFFFF as if it were a file register.
#define PARTS_LATCH(name, bits) {name, NO_ADDRESS, bits, std::size(bits)}

// ----- STATUS --------------------------------------------------------------
//                                    name      number
inline constexpr Bit STATUS_PLAIN[] = {{"C", 0}, {"DC", 1}, {"Z", 2}, {"NOT_PD", 3}, {"NOT_TO", 4}};
// Bit 7 has no row here, so bit_at(7) returns nullptr on parts with this set. The register rows
// below keep a pointer to such an array instead of a copy, and one array can serve many parts; a
// change here reaches each of them.
inline constexpr Bit STATUS_PA01[] = {{"C", 0},      {"DC", 1},  {"Z", 2},  {"NOT_PD", 3},
                                      {"NOT_TO", 4}, {"PA0", 5}, {"PA1", 6}};
inline constexpr Bit STATUS_PA012[] = {{"C", 0},      {"DC", 1},  {"Z", 2},   {"NOT_PD", 3},
                                       {"NOT_TO", 4}, {"PA0", 5}, {"PA1", 6}, {"PA2", 7}};
// The index of a row is not its bit number: GPWUF is the sixth row, index 5, but its number is 7.
// The lookups compare the number field and never index by it, so the gap at bits 5 and 6 needs no
// filler rows.
inline constexpr Bit STATUS_GPWUF[] = {{"C", 0}, {"DC", 1}, {"Z", 2}, {"NOT_PD", 3}, {"NOT_TO", 4}, {"GPWUF", 7}};
inline constexpr Bit STATUS_CWUF_GPWUF[] = {{"C", 0},      {"DC", 1},   {"Z", 2},    {"NOT_PD", 3},
                                            {"NOT_TO", 4}, {"CWUF", 6}, {"GPWUF", 7}};
inline constexpr Bit STATUS_PA0_GPWUF[] = {{"C", 0},      {"DC", 1},  {"Z", 2},    {"NOT_PD", 3},
                                           {"NOT_TO", 4}, {"PA0", 5}, {"GPWUF", 7}};
// With both wake-up flags and one page bit all eight numbers are taken. Bit 6 is CWUF here but PA1
// in STATUS_PA01, so a part given the wrong STATUS set still compiles and then answers with the
// wrong name.
inline constexpr Bit STATUS_PA0_CWUF_GPWUF[] = {{"C", 0},      {"DC", 1},  {"Z", 2},    {"NOT_PD", 3},
                                                {"NOT_TO", 4}, {"PA0", 5}, {"CWUF", 6}, {"GPWUF", 7}};
inline constexpr Bit STATUS_PA0_RBWUF[] = {{"C", 0},      {"DC", 1},  {"Z", 2},    {"NOT_PD", 3},
                                           {"NOT_TO", 4}, {"PA0", 5}, {"RBWUF", 7}};
inline constexpr Bit STATUS_PA0_CWUF_RBWUF[] = {{"C", 0},      {"DC", 1},  {"Z", 2},    {"NOT_PD", 3},
                                                {"NOT_TO", 4}, {"PA0", 5}, {"CWUF", 6}, {"RBWUF", 7}};
inline constexpr Bit STATUS_PA01_RBWUF[] = {{"C", 0},      {"DC", 1},  {"Z", 2},   {"NOT_PD", 3},
                                            {"NOT_TO", 4}, {"PA0", 5}, {"PA1", 6}, {"RBWUF", 7}};
// Bit 7 has two rows. bit_at(7) stops at the first and gives NOT_PCWUF, while find_bit finds PCF
// as well and returns its own row, also with number 7. Swapping the two rows would change the name
// given for the bit.
inline constexpr Bit STATUS_16HV540[] = {{"C", 0},   {"DC", 1},  {"Z", 2},          {"NOT_PD", 3}, {"NOT_TO", 4},
                                         {"PA0", 5}, {"PA1", 6}, {"NOT_PCWUF", 7}, {"PCF", 7}};
// Bits 5 to 7 are RP0, RP1 and IRP in place of the page bits and wake-up flags of the sets above,
// so find_bit for PA0 returns nullptr on a 14-bit part.
inline constexpr Bit STATUS_MIDRANGE[] = {{"C", 0},      {"DC", 1},  {"Z", 2},   {"NOT_PD", 3},
                                          {"NOT_TO", 4}, {"RP0", 5}, {"RP1", 6}, {"IRP", 7}};

// ----- OSCCAL --------------------------------------------------------------
inline constexpr Bit OSCCAL_FOSC4[] = {{"FOSC4", 0}, {"CAL0", 1}, {"CAL1", 2}, {"CAL2", 3},
                                       {"CAL3", 4},  {"CAL4", 5}, {"CAL5", 6}, {"CAL6", 7}};
// CALn stands at bit n + 1, and bit 0 stays unnamed where OSCCAL_FOSC4 has FOSC4. The same name
// moves between the OSCCAL sets: CAL0 is bit 1 here, bit 2 in OSCCAL_6 and bit 4 in OSCCAL_4. A
// name therefore has to be looked up through the part's own register row.
inline constexpr Bit OSCCAL_7[] = {{"CAL0", 1}, {"CAL1", 2}, {"CAL2", 3}, {"CAL3", 4},
                                   {"CAL4", 5}, {"CAL5", 6}, {"CAL6", 7}};
inline constexpr Bit OSCCAL_6[] = {{"CAL0", 2}, {"CAL1", 3}, {"CAL2", 4}, {"CAL3", 5}, {"CAL4", 6}, {"CAL5", 7}};
// Four calibration bits in the upper half: CALn is bit n + 4, so CAL3 is bit 7. Bits 0 to 3 have
// no names.
inline constexpr Bit OSCCAL_4[] = {{"CAL0", 4}, {"CAL1", 5}, {"CAL2", 6}, {"CAL3", 7}};
// Eight rows cover six bits, 2 to 7. OSCSLW shares bit 2 with CAL0 and OSCFST shares bit 3 with
// CAL1; the CAL name comes first in both pairs, so bit_at(2) gives CAL0 and bit_at(3) gives CAL1.
inline constexpr Bit OSCCAL_SLW_FST[] = {{"CAL0", 2},   {"OSCSLW", 2}, {"CAL1", 3}, {"OSCFST", 3},
                                         {"CAL2", 4},   {"CAL3", 5},   {"CAL4", 6}, {"CAL5", 7}};

// ----- Ports ---------------------------------------------------------------
inline constexpr Bit GPIO_4[] = {{"GP0", 0}, {"GP1", 1}, {"GP2", 2}, {"GP3", 3}};
inline constexpr Bit GPIO_6[] = {{"GP0", 0}, {"GP1", 1}, {"GP2", 2}, {"GP3", 3}, {"GP4", 4}, {"GP5", 5}};
// The first six rows are those of GPIO_6. SDA and SCL add names for bits 6 and 7, for which bit_at
// returns nullptr with GPIO_6.
inline constexpr Bit GPIO_I2C[] = {{"GP0", 0}, {"GP1", 1}, {"GP2", 2}, {"GP3", 3},
                                   {"GP4", 4}, {"GP5", 5}, {"SDA", 6}, {"SCL", 7}};
// Each bit has its GP name before its RB name. The 12F519 hangs this one array on both its GPIO
// and its PORTB row, so bit_at(2) gives GP2 even when the register was found as PORTB; RB2 is
// still found by name.
inline constexpr Bit GPIO_RB[] = {{"GP0", 0}, {"RB0", 0}, {"GP1", 1}, {"RB1", 1}, {"GP2", 2}, {"RB2", 2},
                                  {"GP3", 3}, {"RB3", 3}, {"GP4", 4}, {"RB4", 4}, {"GP5", 5}, {"RB5", 5}};
// Bit 4 is listed as T0CKI alone. On parts with this set find_bit for RA4 returns nullptr, whereas
// PORTA_5 names the same bit RA4 and does not know T0CKI.
inline constexpr Bit PORTA_T0CKI[] = {{"RA0", 0}, {"RA1", 1}, {"RA2", 2}, {"RA3", 3}, {"T0CKI", 4}};
inline constexpr Bit PORTA_5[] = {{"RA0", 0}, {"RA1", 1}, {"RA2", 2}, {"RA3", 3}, {"RA4", 4}};
inline constexpr Bit PORTA_6[] = {{"RA0", 0}, {"RA1", 1}, {"RA2", 2}, {"RA3", 3}, {"RA4", 4}, {"RA5", 5}};
inline constexpr Bit PORTA_8[] = {{"RA0", 0}, {"RA1", 1}, {"RA2", 2}, {"RA3", 3},
                                  {"RA4", 4}, {"RA5", 5}, {"RA6", 6}, {"RA7", 7}};
inline constexpr Bit PORTB_6[] = {{"RB0", 0}, {"RB1", 1}, {"RB2", 2}, {"RB3", 3}, {"RB4", 4}, {"RB5", 5}};
// The upper half alone: index 0 holds bit 4. bit_at(0) to bit_at(3) return nullptr, which tells a
// caller that the port has no named pin there.
inline constexpr Bit PORTB_4_7[] = {{"RB4", 4}, {"RB5", 5}, {"RB6", 6}, {"RB7", 7}};
inline constexpr Bit PORTB_8[] = {{"RB0", 0}, {"RB1", 1}, {"RB2", 2}, {"RB3", 3},
                                  {"RB4", 4}, {"RB5", 5}, {"RB6", 6}, {"RB7", 7}};
inline constexpr Bit PORTC_6[] = {{"RC0", 0}, {"RC1", 1}, {"RC2", 2}, {"RC3", 3}, {"RC4", 4}, {"RC5", 5}};
inline constexpr Bit PORTC_8[] = {{"RC0", 0}, {"RC1", 1}, {"RC2", 2}, {"RC3", 3},
                                  {"RC4", 4}, {"RC5", 5}, {"RC6", 6}, {"RC7", 7}};
inline constexpr Bit PORTD_8[] = {{"RD0", 0}, {"RD1", 1}, {"RD2", 2}, {"RD3", 3},
                                  {"RD4", 4}, {"RD5", 5}, {"RD6", 6}, {"RD7", 7}};
inline constexpr Bit PORTE_4_7[] = {{"RE4", 4}, {"RE5", 5}, {"RE6", 6}, {"RE7", 7}};

// ----- Comparators, voltage reference, converter, EEPROM, interrupts -------
inline constexpr Bit CMCON0[] = {{"NOT_CWU", 0},     {"CPREF", 1}, {"CNREF", 2},      {"CMPON", 3},
                                 {"NOT_CMPT0CS", 4}, {"POL", 5},   {"NOT_COUTEN", 6}, {"CMPOUT", 7}};
// The same layout as CMCON0 with C1 in the names. Bit 4, for example, is NOT_CMPT0CS there and
// NOT_C1T0CS here.
inline constexpr Bit CM1CON0[] = {{"NOT_C1WU", 0},   {"C1PREF", 1}, {"C1NREF", 2},      {"C1ON", 3},
                                  {"NOT_C1T0CS", 4}, {"C1POL", 5},  {"NOT_C1OUTEN", 6}, {"C1OUT", 7}};
// This is not CM1CON0 with another digit. Bit 4 is C2PREF2, a second reference bit beside C2PREF1
// at bit 1, where CM1CON0 has NOT_C1T0CS, so the set cannot be derived from the other by renaming.
inline constexpr Bit CM2CON0[] = {{"NOT_C2WU", 0}, {"C2PREF1", 1}, {"C2NREF", 2},      {"C2ON", 3},
                                  {"C2PREF2", 4},  {"C2POL", 5},   {"NOT_C2OUTEN", 6}, {"C2OUT", 7}};
inline constexpr Bit VRCON[] = {{"VR0", 0}, {"VR1", 1},  {"VR2", 2},  {"VR3", 3},
                                {"VRR", 5}, {"VROE", 6}, {"VREN", 7}};
// Unlike VRCON, bit 4 is in use: VRR sits at 4 instead of 5. The two output enables run against
// their digits, VROE2 at bit 5 and VROE1 at bit 6, and the rows still go by bit number.
inline constexpr Bit VRCON_2[] = {{"VR0", 0}, {"VR1", 1},   {"VR2", 2},   {"VR3", 3},
                                  {"VRR", 4}, {"VROE2", 5}, {"VROE1", 6}, {"VREN", 7}};
// Bit 1 has three names. A search by name accepts GO_NOT_DONE, GO or NOT_DONE and ends at number 1
// each time; bit_at(1) gives GO_NOT_DONE. Bits 4 and 5 are unnamed.
inline constexpr Bit ADCON0_ANS[] = {{"ADON", 0}, {"GO_NOT_DONE", 1}, {"GO", 1},   {"NOT_DONE", 1},
                                     {"CHS0", 2}, {"CHS1", 3},        {"ANS0", 6}, {"ANS1", 7}};
// ADCON0_ANS with ADCS0 and ADCS1 filling bits 4 and 5, so each bit from 0 to 7 has a name.
inline constexpr Bit ADCON0_ADCS_ANS[] = {{"ADON", 0},  {"GO_NOT_DONE", 1}, {"GO", 1},   {"NOT_DONE", 1},
                                          {"CHS0", 2},  {"CHS1", 3},        {"ADCS0", 4}, {"ADCS1", 5},
                                          {"ANS0", 6},  {"ANS1", 7}};
// Four channel bits push the clock select up: CHS2 and CHS3 take bits 4 and 5, and ADCS0 is bit 6
// here but bit 4 in ADCON0_ADCS_ANS. There is no room left for ANS bits; parts with this set have
// them in the ANSEL register.
inline constexpr Bit ADCON0_CHS4[] = {{"ADON", 0}, {"GO_NOT_DONE", 1}, {"GO", 1},    {"NOT_DONE", 1}, {"CHS0", 2},
                                      {"CHS1", 3}, {"CHS2", 4},        {"CHS3", 5}, {"ADCS0", 6},    {"ADCS1", 7}};
// Not used for every ADRES register: the 12F510, the 16F506 and the 14-bit parts list ADRES as a
// plain row, where find_bit for ADRES0 returns nullptr.
inline constexpr Bit ADRES[] = {{"ADRES0", 0}, {"ADRES1", 1}, {"ADRES2", 2}, {"ADRES3", 3},
                                {"ADRES4", 4}, {"ADRES5", 5}, {"ADRES6", 6}, {"ADRES7", 7}};
inline constexpr Bit ANSEL[] = {{"ANS0", 0}, {"ANS1", 1}, {"ANS2", 2}, {"ANS3", 3},
                                {"ANS4", 4}, {"ANS5", 5}, {"ANS6", 6}, {"ANS7", 7}};
inline constexpr Bit EECON[] = {{"RD", 0}, {"WR", 1}, {"WREN", 2}, {"WRERR", 3}, {"FREE", 4}};
// GIE is bit 0 on the enhanced 12-bit core but bit 7 in the INTCON sets of the 14-bit parts
// further down. Bits 1 to 3 have no names. This set and INTCON_RB differ in bit 4 alone, RAIF
// against RBIF.
inline constexpr Bit INTCON_RA[] = {{"GIE", 0}, {"RAIF", 4}, {"T0IF", 5}, {"CWIF", 6}, {"ADIF", 7}};
inline constexpr Bit INTCON_RB[] = {{"GIE", 0}, {"RBIF", 4}, {"T0IF", 5}, {"CWIF", 6}, {"ADIF", 7}};
// Each enable bit has the number of its flag in INTCON_RA: RAIE and RAIF are both 4, T0IE and T0IF
// 5, CWIE and CWIF 6, ADIE and ADIF 7. Keep the two sets in step.
inline constexpr Bit INTCON1_RA[] = {{"WUR", 0}, {"RAIE", 4}, {"T0IE", 5}, {"CWIE", 6}, {"ADIE", 7}};
inline constexpr Bit INTCON1_RB[] = {{"WUR", 0}, {"RBIE", 4}, {"T0IE", 5}, {"CWIE", 6}, {"ADIE", 7}};
inline constexpr Bit OPACON[] = {{"OPA1ON", 0}, {"OPA2ON", 1}};

// ----- OPTION and TRIS (written by OPTION and TRIS: no file address) -------
inline constexpr Bit OPTION_T0[] = {{"PSA", 3}, {"T0SE", 4}, {"T0CS", 5}};
// OPTION_T0 plus PS0 to PS2. With OPTION_T0 a search for PS0 finds nothing and bits 0 to 2 have no
// name to show.
inline constexpr Bit OPTION_PS[] = {{"PS0", 0}, {"PS1", 1}, {"PS2", 2}, {"PSA", 3}, {"T0SE", 4}, {"T0CS", 5}};
inline constexpr Bit OPTION_GP[] = {{"PS0", 0}, {"PS1", 1},  {"PS2", 2},      {"PSA", 3},
                                    {"T0SE", 4}, {"T0CS", 5}, {"NOT_GPPU", 6}, {"NOT_GPWU", 7}};
inline constexpr Bit OPTION_RB[] = {{"PS0", 0}, {"PS1", 1},  {"PS2", 2},      {"PSA", 3},
                                    {"T0SE", 4}, {"T0CS", 5}, {"NOT_RBPU", 6}, {"NOT_RBWU", 7}};
// Bits 6 and 7 each answer to an RB and a GP name, so source written with either is understood:
// NOT_RBPU and NOT_GPPU both give 6. The RB name comes first and is the one bit_at returns.
inline constexpr Bit OPTION_RB_GP[] = {{"PS0", 0},  {"PS1", 1},      {"PS2", 2},      {"PSA", 3},
                                       {"T0SE", 4}, {"T0CS", 5},     {"NOT_RBPU", 6}, {"NOT_GPPU", 6},
                                       {"NOT_RBWU", 7}, {"NOT_GPWU", 7}};
// Like OPTION_T0 this set names nothing at bits 0 to 2, but it adds the two RB bits at 6 and 7.
inline constexpr Bit OPTION_RB_T0[] = {{"PSA", 3}, {"T0SE", 4}, {"T0CS", 5}, {"NOT_RBPU", 6}, {"NOT_RBWU", 7}};
inline constexpr Bit OPTION_RA[] = {{"PS0", 0}, {"PS1", 1},  {"PS2", 2},      {"PSA", 3},
                                    {"T0SE", 4}, {"T0CS", 5}, {"NOT_RAPU", 6}, {"NOT_RAWU", 7}};
// Ten rows for six bits: 0, 1, 4 and 5 have two names each, SL and RL one. bit_at(0) gives
// NOT_BODEN and find_bit for BE gives 0 as well; bits 6 and 7 are unnamed.
inline constexpr Bit OPTION2[] = {{"NOT_BODEN", 0}, {"BE", 0},  {"BODL", 1},       {"BL", 1}, {"SL", 2},
                                  {"RL", 3},        {"NOT_SWDTEN", 4}, {"SWE", 4}, {"NOT_PCWU", 5}, {"WPC", 5}};
// One name fewer than the port it goes with: the 10F220 has GP3 in its GPIO_4 set, but its TRISIO
// register has no name for bit 3, so bit_at(3) gives a row for the port and nullptr for the latch.
inline constexpr Bit TRISIO_3[] = {{"TRISIO0", 0}, {"TRISIO1", 1}, {"TRISIO2", 2}};
inline constexpr Bit TRISIO_4[] = {{"TRISIO0", 0}, {"TRISIO1", 1}, {"TRISIO2", 2}, {"TRISIO3", 3}};
inline constexpr Bit TRISIO_6[] = {{"TRISIO0", 0}, {"TRISIO1", 1}, {"TRISIO2", 2},
                                   {"TRISIO3", 3}, {"TRISIO4", 4}, {"TRISIO5", 5}};
inline constexpr Bit TRIS_6[] = {{"TRIS0", 0}, {"TRIS1", 1}, {"TRIS2", 2}, {"TRIS3", 3}, {"TRIS4", 4}, {"TRIS5", 5}};
// Ordered like GPIO_RB, with the TRISGPIO name ahead of the TRISB name for each bit. Both latch
// rows of the 12F519 use this array, so a bit looked up by number through TRISB comes back under
// its TRISGPIO name.
inline constexpr Bit TRISGPIO_B[] = {{"TRISGPIO0", 0}, {"TRISB0", 0}, {"TRISGPIO1", 1}, {"TRISB1", 1},
                                     {"TRISGPIO2", 2}, {"TRISB2", 2}, {"TRISGPIO3", 3}, {"TRISB3", 3},
                                     {"TRISGPIO4", 4}, {"TRISB4", 4}, {"TRISGPIO5", 5}, {"TRISB5", 5}};
inline constexpr Bit TRISA_5[] = {{"TRISA0", 0}, {"TRISA1", 1}, {"TRISA2", 2}, {"TRISA3", 3}, {"TRISA4", 4}};
// Bit 3 is left out, so index 3 holds bit 4. The 16F527 pairs this set with PORTA_6, which does
// name RA3: the port's names and the latch's names must not be assumed to match one to one.
inline constexpr Bit TRISA_0124_5[] = {{"TRISA0", 0}, {"TRISA1", 1}, {"TRISA2", 2}, {"TRISA4", 4}, {"TRISA5", 5}};
inline constexpr Bit TRISA_8[] = {{"TRISA0", 0}, {"TRISA1", 1}, {"TRISA2", 2}, {"TRISA3", 3},
                                  {"TRISA4", 4}, {"TRISA5", 5}, {"TRISA6", 6}, {"TRISA7", 7}};
inline constexpr Bit TRISB_6[] = {{"TRISB0", 0}, {"TRISB1", 1}, {"TRISB2", 2},
                                  {"TRISB3", 3}, {"TRISB4", 4}, {"TRISB5", 5}};
inline constexpr Bit TRISB_4_7[] = {{"TRISB4", 4}, {"TRISB5", 5}, {"TRISB6", 6}, {"TRISB7", 7}};
inline constexpr Bit TRISB_8[] = {{"TRISB0", 0}, {"TRISB1", 1}, {"TRISB2", 2}, {"TRISB3", 3},
                                  {"TRISB4", 4}, {"TRISB5", 5}, {"TRISB6", 6}, {"TRISB7", 7}};
inline constexpr Bit TRISC_6[] = {{"TRISC0", 0}, {"TRISC1", 1}, {"TRISC2", 2},
                                  {"TRISC3", 3}, {"TRISC4", 4}, {"TRISC5", 5}};
inline constexpr Bit TRISC_8[] = {{"TRISC0", 0}, {"TRISC1", 1}, {"TRISC2", 2}, {"TRISC3", 3},
                                  {"TRISC4", 4}, {"TRISC5", 5}, {"TRISC6", 6}, {"TRISC7", 7}};
inline constexpr Bit TRISD_8[] = {{"TRISD0", 0}, {"TRISD1", 1}, {"TRISD2", 2}, {"TRISD3", 3},
                                  {"TRISD4", 4}, {"TRISD5", 5}, {"TRISD6", 6}, {"TRISD7", 7}};
inline constexpr Bit TRISE_4_7[] = {{"TRISE4", 4}, {"TRISE5", 5}, {"TRISE6", 6}, {"TRISE7", 7}};

// ----- The 14-bit parts ----------------------------------------------------
inline constexpr Bit INTCON_AD[] = {{"RBIF", 0}, {"INTF", 1}, {"T0IF", 2}, {"RBIE", 3},
                                    {"INTE", 4}, {"T0IE", 5}, {"ADIE", 6}, {"GIE", 7}};
// INTCON_AD with a second name for bits 2 and 5. T0IF and T0IE stay in front, so a search by
// number gives the same names as before, and TMR0IF and TMR0IE are found by name too.
inline constexpr Bit INTCON_AD_TMR0[] = {{"RBIF", 0}, {"INTF", 1}, {"T0IF", 2},  {"TMR0IF", 2}, {"RBIE", 3},
                                         {"INTE", 4}, {"T0IE", 5}, {"TMR0IE", 5}, {"ADIE", 6},   {"GIE", 7}};
// Differs from INTCON_AD in bit 6 alone: EEIE where the parts with a converter have ADIE.
inline constexpr Bit INTCON_EE[] = {{"RBIF", 0}, {"INTF", 1}, {"T0IF", 2}, {"RBIE", 3},
                                    {"INTE", 4}, {"T0IE", 5}, {"EEIE", 6}, {"GIE", 7}};
inline constexpr Bit INTCON_EE_TMR0[] = {{"RBIF", 0}, {"INTF", 1}, {"T0IF", 2},  {"TMR0IF", 2}, {"RBIE", 3},
                                         {"INTE", 4}, {"T0IE", 5}, {"TMR0IE", 5}, {"EEIE", 6},   {"GIE", 7}};
// NOT_RBPU is bit 7 here but bit 6 in OPTION_RB, with INTEDG in its old place. The 14-bit parts
// attach this set to a file register at 0x81, so find_register finds their OPTION_REG and
// find_write_only is not needed.
inline constexpr Bit OPTION_MIDRANGE[] = {{"PS0", 0},  {"PS1", 1},  {"PS2", 2},    {"PSA", 3},
                                          {"T0SE", 4}, {"T0CS", 5}, {"INTEDG", 6}, {"NOT_RBPU", 7}};
// Bit 2 has four names, GO_NOT_DONE first, and ADIF takes bit 1, where the 12-bit sets have their
// GO names. A GO number taken from one core is therefore wrong on the other. Bit 5 is unnamed.
inline constexpr Bit ADCON0_MIDRANGE[] = {{"ADON", 0},     {"ADIF", 1},     {"GO_NOT_DONE", 2}, {"GO", 2},
                                          {"NOT_DONE", 2}, {"GO_DONE", 2}, {"CHS0", 3},        {"CHS1", 4},
                                          {"ADCS0", 6},    {"ADCS1", 7}};
inline constexpr Bit ADCON1_MIDRANGE[] = {{"PCFG0", 0}, {"PCFG1", 1}};
// Two names for bit 0, NOT_BOR ahead of NOT_BO, so bit_at(0) gives NOT_BOR.
inline constexpr Bit PCON[] = {{"NOT_BOR", 0}, {"NOT_BO", 0}, {"NOT_POR", 1}};
// Equal to EECON in bits 0 to 3; bit 4 is EEIF here and FREE there.
inline constexpr Bit EECON1[] = {{"RD", 0}, {"WR", 1}, {"WREN", 2}, {"WRERR", 3}, {"EEIF", 4}};

// ===== File registers, by address ==========================================
#define PARTS_CORE(status) \
    PARTS_PLAIN("INDF", 0x00), PARTS_PLAIN("TMR0", 0x01), PARTS_PLAIN("PCL", 0x02), \
        PARTS_REG("STATUS", 0x03, status), PARTS_PLAIN("FSR", 0x04)

// PIC16C5X and PIC16F5X.
inline constexpr Register R_16C54[] = {PARTS_CORE(STATUS_PLAIN), PARTS_REG("PORTA", 0x05, PORTA_T0CKI),
                                       PARTS_REG("PORTB", 0x06, PORTB_8)};
// The register addresses are those of R_16C54; the difference is the STATUS set, which adds PA0
// and PA1. On an R_16C54 part a search for PA0 returns nullptr.
inline constexpr Register R_16C54A[] = {PARTS_CORE(STATUS_PA01), PARTS_REG("PORTA", 0x05, PORTA_T0CKI),
                                        PARTS_REG("PORTB", 0x06, PORTB_8)};
inline constexpr Register R_16C58[] = {PARTS_CORE(STATUS_PA012), PARTS_REG("PORTA", 0x05, PORTA_T0CKI),
                                       PARTS_REG("PORTB", 0x06, PORTB_8)};
inline constexpr Register R_16C55[] = {PARTS_CORE(STATUS_PLAIN), PARTS_REG("PORTA", 0x05, PORTA_T0CKI),
                                       PARTS_REG("PORTB", 0x06, PORTB_8), PARTS_REG("PORTC", 0x07, PORTC_8)};
inline constexpr Register R_16C55A[] = {PARTS_CORE(STATUS_PA01), PARTS_REG("PORTA", 0x05, PORTA_T0CKI),
                                        PARTS_REG("PORTB", 0x06, PORTB_8), PARTS_REG("PORTC", 0x07, PORTC_8)};
inline constexpr Register R_16C57[] = {PARTS_CORE(STATUS_PA012), PARTS_REG("PORTA", 0x05, PORTA_T0CKI),
                                       PARTS_REG("PORTB", 0x06, PORTB_8), PARTS_REG("PORTC", 0x07, PORTC_8)};
inline constexpr Register R_16F59[] = {PARTS_CORE(STATUS_PA012),         PARTS_REG("PORTA", 0x05, PORTA_T0CKI),
                                       PARTS_REG("PORTB", 0x06, PORTB_8), PARTS_REG("PORTC", 0x07, PORTC_8),
                                       PARTS_REG("PORTD", 0x08, PORTD_8), PARTS_REG("PORTE", 0x09, PORTE_4_7)};
inline constexpr Register R_16HV540[] = {PARTS_CORE(STATUS_16HV540), PARTS_REG("PORTA", 0x05, PORTA_T0CKI),
                                         PARTS_REG("PORTB", 0x06, PORTB_8)};

// PIC10F2xx.
inline constexpr Register R_10F200[] = {PARTS_CORE(STATUS_GPWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_FOSC4),
                                        PARTS_REG("GPIO", 0x06, GPIO_4)};
// Address 0x07 holds CMCON0 here and ADCON0 in R_10F220, so an address means nothing without its
// part.
inline constexpr Register R_10F204[] = {PARTS_CORE(STATUS_CWUF_GPWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_FOSC4),
                                        PARTS_REG("GPIO", 0x06, GPIO_4), PARTS_REG("CMCON0", 0x07, CMCON0)};
inline constexpr Register R_10F220[] = {PARTS_CORE(STATUS_GPWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_FOSC4),
                                        PARTS_REG("GPIO", 0x06, GPIO_4), PARTS_REG("ADCON0", 0x07, ADCON0_ANS),
                                        PARTS_REG("ADRES", 0x08, ADRES)};

// PIC12C5xx, PIC12CE5xx, PIC12F5xx, rfPIC12F509.
inline constexpr Register R_12C508[] = {PARTS_CORE(STATUS_PA0_GPWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_4),
                                        PARTS_REG("GPIO", 0x06, GPIO_6)};
// Same registers and addresses as R_12C508, but another OSCCAL set: CAL0 moves from bit 4 to bit
// 2.
inline constexpr Register R_12C508A[] = {PARTS_CORE(STATUS_PA0_GPWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_SLW_FST),
                                         PARTS_REG("GPIO", 0x06, GPIO_6)};
inline constexpr Register R_12CE518[] = {PARTS_CORE(STATUS_PA0_GPWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_SLW_FST),
                                         PARTS_REG("GPIO", 0x06, GPIO_I2C)};
inline constexpr Register R_12F508[] = {PARTS_CORE(STATUS_PA0_GPWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_7),
                                        PARTS_REG("GPIO", 0x06, GPIO_6)};
inline constexpr Register R_12F510[] = {PARTS_CORE(STATUS_PA0_CWUF_GPWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_7),
                                        PARTS_REG("GPIO", 0x06, GPIO_6),     PARTS_REG("CM1CON0", 0x07, CM1CON0),
                                        PARTS_REG("ADCON0", 0x08, ADCON0_ADCS_ANS), PARTS_PLAIN("ADRES", 0x09)};
// GPIO and PORTB are two rows at 0x06. find_register finds either name, and register_at(0x06)
// stops at GPIO because it comes first. EECON's 0x21 is 0x20 plus 0x01; addresses are compared
// whole, without masking off the bank, so register_at(0x01) still gives TMR0.
inline constexpr Register R_12F519[] = {PARTS_CORE(STATUS_PA0_GPWUF),   PARTS_REG("OSCCAL", 0x05, OSCCAL_7),
                                        PARTS_REG("GPIO", 0x06, GPIO_RB), PARTS_REG("PORTB", 0x06, GPIO_RB),
                                        PARTS_REG("EECON", 0x21, EECON),  PARTS_PLAIN("EEDATA", 0x25),
                                        PARTS_PLAIN("EEADR", 0x26)};
// Port 0x06 is listed as PORTB alone, so unlike on the 12F519 a search for GPIO returns nullptr.
// OSCCAL is a plain row here, so its CAL names are not known on this part.
inline constexpr Register R_12F529[] = {PARTS_CORE(STATUS_PA01_RBWUF), PARTS_PLAIN("OSCCAL", 0x05),
                                        PARTS_REG("PORTB", 0x06, PORTB_6), PARTS_REG("EECON", 0x21, EECON),
                                        PARTS_PLAIN("EEDATA", 0x25),      PARTS_PLAIN("EEADR", 0x26)};

// PIC16C505, PIC16F505/506/526.
inline constexpr Register R_16C505[] = {PARTS_CORE(STATUS_PA0_RBWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_6),
                                        PARTS_REG("PORTB", 0x06, PORTB_6), PARTS_REG("PORTC", 0x07, PORTC_6)};
// R_16C505 with OSCCAL_7 in place of OSCCAL_6: CAL0 is bit 1 here and bit 2 there.
inline constexpr Register R_16F505[] = {PARTS_CORE(STATUS_PA0_RBWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_7),
                                        PARTS_REG("PORTB", 0x06, PORTB_6), PARTS_REG("PORTC", 0x07, PORTC_6)};
// The adres parameter takes a complete row, as the two users differ in whether ADRES has named
// bits. The comma inside PARTS_PLAIN("ADRES", 0x0A) is shielded by its parentheses, so the row
// counts as one argument. It lands between 0x09 and 0x0B, which keeps the rows in address order.
#define PARTS_16F506_FILES(adres)                                                                        \
    PARTS_CORE(STATUS_PA0_CWUF_RBWUF), PARTS_REG("OSCCAL", 0x05, OSCCAL_7),                              \
        PARTS_REG("PORTB", 0x06, PORTB_6), PARTS_REG("PORTC", 0x07, PORTC_6),                            \
        PARTS_REG("CM1CON0", 0x08, CM1CON0), PARTS_REG("ADCON0", 0x09, ADCON0_ADCS_ANS), adres,           \
        PARTS_REG("CM2CON0", 0x0B, CM2CON0), PARTS_REG("VRCON", 0x0C, VRCON)
inline constexpr Register R_16F506[] = {PARTS_16F506_FILES(PARTS_PLAIN("ADRES", 0x0A))};
// The macro ends without a comma, so more rows can follow it. The three added here lie above 0x0C
// and belong at the end to keep the address order.
inline constexpr Register R_16F526[] = {PARTS_16F506_FILES(PARTS_REG("ADRES", 0x0A, ADRES)),
                                        PARTS_REG("EECON", 0x21, EECON), PARTS_PLAIN("EEDATA", 0x25),
                                        PARTS_PLAIN("EEADR", 0x26)};

// The enhanced 12-bit core: PIC16F527 and PIC16F570.
#define PARTS_ENHANCED_FILES(status, porta, portb, intcon, eeprom, vrcon, intcon1)                             \
    PARTS_CORE(status), PARTS_REG("OSCCAL", 0x05, OSCCAL_7), PARTS_REG("PORTA", 0x06, porta),                  \
        PARTS_REG("PORTB", 0x07, portb), PARTS_REG("PORTC", 0x08, PORTC_8),                                    \
        PARTS_REG("ADCON0", 0x09, ADCON0_CHS4), PARTS_REG("ADRES", 0x0A, ADRES),                               \
        PARTS_REG("INTCON", 0x0B, intcon), PARTS_REG("INTCON0", 0x0B, intcon), eeprom,                         \
        PARTS_REG("CM1CON0", 0x27, CM1CON0), PARTS_REG("CM2CON0", 0x28, CM2CON0),                              \
        PARTS_REG("VRCON", 0x29, vrcon), PARTS_REG("ANSEL", 0x2A, ANSEL), PARTS_PLAIN("IW", 0x61),             \
        PARTS_REG("INTCON1", 0x65, intcon1), PARTS_REG("INTIE_REG", 0x65, intcon1),                            \
        PARTS_REG("ISTATUS", 0x66, status), PARTS_PLAIN("IFSR", 0x67), PARTS_PLAIN("IBSR", 0x68),              \
        PARTS_REG("OPACON", 0x69, OPACON)
// Three rows under one name, because PARTS_ENHANCED_FILES expects them as a single argument.
// Arguments are counted before they are expanded, so the name passes as one; the three rows
// written out in the call would count as three and not compile.
#define PARTS_EEPROM_FILES \
    PARTS_REG("EECON", 0x21, EECON), PARTS_PLAIN("EEDATA", 0x25), PARTS_PLAIN("EEADR", 0x26)
// The status argument is used twice, for STATUS at 0x03 and ISTATUS at 0x66, so both show the same
// bits. INTCON and INTCON0 share 0x0B, and INTCON1 and INTIE_REG share 0x65; register_at gives
// INTCON and INTCON1, the first of each pair. OSCCAL at 0x05 moves the ports up by one: PORTA is
// 0x06 here.
inline constexpr Register R_16F527[] = {PARTS_ENHANCED_FILES(STATUS_PA01, PORTA_6, PORTB_4_7, INTCON_RA,
                                                             PARTS_EEPROM_FILES, VRCON, INTCON1_RA)};
// Same addresses as R_16F527, other bit sets. Bit 4 of INTCON is RBIF instead of RAIF, and VRR is
// bit 4 of VRCON instead of bit 5.
inline constexpr Register R_16F570[] = {PARTS_ENHANCED_FILES(STATUS_PA012, PORTA_8, PORTB_8, INTCON_RB,
                                                             PARTS_EEPROM_FILES, VRCON_2, INTCON1_RB)};

// The 14-bit parts.
#define PARTS_MIDRANGE_FILES \
    PARTS_CORE(STATUS_MIDRANGE), PARTS_REG("PORTA", 0x05, PORTA_5), PARTS_REG("PORTB", 0x06, PORTB_8)
// OPTION_REG and the TRIS registers are ordinary rows on this core. Their addresses include the
// bank bit: TRISA at 0x85 is 0x80 plus PORTA's 0x05. find_register and register_at both reach
// them.
inline constexpr Register R_16C71[] = {PARTS_MIDRANGE_FILES,
                                       PARTS_REG("ADCON0", 0x08, ADCON0_MIDRANGE),
                                       PARTS_PLAIN("ADRES", 0x09),
                                       PARTS_PLAIN("PCLATH", 0x0A),
                                       PARTS_REG("INTCON", 0x0B, INTCON_AD),
                                       PARTS_REG("OPTION_REG", 0x81, OPTION_MIDRANGE),
                                       PARTS_REG("TRISA", 0x85, TRISA_5),
                                       PARTS_REG("TRISB", 0x86, TRISB_8),
                                       PARTS_REG("ADCON1", 0x88, ADCON1_MIDRANGE)};
// R_16C71 with two changes: INTCON also knows the TMR0IF and TMR0IE names, and PCON is added at
// 0x87, ahead of ADCON1 at 0x88.
inline constexpr Register R_16C710[] = {PARTS_MIDRANGE_FILES,
                                        PARTS_REG("ADCON0", 0x08, ADCON0_MIDRANGE),
                                        PARTS_PLAIN("ADRES", 0x09),
                                        PARTS_PLAIN("PCLATH", 0x0A),
                                        PARTS_REG("INTCON", 0x0B, INTCON_AD_TMR0),
                                        PARTS_REG("OPTION_REG", 0x81, OPTION_MIDRANGE),
                                        PARTS_REG("TRISA", 0x85, TRISA_5),
                                        PARTS_REG("TRISB", 0x86, TRISB_8),
                                        PARTS_REG("PCON", 0x87, PCON),
                                        PARTS_REG("ADCON1", 0x88, ADCON1_MIDRANGE)};
// The PIC16C84 header names no bits of the ports and TRIS registers.
inline constexpr Register R_16C84[] = {PARTS_CORE(STATUS_MIDRANGE),
                                       PARTS_PLAIN("PORTA", 0x05),
                                       PARTS_PLAIN("PORTB", 0x06),
                                       PARTS_PLAIN("EEDATA", 0x08),
                                       PARTS_PLAIN("EEADR", 0x09),
                                       PARTS_PLAIN("PCLATH", 0x0A),
                                       PARTS_REG("INTCON", 0x0B, INTCON_EE),
                                       PARTS_REG("OPTION_REG", 0x81, OPTION_MIDRANGE),
                                       PARTS_PLAIN("TRISA", 0x85),
                                       PARTS_PLAIN("TRISB", 0x86),
                                       PARTS_REG("EECON1", 0x88, EECON1),
                                       PARTS_PLAIN("EECON2", 0x89)};
// The addresses match R_16C84 row for row, but the ports and TRIS registers have named bits: RB0
// is found here and gives nullptr on the 16C84. INTCON also takes the TMR0 names.
inline constexpr Register R_16F84[] = {PARTS_MIDRANGE_FILES,
                                       PARTS_PLAIN("EEDATA", 0x08),
                                       PARTS_PLAIN("EEADR", 0x09),
                                       PARTS_PLAIN("PCLATH", 0x0A),
                                       PARTS_REG("INTCON", 0x0B, INTCON_EE_TMR0),
                                       PARTS_REG("OPTION_REG", 0x81, OPTION_MIDRANGE),
                                       PARTS_REG("TRISA", 0x85, TRISA_5),
                                       PARTS_REG("TRISB", 0x86, TRISB_8),
                                       PARTS_REG("EECON1", 0x88, EECON1),
                                       PARTS_PLAIN("EECON2", 0x89)};

// ===== Write-only registers (OPTION, TRIS) =================================
inline constexpr Register W_10F200[] = {PARTS_LATCH("OPTION_REG", OPTION_GP), PARTS_LATCH("TRISIO", TRISIO_4)};
inline constexpr Register W_10F220[] = {PARTS_LATCH("OPTION_REG", OPTION_GP), PARTS_LATCH("TRISIO", TRISIO_3)};
// This latch is called TRIS, with bits TRIS0 to TRIS5, while W_12F508 calls it TRISIO. The
// comparison is of whole names, so find_write_only for TRISIO returns nullptr with this set.
inline constexpr Register W_12C508[] = {PARTS_LATCH("OPTION_REG", OPTION_GP), PARTS_LATCH("TRIS", TRIS_6)};
inline constexpr Register W_12F508[] = {PARTS_LATCH("OPTION_REG", OPTION_GP), PARTS_LATCH("TRISIO", TRISIO_6)};
// Two names for the direction latch, as for the port in R_12F519. Both rows have the address
// NO_ADDRESS, so it is by name that they are told apart, and they share one bit array.
inline constexpr Register W_12F519[] = {PARTS_LATCH("OPTION_REG", OPTION_GP), PARTS_LATCH("TRISGPIO", TRISGPIO_B),
                                        PARTS_LATCH("TRISB", TRISGPIO_B)};
inline constexpr Register W_12F529[] = {PARTS_LATCH("OPTION_REG", OPTION_RB_T0), PARTS_LATCH("TRISB", TRISB_6)};
inline constexpr Register W_16C54[] = {PARTS_LATCH("OPTION_REG", OPTION_T0), PARTS_LATCH("TRISA", TRISA_5),
                                       PARTS_LATCH("TRISB", TRISB_8)};
// The first row is named OPTION, where the other W_ arrays have OPTION_REG. With this set a search
// for OPTION_REG returns nullptr, so a caller that wants the option latch of any part has to try
// both names.
inline constexpr Register W_16CR54A[] = {PARTS_LATCH("OPTION", OPTION_T0), PARTS_LATCH("TRISA", TRISA_5),
                                         PARTS_LATCH("TRISB", TRISB_8)};
inline constexpr Register W_16C55[] = {PARTS_LATCH("OPTION_REG", OPTION_T0), PARTS_LATCH("TRISA", TRISA_5),
                                       PARTS_LATCH("TRISB", TRISB_8), PARTS_LATCH("TRISC", TRISC_8)};
// W_16C54 with OPTION_PS, which makes PS0 to PS2 known; the TRIS rows are the same.
inline constexpr Register W_16F54[] = {PARTS_LATCH("OPTION_REG", OPTION_PS), PARTS_LATCH("TRISA", TRISA_5),
                                       PARTS_LATCH("TRISB", TRISB_8)};
inline constexpr Register W_16F57[] = {PARTS_LATCH("OPTION_REG", OPTION_PS), PARTS_LATCH("TRISA", TRISA_5),
                                       PARTS_LATCH("TRISB", TRISB_8), PARTS_LATCH("TRISC", TRISC_8)};
// One TRIS row for each port of R_16F59, A to E. TRISE names bits 4 to 7 just as PORTE does.
inline constexpr Register W_16F59[] = {PARTS_LATCH("OPTION_REG", OPTION_PS), PARTS_LATCH("TRISA", TRISA_5),
                                       PARTS_LATCH("TRISB", TRISB_8),        PARTS_LATCH("TRISC", TRISC_8),
                                       PARTS_LATCH("TRISD", TRISD_8),        PARTS_LATCH("TRISE", TRISE_4_7)};
// OPTION and OPTION2 are separate rows with separate bit sets. Bit 0 is PS0 in the first and
// NOT_BODEN in the second, so the register must be settled before a bit number is turned into a
// name.
inline constexpr Register W_16HV540[] = {PARTS_LATCH("OPTION_REG", OPTION_PS), PARTS_LATCH("OPTION2", OPTION2),
                                         PARTS_LATCH("TRISA", TRISA_5), PARTS_LATCH("TRISB", TRISB_8)};
inline constexpr Register W_16C505[] = {PARTS_LATCH("OPTION_REG", OPTION_RB), PARTS_LATCH("TRISB", TRISB_6),
                                        PARTS_LATCH("TRISC", TRISC_6)};
// Differs from W_16C505 in the option set: NOT_GPPU and NOT_GPWU are accepted besides the RB
// names.
inline constexpr Register W_16F505[] = {PARTS_LATCH("OPTION_REG", OPTION_RB_GP), PARTS_LATCH("TRISB", TRISB_6),
                                        PARTS_LATCH("TRISC", TRISC_6)};
// Bits 6 and 7 of the option latch carry RA names here, NOT_RAPU and NOT_RAWU; the 16F570 below
// uses OPTION_RB, so the same bits are NOT_RBPU and NOT_RBWU there.
inline constexpr Register W_16F527[] = {PARTS_LATCH("OPTION_REG", OPTION_RA), PARTS_LATCH("TRISA", TRISA_0124_5),
                                        PARTS_LATCH("TRISB", TRISB_4_7), PARTS_LATCH("TRISC", TRISC_8)};
inline constexpr Register W_16F570[] = {PARTS_LATCH("OPTION_REG", OPTION_RB), PARTS_LATCH("TRISA", TRISA_8),
                                        PARTS_LATCH("TRISB", TRISB_8), PARTS_LATCH("TRISC", TRISC_8)};

#undef PARTS_MIDRANGE_FILES
#undef PARTS_EEPROM_FILES
#undef PARTS_ENHANCED_FILES
#undef PARTS_16F506_FILES
#undef PARTS_CORE
#undef PARTS_LATCH
#undef PARTS_PLAIN
#undef PARTS_REG

}  // namespace parts::sets
