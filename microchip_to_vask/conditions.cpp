/*
 * Follows nested conditional blocks while a source is read ahead, working out for each branch
 * whether it is taken, skipped or not known. FOLLOW_BLOCK looks up a statement's first word and
 * pushes, changes or pops a frame of Blocks::open, and Blocks::state folds that stack into one
 * answer. An IF gets its condition from MCHIP_VALUE, an IFDEF or IFNDEF from the name sets in
 * Blocks, which are only read here. Statements have to come in source order, because each result
 * rests on the frames left by those before.
 */
#include "conditions.h"

#include <array>
#include <iterator>

#include "expressions.h"
#include "scanner.h"
#include "values.h"

namespace c5x_vask {

using platform::upcase;

namespace {

struct BlockWordRow {
    const char *word;  // upper case, "#" kept
    BlockWord kind;
};
static const BlockWordRow BLOCK_WORDS[] = {
    // word     kind
    {"IF", BlockWord::IF},         {"#IF", BlockWord::IF},         {"IFDEF", BlockWord::IFDEF},
    {"#IFDEF", BlockWord::IFDEF},  {"IFNDEF", BlockWord::IFNDEF},  {"#IFNDEF", BlockWord::IFNDEF},
    {"ELIF", BlockWord::ELIF},     {"#ELIF", BlockWord::ELIF},     {"ELSE", BlockWord::ELSE},
    {"#ELSE", BlockWord::ELSE},    {"ENDIF", BlockWord::ENDIF},    {"#ENDIF", BlockWord::ENDIF},
};
static_assert(std::size(BLOCK_WORDS) == 12, "six block words, with and without #");

const BlockWordRow *block_word(std::string_view word) {
    // The longest row, #IFNDEF, has 7 characters. The test for an empty word must stay in front of
    // the read of word[0].
    if (word.empty() || word.size() > 7) return nullptr;
    const char c = upcase(word[0]);
    if (c != 'I' && c != 'E' && c != '#') return nullptr;  // most words, at one look
    for (const BlockWordRow &row : BLOCK_WORDS)
        if (SAME_WORD(word, row.word)) return &row;
    return nullptr;
}

Branch of_truth(bool yes) { return yes ? Branch::TAKEN : Branch::SKIPPED; }

// Whether gpasm has the name defined here: a name defined before, a
// processor symbol (__12F508) of the part once it is known.
Branch defined(const State &S, const Blocks &blocks, const std::string &name) {
    // Doubt wins: a name in both sets is UNKNOWN. Here TAKEN stands for defined and SKIPPED for
    // not defined.
    if (blocks.maybe_defined.count(name)) return Branch::UNKNOWN;
    if (blocks.defined.count(name)) return Branch::TAKEN;
    if (name.size() > 2 && name.compare(0, 2, "__") == 0) {
        if (const parts::Part *part = parts::find_part(std::string_view(name).substr(2))) {
            if (!S.PART) return Branch::UNKNOWN;
            // Parts are compared by pointer, so S.PART must point to the same entry that find_part
            // returns.
            return of_truth(part == S.PART);
        }
    }
    return blocks.other_include ? Branch::UNKNOWN : Branch::SKIPPED;
}

Branch opposite(Branch b) {
    return b == Branch::TAKEN ? Branch::SKIPPED : b == Branch::SKIPPED ? Branch::TAKEN : Branch::UNKNOWN;
}

}  // namespace

// An empty result means that the text ended or that the next character belongs to no word; pos
// then stays on that character. From "  #if X" at 0 it gives "#if" and leaves pos at 5.
std::string_view WORD_AT(std::string_view text, size_t &pos) {
    // the characters of a symbol, either letter case: one look each
    static const std::array<bool, 256> symbol_chars = [] {
        std::array<bool, 256> chars{};
        for (int c = 0; c < 256; ++c) chars[static_cast<size_t>(c)] = is_symbol_char(upcase(static_cast<char>(c)));
        return chars;
    }();
    while (pos < text.size() && is_blank(text[pos])) ++pos;
    const size_t first = pos;
    if (pos < text.size() && text[pos] == '#') ++pos;
    while (pos < text.size() && symbol_chars[static_cast<unsigned char>(text[pos])]) ++pos;
    return text.substr(first, pos - first);
}

bool IS_BLOCK_WORD(std::string_view word) { return block_word(word) != nullptr; }

BlockWord BLOCK_WORD(std::string_view word) {
    const BlockWordRow *row = block_word(word);
    return row ? row->kind : BlockWord::NONE;
}

// Only spelt is raised to upper case, so a lower-case letter in upper never matches.
bool SAME_WORD(std::string_view spelt, std::string_view upper) {
    if (spelt.size() != upper.size()) return false;
    for (size_t i = 0; i < spelt.size(); ++i)
        if (upcase(spelt[i]) != upper[i]) return false;
    return true;
}

// One skipped frame at any depth settles the answer, while an unknown one only counts if no other
// is skipped. With no open block the lines are TAKEN.
Branch Blocks::state() const {
    Branch state = Branch::TAKEN;
    for (const Frame &f : open) {
        if (f.branch == Branch::SKIPPED) return Branch::SKIPPED;
        if (f.branch == Branch::UNKNOWN) state = Branch::UNKNOWN;
    }
    return state;
}

bool MCHIP_VALUE(State &S, std::string_view expression, long &value) {
    // upper case as the translation reads it: a character constant keeps its letter
    Line text;
    for (size_t p = 0; p < expression.size();) {
        const char c = expression[p];
        // A quote right behind a symbol character, as in h'1f', opens no character constant, so
        // its digits are raised too and give H'1F', while 'a' stays as it is.
        if (is_quote(c) && !(p > 0 && is_symbol_char(upcase(expression[p - 1])))) {
            const size_t behind = behind_quoted(expression, p);
            text.append(expression.substr(p, behind - p));
            p = behind;
        } else {
            text.append(upcase(c));
            ++p;
        }
    }
    while (!text.empty() && is_blank(text.at(text.length()))) text.erase(text.length(), 1);
    // Both flags are saved so that reading ahead leaves the state as the caller had it; they are
    // back in place before EVALUATE runs.
    const bool debug = S.OPT_DEBUG, byte_operator = S.BYTE_OPERATOR;
    S.OPT_DEBUG = false;  // no trace of a line read ahead
    REPLACE_EXPR(S, text);
    S.OPT_DEBUG = debug;
    S.BYTE_OPERATOR = byte_operator;
    return EVALUATE(S, text.view(), value);
}

bool FOLLOW_BLOCK(State &S, Blocks &blocks, std::string_view statement) {
    size_t pos = 0;
    const BlockWordRow *row = block_word(WORD_AT(statement, pos));
    if (!row) return false;
    // Taken before a new frame is pushed, so for an IF this is the state of the enclosing blocks
    // alone.
    const Branch around = blocks.state();
    switch (row->kind) {
        case BlockWord::IF:
        case BlockWord::IFDEF:
        case BlockWord::IFNDEF: {
            Branch branch = Branch::SKIPPED;  // within a skipped block, no condition is read
            if (around != Branch::SKIPPED && row->kind == BlockWord::IF) {
                long value = 0;
                branch = MCHIP_VALUE(S, statement.substr(pos), value) ? of_truth(value != 0) : Branch::UNKNOWN;
            } else if (around != Branch::SKIPPED) {
                const Branch is_defined = defined(S, blocks, std::string(WORD_AT(statement, pos)));
                branch = row->kind == BlockWord::IFDEF ? is_defined : opposite(is_defined);
            }
            // A frame is pushed even inside a skipped block, so that its ENDIF pops this one and
            // not the outer one. An ELSE in there may turn it TAKEN, but state() still finds the
            // skipped frame around it.
            blocks.open.push_back({branch, branch == Branch::TAKEN, branch == Branch::UNKNOWN});
            return true;
        }
        case BlockWord::ELIF:
        case BlockWord::ELSE:
            if (!blocks.open.empty()) {
                Blocks::Frame &f = blocks.open.back();
                // a branch taken before skips this one; one not known ahead leaves it unknown
                const bool elif = row->kind == BlockWord::ELIF;
                // The condition of an ELIF is not evaluated, so it is UNKNOWN unless an earlier
                // branch was taken. IF 0, ELSE gives SKIPPED, TAKEN; IF 0, ELIF, ELSE gives
                // SKIPPED, UNKNOWN, UNKNOWN; IF 1, ELIF, ELSE gives TAKEN, SKIPPED, SKIPPED.
                f.branch = f.taken_before ? Branch::SKIPPED
                           : f.unknown_before || elif ? Branch::UNKNOWN
                                                      : opposite(f.branch);
                // Both flags stay set until the block closes, so a later ELIF or ELSE sees all
                // branches before it and not just the last.
                f.taken_before = f.taken_before || f.branch == Branch::TAKEN;
                f.unknown_before = f.unknown_before || f.branch == Branch::UNKNOWN;
            }
            return true;
        case BlockWord::ENDIF:
            // An ENDIF without an open block changes nothing but still counts as a block
            // statement.
            if (!blocks.open.empty()) blocks.open.pop_back();
            return true;
        case BlockWord::NONE:
            return false;
    }
    return true;
}

}  // namespace c5x_vask
