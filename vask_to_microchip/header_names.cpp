// The part's own names in the /G output. For a part named by its name that
// has a gputils header, the special registers and STATUS bits are written by
// the header's names (MOVWF GPIO, BTFSC STATUS,Z) where gpasm then reads the
// header: the source includes it, or defines none of its names with another
// value and the output includes it behind the LIST P= line. Which of the two
// holds, or neither, is known at the end of the source only, so the output
// behind that line is held (it goes out whole at the end anyway), the place
// of each name noted; where the names are ruled out, each place gets the
// number it stands for, and the output is the one without the names.
#include <cctype>

#include "header_names.h"
#include "names.h"
#include "vask.h"

namespace vask {

namespace {

// A value of EARLY_DEFINITIONS: a word of a .MCHIP line, which may define it.
constexpr int MICROCHIP_WORD = -2;

// Whether gpasm takes a definition of name with this value beside the part's
// header: a name the header does not define, or its value there.
bool fits_header(std::string_view name, int value) {
    const auto found = ST.HEADER_NAMES.find(name);
    return found == ST.HEADER_NAMES.end() || (value >= 0 && static_cast<unsigned>(value) == found->second);
}

bool is_header_name(std::string_view name) { return ST.HEADER_NAMES.count(name) != 0; }

// The held output grows by pieces of about this size, each held once, not
// copied again as the output grows.
constexpr size_t PIECE = 1 << 20;

// Room for a text in the held output: a full piece is put aside first (only
// in front of a text, so that the held output is never empty).
void hold_room(size_t text_size) {
    if (ST.OUT_TEXT.size() < PIECE || text_size == 0) return;
    ST.HELD_SIZE += ST.OUT_TEXT.size();
    ST.HELD_PIECES.push_back(std::move(ST.OUT_TEXT));
    ST.OUT_TEXT = std::string();
    ST.OUT_TEXT.reserve(PIECE + PIECE / 8);
}

// A header name into the held output, its number noted for its place.
void out_name(std::string_view name, std::string_view number) {
    hold_room(name.size());
    ST.NAME_SPOTS.push_back({ST.HELD_SIZE + ST.OUT_TEXT.size(), static_cast<uint8_t>(name.size()), number});
    ST.OUT_TEXT.append(name);
}

void name_operand(Line &op, std::string_view name, std::string_view number) {
    op = name;
    ST.NAMED.push_back({op.view().data(), static_cast<size_t>(op.length()), number});
}

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A word of Microchip text: in the held output a header name rules the names
// out unless the source includes the header itself.
void note_word(std::string_view word) {
    if (ST.HOLD_OUTPUT) {
        if (is_header_name(word)) ST.MCHIP_NAMES = true;
    } else if (ST.PROCESSOR.empty()) {
        ST.EARLY_DEFINITIONS.emplace_back(word, MICROCHIP_WORD);
    }
}

}  // namespace

void START_NAMES(bool first_processor) {
    if (!ST.OPT_GPASM || !first_processor) {
        // the names of which part? (the output says it twice, which gpasm refuses)
        if (ST.OPT_GPASM) ST.NAMES_RULED_OUT = true;
        OUT_LN();
        return;
    }
    if (ST.PART == nullptr || !parts::has_header_names(*ST.PART)) {
        OUT_LN();
        return;
    }
    for (const parts::HeaderName &name : parts::header_names(*ST.PART)) ST.HEADER_NAMES.emplace(name.name, name.value);
    for (const auto &[name, value] : ST.EARLY_DEFINITIONS) {
        if (value == MICROCHIP_WORD)
            ST.MCHIP_NAMES = ST.MCHIP_NAMES || is_header_name(name);
        else if (!fits_header(name, value))
            ST.NAMES_RULED_OUT = true;
    }
    ST.EARLY_DEFINITIONS.clear();
    // The held output begins with the end of the LIST P= line, behind which
    // the #include goes: it is never empty.
    OUT_PENDING();
    ST.HOLD_OUTPUT = true;
    ST.OUT_TEXT.reserve(PIECE + PIECE / 8);
    ST.OUT_TEXT = "\r\n";
}

void WRITE_HELD() {
    if (!ST.HOLD_OUTPUT) return;
    ST.HOLD_OUTPUT = false;
    const bool names = !ST.NAMES_RULED_OUT && (ST.HEADER_INCLUDED == ST.PART ||
                                               (ST.HEADER_INCLUDED == nullptr && !ST.MCHIP_NAMES));
    std::vector<std::string> pieces;
    pieces.swap(ST.HELD_PIECES);
    pieces.push_back(std::move(ST.OUT_TEXT));
    ST.OUT_TEXT = std::string();
    ST.HELD_SIZE = 0;
    if (names && ST.HEADER_INCLUDED == nullptr) {
        OUT_LN();  // the end of the LIST P= line; the held output begins with the next
        OUT("#include <");
        OUT(ST.PART->header);
        OUT(">");
    }
    size_t base = 0;  // where the piece stands in the held output
    auto spot = ST.NAME_SPOTS.cbegin();
    for (const std::string &piece : pieces) {
        const std::string_view text = piece;
        size_t from = 0;
        for (; !names && spot != ST.NAME_SPOTS.cend() && spot->at < base + text.size(); ++spot) {
            OUT(text.substr(from, spot->at - base - from));
            OUT(spot->number.view());
            from = spot->at - base + spot->length;
        }
        OUT(text.substr(from));
        base += text.size();
    }
    ST.NAME_SPOTS.clear();
    ST.HEADER_NAMES.clear();
}

void HOLD_TEXT(std::string_view text) {
    hold_room(text.size());
    for (const NamedOperand &named : ST.NAMED) {
        if (named.text == text.data() && named.length == text.size()) {
            ST.NAME_SPOTS.push_back({ST.HELD_SIZE + ST.OUT_TEXT.size(), static_cast<uint8_t>(text.size()), named.number});
            break;
        }
    }
    ST.OUT_TEXT.append(text);
}

void NAME_REGISTER(Line &op, unsigned address, std::string_view number) {
    const parts::Register *reg = parts::register_at(*ST.PART, address);
    if (reg != nullptr)
        name_operand(op, reg->name, number);
    else
        op = number;
}

void NAME_PART_REGISTER(Line &op, const parts::Register &reg, std::string_view number) {
    if (NAMES_ON())
        name_operand(op, reg.name, number);
    else
        op = number;
}

void NAME_STATUS_BIT(std::string_view bit) {
    const parts::Register *status = parts::register_at(*ST.PART, 3);
    if (status == nullptr) {
        OUT("3,");
        OUT(bit);
        return;
    }
    out_name(status->name, "3");
    OUT(",");
    const bool digit = bit.size() == 1 && bit[0] >= '0' && bit[0] <= '7';
    const parts::Bit *named = digit ? parts::bit_at(*status, static_cast<unsigned>(bit[0] - '0')) : nullptr;
    if (named != nullptr)
        out_name(named->name, bit);
    else
        OUT(bit);
}

void NOTE_DEFINITION(std::string_view name, int value) {
    if (!ST.OPT_GPASM || ST.NAMES_RULED_OUT) return;
    if (ST.HOLD_OUTPUT) {
        if (!fits_header(name, value)) ST.NAMES_RULED_OUT = true;
    } else if (ST.PROCESSOR.empty()) {
        ST.EARLY_DEFINITIONS.emplace_back(name, value);
    }
}

void NOTE_MICROCHIP_TEXT(std::string_view text) {
    if (!ST.OPT_GPASM || ST.NAMES_RULED_OUT) return;
    size_t at = 0;
    std::string first;  // the first word, upper case, with a # in front
    bool first_word = true;
    while (at < text.size()) {
        const char c = text[at];
        if (c == ';') break;
        if (c == '"' || c == '\'') {  // a quoted text or a character: no name
            const size_t end = text.find(c, at + 1);
            at = end == std::string_view::npos ? text.size() : end + 1;
            first_word = false;
            continue;
        }
        if (!word_char(c) && !(c == '#' && first_word)) {
            ++at;
            continue;
        }
        const size_t start = at;
        ++at;
        while (at < text.size() && word_char(text[at])) ++at;
        const std::string_view word = text.substr(start, at - start);
        if (first_word) {
            first = platform::upper_cased(word);
            first_word = false;
            if (first == "#INCLUDE" || first == "INCLUDE") {
                // the file: the rest up to a comment, without <> or quotes
                std::string_view rest = text.substr(at);
                rest = rest.substr(0, rest.find(';'));
                const size_t from = rest.find_first_not_of(" \t<\"");
                const size_t to = rest.find_last_not_of(" \t>\"");
                NOTE_INCLUDE(from == std::string_view::npos ? std::string_view() : rest.substr(from, to - from + 1));
                return;
            }
            if (word[0] == '#') continue;
        }
        note_word(word);
    }
}

void NOTE_INCLUDE(std::string_view file_name) {
    if (!ST.OPT_GPASM || ST.NAMES_RULED_OUT) return;
    const parts::Part *part = parts::part_of_header(file_name);
    // A file of the program's own (what it defines is not read here), a
    // header that a condition may pass over, or the headers of two parts.
    if (part == nullptr || ST.IF_DEPTH != 0 || ST.MCHIP_IF_DEPTH != 0 ||
        (ST.HEADER_INCLUDED != nullptr && ST.HEADER_INCLUDED != part)) {
        ST.NAMES_RULED_OUT = true;
        return;
    }
    ST.HEADER_INCLUDED = part;
}

int CONSTANT_VALUE(const Line &text) {
    int value = 0;
    int error_pos = 0;
    bool too_big = false;
    EVAL_NUMBER(text, value, error_pos, &too_big);
    return !text.empty() && error_pos == 0 && !too_big && value >= 0 ? value : -1;
}

}  // namespace vask
