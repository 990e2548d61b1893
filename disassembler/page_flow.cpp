// DIS_C5X page flow: the page bits PA0..PA2 of STATUS followed along the code,
// so that a GOTO or CALL names the address it really reaches.
//
// A GOTO takes bits 8..0 of its target from the word and the bits above from
// the page bits; a CALL takes bits 7..0, clears bit 8; a write to PCL sets bits
// 7..0, clears bit 8. So wherever a jump, call or computed jump lands, the page
// bits select the page of that address; BCF, BSF, CLRF and MOVWF of STATUS
// change them on the way, and a RETLW leaves them as the routine set them.
//
// The code is followed from the start address, the reset vector (where a
// reset clears the page bits) and the interrupt vector (where they are what
// the code the interrupt stopped had): through each instruction to the next,
// both ways behind a skip, to the targets of jumps and calls whose page is
// known, into the entries of a computed jump. Each routine (the code reached from
// one CALL target) is followed once; the page bits behind a CALL are those
// its RETLWs leave. Where paths that select different pages meet, the page is
// not known: the jump there keeps its word and says so.
#include <algorithm>
#include <bitset>
#include <map>
#include <unordered_map>

#include "dis.h"
#include "parts.h"

namespace dis {

namespace {

// What the part's table says of its pages: the address of STATUS, the bit
// of PA0 (PA1 and PA2 follow it), the words of a page, the pages.
struct PageFacts {
    int status = 3;
    int first_page_bit = 5;
    uint32_t page_words = 512;
    uint32_t pages = 1;
};

PageFacts facts_of_part() {
    PageFacts f;
    // the part answered by its name, else the PIC16C54 to PIC16C57 of the number
    const parts::Part *part = S.PART != nullptr ? S.PART : parts::find_part("16C" + std::to_string(S.PROC_NUMBER));
    if (part == nullptr) part = parts::find_part("16C57");
    f.page_words = part->page_words;
    f.pages = part->pages;
    if (const parts::Register *status = parts::find_register(*part, "STATUS")) {
        f.status = static_cast<int>(status->address);
        if (const parts::Bit *pa0 = parts::find_bit(*status, "PA0")) f.first_page_bit = static_cast<int>(pa0->number);
    }
    return f;
}

// The facts the flow under way works with (set when it starts).
PageFacts following;
const PageFacts &facts() { return following; }
constexpr int W_CHOICES_BITS = 4;  // a computed jump is followed to at most 16 places W makes
// Nodes followed at most (routine, address); beyond, the flow is given up and
// every target stays as the word gives it.
constexpr size_t NODE_LIMIT = 1u << 21;

// What is known at an instruction: the page bits (a mask of those known and
// their values, bit 0 for PA0) and the bits of W (a mask of those known and
// their values).
struct Known {
    uint8_t pa_mask = 0;
    uint8_t pa = 0;
    uint8_t w_mask = 0;
    uint8_t w = 0;
    bool operator==(const Known &o) const {
        return pa_mask == o.pa_mask && pa == o.pa && w_mask == o.w_mask && w == o.w;
    }
};

Known join(const Known &a, const Known &b) {
    Known j;
    j.pa_mask = static_cast<uint8_t>(a.pa_mask & b.pa_mask & ~(a.pa ^ b.pa));
    j.pa = static_cast<uint8_t>(a.pa & j.pa_mask);
    j.w_mask = static_cast<uint8_t>(a.w_mask & b.w_mask & ~(a.w ^ b.w));
    j.w = static_cast<uint8_t>(a.w & j.w_mask);
    return j;
}

// The page bits this part has: one for two pages, two for four, three for eight.
uint8_t page_bits_mask() {
    uint8_t mask = 0;
    for (uint32_t pages = facts().pages; pages > 1; pages = (pages + 1) / 2) mask = static_cast<uint8_t>(mask * 2 + 1);
    return mask;
}

Known at_page(uint32_t address) {
    Known k;
    k.pa_mask = page_bits_mask();
    k.pa = static_cast<uint8_t>((address / facts().page_words) & k.pa_mask);
    return k;
}

bool page_known(const Known &k) { return k.pa_mask == page_bits_mask(); }

// What an instruction does to W and to the page bits.
enum class Effect {
    W_LITERAL,    // MOVLW k, CLRW: W = k
    W_AND,        // ANDLW k: W = W & k
    W_OR,         // IORLW k: W = W | k
    W_XOR,        // XORLW k: W = W ^ k
    W_KEEP_ZERO,  // ANDWF f,W: the bits of W known 0 stay 0
    W_KEEP_ONE,   // IORWF f,W: the bits of W known 1 stay 1
    W_ANY,        // any other result in W
    F_AND,        // ANDWF f,F
    F_OR,         // IORWF f,F
    F_XOR,        // XORWF f,F
    F_MOVE,       // MOVWF f
    F_CLEAR,      // CLRF f
    F_SAME,       // MOVF f,F: f as it was
    F_ANY,        // any other result in f
    BIT_CLEAR,    // BCF f,b
    BIT_SET,      // BSF f,b
    NONE,
};
// mask, value, effect (first fit; the words of the flow's own steps never come here)
struct EffectRow {
    uint16_t mask;
    uint16_t value;
    Effect effect;
};
static const EffectRow EFFECTS[] = {
    {0xF00, 0xC00, Effect::W_LITERAL},    // MOVLW   |1100|kkkkkkkk|
    {0xFFF, 0x040, Effect::W_LITERAL},    // CLRW    |000001000000| (k = 0)
    {0xF00, 0xE00, Effect::W_AND},        // ANDLW   |1110|kkkkkkkk|
    {0xF00, 0xD00, Effect::W_OR},         // IORLW   |1101|kkkkkkkk|
    {0xF00, 0xF00, Effect::W_XOR},        // XORLW   |1111|kkkkkkkk|
    {0xFE0, 0x140, Effect::W_KEEP_ZERO},  // ANDWF f,W
    {0xFE0, 0x100, Effect::W_KEEP_ONE},   // IORWF f,W
    {0xFE0, 0x160, Effect::F_AND},        // ANDWF f,F
    {0xFE0, 0x120, Effect::F_OR},         // IORWF f,F
    {0xFE0, 0x1A0, Effect::F_XOR},        // XORWF f,F
    {0xFE0, 0x020, Effect::F_MOVE},       // MOVWF f
    {0xFE0, 0x060, Effect::F_CLEAR},      // CLRF f
    {0xFE0, 0x220, Effect::F_SAME},       // MOVF f,F
    {0xF00, 0x400, Effect::BIT_CLEAR},    // BCF     |0100|bbb|fffff|
    {0xF00, 0x500, Effect::BIT_SET},      // BSF     |0101|bbb|fffff|
    {0xE00, 0x600, Effect::NONE},         // BTFSC, BTFSS
    {0xC20, 0x000, Effect::W_ANY},        // op f,W  |0000|op|0|fffff| to |0011|op|0|fffff|
    {0xC20, 0x020, Effect::F_ANY},        // op f,F
};

Effect effect_of(int w) {
    if (w < 0x040) return (w & 0xFE0) == 0x020 ? Effect::F_MOVE : Effect::NONE;  // NOP, OPTION, TRIS ...
    for (const EffectRow &r : EFFECTS)
        if ((w & r.mask) == r.value) return r.effect;
    return Effect::NONE;
}

// What an instruction leaves of the page bits and W.
Known after(int w, Known k) {
    w &= 0xFFF;
    const uint8_t literal = static_cast<uint8_t>(w & 0xFF);
    const bool status = (w & 31) == facts().status;
    const uint8_t all = page_bits_mask();
    // W and the page bits as the bits 5.. of a STATUS value
    const uint8_t w_mask = static_cast<uint8_t>((k.w_mask >> facts().first_page_bit) & all);
    const uint8_t w_pa = static_cast<uint8_t>((k.w >> facts().first_page_bit) & all);
    auto set_pa = [&k](uint8_t mask, uint8_t value) {
        k.pa_mask = mask;
        k.pa = static_cast<uint8_t>(value & mask);
    };
    switch (effect_of(w)) {
    case Effect::W_LITERAL:
        k.w_mask = 0xFF;
        k.w = literal;
        break;
    case Effect::W_AND:
        k.w_mask = static_cast<uint8_t>((k.w_mask & literal) | ~literal);
        k.w &= literal;
        break;
    case Effect::W_OR:
        k.w_mask |= literal;
        k.w |= literal;
        break;
    case Effect::W_XOR:
        k.w = static_cast<uint8_t>((k.w ^ literal) & k.w_mask);
        break;
    case Effect::W_KEEP_ZERO:
        k.w_mask = static_cast<uint8_t>(k.w_mask & ~k.w);
        k.w = 0;
        break;
    case Effect::W_KEEP_ONE:
        k.w_mask &= k.w;
        break;
    case Effect::W_ANY:
        k.w_mask = 0;
        k.w = 0;
        break;
    case Effect::F_AND:  // a page bit stays where W has a 1, is cleared where W has a 0
        if (status) set_pa(static_cast<uint8_t>((k.pa_mask & w_mask & w_pa) | (w_mask & ~w_pa)), k.pa & w_pa);
        break;
    case Effect::F_OR:  // stays where W has a 0, is set where W has a 1
        if (status) set_pa(static_cast<uint8_t>((k.pa_mask & w_mask & ~w_pa) | (w_mask & w_pa)), k.pa | w_pa);
        break;
    case Effect::F_XOR:  // flips where W has a 1
        if (status) set_pa(static_cast<uint8_t>(k.pa_mask & w_mask), k.pa ^ w_pa);
        break;
    case Effect::F_MOVE:
        if (status) set_pa(w_mask, w_pa);
        break;
    case Effect::F_CLEAR:
        if (status) set_pa(all, 0);
        break;
    case Effect::F_ANY:
        if (status) set_pa(0, 0);
        break;
    case Effect::BIT_CLEAR:
    case Effect::BIT_SET: {
        const int bit = ((w >> 5) & 7) - facts().first_page_bit;
        if (status && bit >= 0 && ((all >> bit) & 1)) {
            const uint8_t one = static_cast<uint8_t>(1 << bit);
            set_pa(k.pa_mask | one, effect_of(w) == Effect::BIT_SET ? k.pa | one : k.pa & ~one);
        }
        break;
    }
    case Effect::F_SAME:
    case Effect::NONE:
        break;
    }
    return k;
}

// The writes to PCL and what they leave in it: mask, value, operation,
// whether W and the carry count.
enum class PclOp_ { ADD, SUB, IOR, AND, XOR, INC, DEC, COM, SWAP, RR, RL, CLEAR, MOVE, BIT_CLEAR, BIT_SET };
struct PclOp {
    uint16_t mask;
    uint16_t value;
    PclOp_ op;
    bool uses_w;
    bool uses_carry;
};
static const PclOp PCL_OPS[] = {
    {0xFFF, 0x1E2, PclOp_::ADD, true, false},         // ADDWF PCL,F
    {0xFFF, 0x0A2, PclOp_::SUB, true, false},         // SUBWF PCL,F
    {0xFFF, 0x122, PclOp_::IOR, true, false},         // IORWF PCL,F
    {0xFFF, 0x162, PclOp_::AND, true, false},         // ANDWF PCL,F
    {0xFFF, 0x1A2, PclOp_::XOR, true, false},         // XORWF PCL,F
    {0xFFF, 0x2A2, PclOp_::INC, false, false},        // INCF PCL,F
    {0xFFF, 0x0E2, PclOp_::DEC, false, false},        // DECF PCL,F
    {0xFFF, 0x262, PclOp_::COM, false, false},        // COMF PCL,F
    {0xFFF, 0x3A2, PclOp_::SWAP, false, false},       // SWAPF PCL,F
    {0xFFF, 0x322, PclOp_::RR, false, true},          // RRF PCL,F
    {0xFFF, 0x362, PclOp_::RL, false, true},          // RLF PCL,F
    {0xFFF, 0x062, PclOp_::CLEAR, false, false},      // CLRF PCL
    {0xFFF, 0x022, PclOp_::MOVE, true, false},        // MOVWF PCL
    {0xF1F, 0x402, PclOp_::BIT_CLEAR, false, false},  // BCF PCL,b
    {0xF1F, 0x502, PclOp_::BIT_SET, false, false},    // BSF PCL,b
};

const PclOp *pcl_op_of(int w) {
    for (const PclOp &p : PCL_OPS)
        if ((w & 0xFFFF & ~0xF000 & p.mask) == p.value && (w & 0xF000) == 0) return &p;
    return nullptr;
}

int pcl_result(PclOp_ op, int pcl, int w, int bit, int carry) {
    switch (op) {
    case PclOp_::ADD: return pcl + w;
    case PclOp_::SUB: return pcl - w;
    case PclOp_::IOR: return pcl | w;
    case PclOp_::AND: return pcl & w;
    case PclOp_::XOR: return pcl ^ w;
    case PclOp_::INC: return pcl + 1;
    case PclOp_::DEC: return pcl - 1;
    case PclOp_::COM: return ~pcl;
    case PclOp_::SWAP: return (pcl >> 4) | (pcl << 4);
    case PclOp_::RR: return (pcl >> 1) | (carry << 7);
    case PclOp_::RL: return (pcl << 1) | carry;
    case PclOp_::CLEAR: return 0;
    case PclOp_::MOVE: return w;
    case PclOp_::BIT_CLEAR: return pcl & ~bit;
    case PclOp_::BIT_SET: return pcl | bit;
    }
    return pcl;
}

struct Flow {
    uint32_t memory = 0;
    std::unordered_map<uint64_t, Known> nodes;             // (routine, address)
    std::unordered_map<uint32_t, Known> returns;           // routine: what its RETLWs leave
    std::unordered_map<uint32_t, std::vector<uint64_t>> calls;  // routine: the CALLs of it
    std::vector<uint64_t> work;
    std::map<uint32_t, std::vector<uint32_t>> computed;    // where code goes behind a computed jump
    std::unordered_map<uint32_t, bool> lost;               // routine: a path of it was not followed
    bool given_up = false;

    static uint64_t key(uint32_t routine, uint32_t address) { return (uint64_t{routine} << 32) | address; }

    uint32_t next(uint32_t a) const { return a + 1 == memory ? 0 : a + 1; }

    void reach(uint32_t routine, uint32_t address, const Known &k) {
        int w = 0;
        if (address >= memory || !WORD_AT(address, w) || HOLE_AT(address)) return;  // program memory only
        auto [it, fresh] = nodes.emplace(key(routine, address), k);
        if (!fresh) {
            Known j = join(it->second, k);
            if (j == it->second) return;
            it->second = j;
        }
        if (nodes.size() > NODE_LIMIT) given_up = true;
        work.push_back(key(routine, address));
    }

    // Behind a CALL of routine: what its RETLWs leave, W not known.
    void come_back(uint64_t call, const Known &left) {
        Known k = left;
        k.w_mask = 0;
        reach(static_cast<uint32_t>(call >> 32), next(static_cast<uint32_t>(call)), k);
    }

    // A write to PCL where W is one of a few values (or not needed): every
    // address it can make. PCL reads as the address behind the instruction;
    // bit 8 of the program counter is cleared, the page bits give the rest.
    std::vector<uint32_t> entries_by_w(uint32_t a, int w, const Known &k) const {
        std::vector<uint32_t> entries;
        const PclOp *op = pcl_op_of(w);
        if (op == nullptr) return entries;
        const int unknown_w = static_cast<int>(std::bitset<8>(static_cast<uint8_t>(~k.w_mask)).count());
        if (op->uses_w && unknown_w > W_CHOICES_BITS) return entries;
        const uint32_t base = page_known(k) ? k.pa * facts().page_words : a / facts().page_words * facts().page_words;
        const int pcl = static_cast<int>((a + 1) & 0xFF);
        const int bit = 1 << ((w >> 5) & 7);
        for (int v = 0; v < 256; ++v) {
            if ((v & k.w_mask) != k.w || (!op->uses_w && v != k.w)) continue;
            for (int carry = 0; carry < 2; ++carry) {
                if (!op->uses_carry && carry) break;
                const uint32_t target = base + static_cast<uint32_t>(pcl_result(op->op, pcl, v, bit, carry) & 0xFF);
                if (std::find(entries.begin(), entries.end(), target) == entries.end()) entries.push_back(target);
            }
        }
        return entries;
    }

    void step(uint64_t node) {
        const uint32_t routine = static_cast<uint32_t>(node >> 32);
        const uint32_t a = static_cast<uint32_t>(node);
        const Known k = nodes[node];
        int w = 0;
        WORD_AT(a, w);
        const uint32_t page = k.pa * facts().page_words;
        if (!IS_INSTRUCTION(w)) return;
        switch (FLOW_OF(w)) {  // RETURN, RETFIE and 16'FFF go on as any other word
        case FlowKind::SLEEP:
            return;
        case FlowKind::GOTO:
            if (page_known(k))
                reach(routine, page + (w & 0x1FF), k);
            else
                lost[routine] = true;
            return;
        case FlowKind::CALL: {
            if (!page_known(k)) {
                lost[routine] = true;
                come_back(node, Known());
                return;
            }
            const uint32_t target = page + (w & 0xFF);
            Known entry = k;
            entry.w_mask = 0;
            calls[target].push_back(node);
            reach(target, target, entry);
            auto r = returns.find(target);
            if (r != returns.end()) come_back(node, r->second);
            return;
        }
        case FlowKind::RETLW: {
            Known left = k;
            auto [r, fresh] = returns.emplace(routine, left);
            if (!fresh) {
                Known j = join(r->second, left);
                if (j == r->second) return;
                r->second = j;
            }
            for (uint64_t call : calls[routine]) come_back(call, returns[routine]);
            return;
        }
        case FlowKind::SKIP: {
            Known k2 = after(w, k);
            reach(routine, next(a), k2);
            reach(routine, next(next(a)), k2);
            return;
        }
        default:
            break;
        }
        auto c = computed.find(a);
        const std::vector<uint32_t> by_w = entries_by_w(a, w, k);
        for (uint32_t e : by_w) {
            Known entry = at_page(e);
            entry.w_mask = 0;
            reach(routine, e, entry);
        }
        if (WRITES_PCL(w) && c == computed.end() && by_w.empty()) lost[routine] = true;
        if (c != computed.end()) {
            for (uint32_t e : c->second) {
                Known entry = at_page(e);
                entry.w_mask = 0;
                reach(routine, e, entry);
            }
        }
        if (!WRITES_PCL(w)) reach(routine, next(a), after(w, k));
    }

    void run() {
        while (!work.empty() && !given_up) {
            uint64_t node = work.back();
            work.pop_back();
            step(node);
        }
    }
};

}  // namespace

uint32_t PAGE_COUNT() { return facts_of_part().pages; }

uint32_t PAGE_WORDS() { return facts_of_part().page_words; }

void FOLLOW_PAGES() {
    following = facts_of_part();
    S.pages.assign(0, PageAt());
    if (S.ONE_PASS && S.image_bytes.empty()) return;
    Flow flow;
    flow.memory = PROGRAM_MEMORY_WORDS();
    S.END_ADDR = S.START_ADDR + static_cast<uint32_t>(S.image_bytes.size() / 2);  // pass 1 finds the same
    flow.computed = COMPUTED_JUMPS();
    // a reset clears the page bits; an interrupt leaves them as the code it
    // stopped had them (not known); the start address is entered in its own page
    const uint32_t reset_vector = RESET_VECTOR();
    Known reset;
    reset.pa_mask = page_bits_mask();
    flow.reach(reset_vector, reset_vector, reset);
    uint32_t interrupt_vector = 0;
    if (INTERRUPT_VECTOR(interrupt_vector)) flow.reach(interrupt_vector, interrupt_vector, Known());
    flow.reach(S.START_ADDR, S.START_ADDR, at_page(S.START_ADDR));
    flow.run();
    // a CALL of a routine whose RETLW was not found, where a path of the
    // routine could not be followed, goes on with the page not known
    for (bool more = true; more && !flow.given_up;) {
        more = false;
        for (auto &c : flow.calls) {
            if (flow.returns.count(c.first) || !flow.lost[c.first]) continue;
            flow.returns.emplace(c.first, Known());
            for (uint64_t call : c.second) flow.come_back(call, Known());
            more = true;
        }
        flow.run();
    }
    if (flow.given_up) return;

    const uint64_t words = S.image_bytes.size() / 2;
    S.pages.assign(words, PageAt());
    for (const auto &n : flow.nodes) {
        const uint64_t i = static_cast<uint32_t>(n.first) - S.START_ADDR;
        if (i >= words) continue;
        PageAt &p = S.pages[i];
        Known k = n.second;
        if (p.reached) {
            Known before;
            before.pa_mask = p.known ? page_bits_mask() : 0;
            before.pa = p.page;
            k = join(before, k);
        }
        p.reached = true;
        p.known = page_known(k);
        p.page = p.known ? k.pa : 0;
    }
}

PageAt PAGE_AT(uint32_t address) {
    const uint64_t i = static_cast<uint32_t>(address - S.START_ADDR);
    return i < S.pages.size() ? S.pages[i] : PageAt();
}

}  // namespace dis
