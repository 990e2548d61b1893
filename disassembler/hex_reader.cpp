// DIS_C5X Intel HEX reader. Every record is checked: the record mark, the
// hexadecimal digits, the length, the checksum and the type; the first fault
// ends the reading with its line number.
#include "hex_reader.h"

#include <cstdio>

namespace dis {

namespace {

// Turns the text of an Intel HEX file into words in two stages. The text is cut into lines, and
// each record is checked before its bytes are placed in a map by byte address, relative to a base
// that the extended address records change for the data behind them. Only after the end-of-file
// record has been seen are the bytes joined into words, so a failed result carries a line and a
// fault but no words.
constexpr uint16_t ERASED_WORD = 0x0FFF;

// Record types: number, what the record is.
enum class RecordKind { DATA, END_OF_FILE, SEGMENT, START_SEGMENT, LINEAR, START_LINEAR };
struct RecordType {
    int type;
    RecordKind kind;
    int length;  // the data bytes the record must hold, -1 for any
};
static const RecordType RECORD_TYPES[] = {
    {0, RecordKind::DATA, -1},
    {1, RecordKind::END_OF_FILE, 0},
    {2, RecordKind::SEGMENT, 2},        // extended segment address (INHX32 of older tools)
    {3, RecordKind::START_SEGMENT, 4},  // start address: no words
    {4, RecordKind::LINEAR, 2},         // extended linear address (INHX32)
    {5, RecordKind::START_LINEAR, 4},   // start address: no words
};

// A null result means an unknown type, which the reader reports as a fault.
const RecordType *record_type(int type) {
    for (const RecordType &t : RECORD_TYPES)
        if (t.type == type) return &t;
    return nullptr;
}


std::string hex2(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "16'%02X", value & 0xFF);
    return text;
}

std::string hex_address(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "16'%X", static_cast<unsigned>(value));
    return text;
}

// The lines of the text, without their ends (CR, CR LF or LF); the
// character 26 ends the text.
std::vector<std::string> split_lines(const std::vector<uint8_t> &text) {
    std::vector<std::string> lines;
    std::string line;
    // True while characters stand behind the last line end. A text ending in a line end therefore
    // gives no extra empty line, while a last line without one is still kept.
    bool open = false;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t c = text[i];
        if (c == 26) break;
        if (c == '\r' || c == '\n') {
            // CR LF is taken as one end; counted as two, it would add an empty line, which is a
            // fault in front of the end-of-file record and would shift the line numbers.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line += static_cast<char>(c);
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

// The bytes of one record line, or a fault.
bool record_bytes(const std::string &line, std::vector<unsigned> &bytes, std::string &fault) {
    if (line.empty() || line[0] != ':') {
        fault = "no record mark ':' at its start";
        return false;
    }
    size_t digits = line.size() - 1;
    for (size_t i = 1; i < line.size(); ++i) {
        if (HEX_DIGIT(line[i]) < 0) {
            // The record mark is character 1, so index i is reported as i + 1.
            fault = "character " + std::to_string(i + 1) + " is no hexadecimal digit";
            return false;
        }
    }
    if (digits % 2 != 0) {
        fault = "an odd number of hexadecimal digits";
        return false;
    }
    // Appends to bytes, so the caller must hand in an empty vector; the length and checksum tests
    // count from its front.
    for (size_t i = 1; i + 1 < line.size(); i += 2)
        bytes.push_back(static_cast<unsigned>(HEX_DIGIT(line[i]) * 16 + HEX_DIGIT(line[i + 1])));
    // Five bytes are the least a record has: length, two of address, type and checksum. This test
    // also guards the reads of bytes[0] and bytes.back() below.
    if (bytes.size() < 5) {
        fault = "too short for a record";
        return false;
    }
    if (bytes.size() != bytes[0] + 5u) {
        fault = "the length says " + std::to_string(bytes[0]) + " data bytes, the record holds " +
                std::to_string(bytes.size() - 5);
        return false;
    }
    unsigned sum = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) sum += bytes[i];
    // The checksum brings the sum of all bytes to 0 modulo 256. For :00000001FF the sum is 1, so
    // 16'FF is expected; the outer mask turns 16'100 into 0 when the sum is already 0.
    unsigned expected = (0x100 - (sum & 0xFF)) & 0xFF;
    if (bytes.back() != expected) {
        fault = "checksum " + hex2(bytes.back()) + ", the bytes of the record give " + hex2(expected);
        return false;
    }
    return true;
}

}  // namespace

HexResult READ_INTEL_HEX(const std::vector<uint8_t> &text) {
    HexResult result;
    std::map<uint32_t, uint8_t> bytes;  // by byte address
    uint32_t base = 0;                  // from the extended address records
    bool ended = false;
    std::vector<std::string> lines = split_lines(text);
    auto fail = [&result](int line, const std::string &fault) {
        result.line = line;
        result.fault = fault;
        return result;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        int number = static_cast<int>(i) + 1;
        const std::string &line = lines[i];
        if (ended) {
            if (line.empty()) continue;
            return fail(number, "a record behind the end-of-file record");
        }
        std::vector<unsigned> rec;
        std::string fault;
        if (!record_bytes(line, rec, fault)) return fail(number, fault);
        const RecordType *type = record_type(static_cast<int>(rec[3]));
        if (!type) return fail(number, "unknown record type " + hex2(rec[3]));
        int length = static_cast<int>(rec[0]);
        if (type->length >= 0 && length != type->length)
            return fail(number, "a record of type " + hex2(rec[3]) + " holds " + std::to_string(type->length) +
                                    " data bytes, not " + std::to_string(length));
        uint32_t offset = rec[1] * 256 + rec[2];
        switch (type->kind) {
        case RecordKind::DATA:
            for (int k = 0; k < length; ++k) {
                uint32_t address = base + ((offset + static_cast<uint32_t>(k)) & 0xFFFF);
                auto placed = bytes.emplace(address, static_cast<uint8_t>(rec[4 + k]));
                if (!placed.second && placed.first->second != rec[4 + k])
                    return fail(number, "byte address " + hex_address(address) + " given twice");
            }
            break;
        case RecordKind::END_OF_FILE:
            ended = true;
            break;
        case RecordKind::SEGMENT:
            base = (rec[4] * 256 + rec[5]) * 16;
            break;
        case RecordKind::LINEAR:
            base = (rec[4] * 256 + rec[5]) << 16;
            break;
        case RecordKind::START_SEGMENT:
        case RecordKind::START_LINEAR:
            break;  // a start address places no word
        }
    }
    if (!ended) return fail(static_cast<int>(lines.size()) + 1, "no end-of-file record");

    for (const auto &b : bytes) {
        uint32_t word = b.first / 2;
        auto at = result.words.emplace(word, ERASED_WORD).first;
        if (b.first % 2 == 0)
            at->second = static_cast<uint16_t>((at->second & 0xFF00) | b.second);
        else
            at->second = static_cast<uint16_t>((at->second & 0x00FF) | (b.second << 8));
        // the byte given alone so far; the other one of its word makes it whole
        auto half = result.half_words.emplace(word, static_cast<int>(b.first % 2));
        if (!half.second) result.half_words.erase(half.first);
    }
    result.ok = true;
    return result;
}

// record_bytes relies on the -1 to reject a line before it combines digits in pairs, so the value
// must stay negative for every character that is no digit.
int HEX_DIGIT(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace dis
