// DIS_C5X symbol list: the definitions that pass 2 needs and no label line
// gives: bit numbers and literals, register variables, and the targets
// outside the image or inside it without a label line.
#include "dis.h"

namespace dis {

namespace {

template <typename Visit>
void for_each_record(int table, Visit visit) {
    for (const auto &group : S.tables[table])
        for (int r : group.second) visit(r);
}

}  // namespace

void SYMBOL_LIST() {
    WRITE_LINE("");

    // bit numbers, literals and the two tables that stay empty, as assignments
    static const int ASSIGNED_TABLES[] = {1, 2, 3, 4};
    for (int table : ASSIGNED_TABLES) {
        for_each_record(table, [table](int r) {
            if (!(S.records[r].marks & MARK_USED)) return;
            S.CUR_SYMBOL = r;
            MAKE_LABEL(table);
            WRITE_INDENTED(S.LABEL.str() + "\t=\t16'" + S.HEX.str());
        });
        if (table == 1) WRITE_NAMED_BITS();
        if (table == 1) WRITE_PART_BITS();
        if (table == 3) WRITE_NAMED_LITERALS();
        WRITE_LINE("");
    }
    WRITE_LINE("");

    // register variables: one word each in the register space
    uint32_t expected = 0xFFFFFFFF;
    for_each_record(0, [&expected](int r) {
        const SymbolRecord &rec = S.records[r];
        if (!(rec.marks & MARK_USED) || !(rec.flags & FLAG_VARIABLE)) return;
        if (rec.addr != expected) {
            expected = rec.addr;
            HEX_OF(rec.addr, -4);
            WRITE_INDENTED("\t.LOC\t16'" + S.HEX.str());
        }
        S.CUR_SYMBOL = r;
        MAKE_LABEL(0);
        WRITE_INDENTED(S.LABEL.str() + ":");
        WRITE_INDENTED("\t.BLK.16\t\t1");
        ++expected;
    });
    WRITE_LINE("");

    // targets that no label line defines: those outside the image, and those
    // inside it whose address starts no statement of a program area (the
    // second or third word of a macro statement, a word of a data area); one
    // label per address
    for (const auto &group : S.tables[0]) {
        bool label_line = false;
        for (int r : group.second)
            if (S.records[r].marks & MARK_LABEL_LINE) label_line = true;
        if (label_line) continue;
        for (int r : group.second) {
            const SymbolRecord &rec = S.records[r];
            if (!(rec.marks & MARK_TARGET_USED) || !(rec.flags & FLAG_TARGET)) continue;
            HEX_OF(rec.addr, -4);
            WRITE_INDENTED("\t.LOC\t16'" + S.HEX.str());
            S.CUR_SYMBOL = r;
            MAKE_LABEL(0);
            WRITE_INDENTED(S.LABEL.str() + ":");
            LABEL_WRITTEN(rec.addr);
            break;
        }
    }
    WRITE_NAMED_LABELS();
}

}  // namespace dis
