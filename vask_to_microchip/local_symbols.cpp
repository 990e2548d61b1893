// Local symbols (name$): each gets a generated label M_n, the same for every
// use between two ordinary labels.
#include <string>

#include "vask.h"

namespace vask {

void LOCAL_SYMBOL(String32 &name) {
    for (;;) {
        for (int i = 0; i < ST.LOCAL_COUNT; ++i) {
            if (ST.LOCAL_TABLE[i].name == name) {
                name = "M_" + std::to_string(ST.LOCAL_TABLE[i].number);
                return;
            }
        }
        if (ST.LOCAL_COUNT < LOCAL_TABLE_SIZE)
            ++ST.LOCAL_COUNT;
        else
            REPORT_ERROR(70);  // the last entry is taken over
        LocalEntry &entry = ST.LOCAL_TABLE[ST.LOCAL_COUNT - 1];
        entry.name = name;
        entry.number = ST.LABEL_NUMBER++;
    }
}

}  // namespace vask
