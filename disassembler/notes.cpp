// DIS_C5X notes and warnings: what the run did with the image that the
// output alone does not tell. All of them come from one table and are shown
// by one routine.
#include "dis.h"

namespace dis {

namespace {

// number, kind, text; the detail of the call follows the text
struct Note {
    int number;
    bool warning;
    const char *text;
};
static const Note NOTES[] = {
    {NOTE_READ_AS_HEX, false, "read as Intel HEX: "},
    {NOTE_HOLES, false, "holes kept (no word written): "},
    {NOTE_CONFIG_WORD, false, "configuration word "},
    {NOTE_ID_LOCATIONS, false, "ID locations "},
    {NOTE_BEYOND_MEMORY, false, "beyond program memory, written as data: "},
    {NOTE_LONGER_THAN_MEMORY, true, "image longer than program memory: "},
    {NOTE_IN_FRONT_OF_START, false, "in front of the start address, written as data: "},
    {NOTE_NAMES_READ, false, "names read from "},
    {NOTE_HEADER_NAME, true, "a name of the names file that the part's header gives another value: "},
    {NOTE_WIDE_WORDS, true, "words wider than 12 bits, written as they are (gpasm keeps their low 12 bits): "},
};
static_assert(sizeof(NOTES) / sizeof(NOTES[0]) == NOTE_COUNT, "one text per note");

}  // namespace

void NOTE(int number, const std::string &detail) {
    for (const Note &n : NOTES) {
        if (n.number != number) continue;
        platform::con_writeln(std::string(n.warning ? "Warning: " : "Note: ") + n.text + detail);
        REPORT_NOTE(std::string(n.text) + detail, n.warning ? "warning" : "note");
        return;
    }
}

}  // namespace dis
