// The rows of a table in a page of doc/, so that tests can hold the tables of
// the manual against the tables in the code.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace doc {

using Row = std::vector<std::string>;

// The cells of one table row: blanks around each cell and the backticks
// around a whole cell removed.
inline Row cells_of(const std::string &line) {
    Row row;
    std::string cell;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] != '|') {
            cell += line[i];
            continue;
        }
        size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
        cell = first == std::string::npos ? std::string() : cell.substr(first, last - first + 1);
        if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') cell = cell.substr(1, cell.size() - 2);
        row.push_back(cell);
        cell.clear();
    }
    return row;
}

// The body rows (header and rule left out) of the first table behind the
// line heading of the page doc/PAGE; empty when there is none.
inline std::vector<Row> table_after(const std::string &page, const std::string &heading) {
    std::ifstream in(std::string(C5X_DOC) + "/" + page);
    std::string line;
    while (std::getline(in, line) && line != heading) {
    }
    std::vector<Row> rows;
    int seen = 0;
    while (std::getline(in, line)) {
        if (line.rfind("|", 0) != 0) {
            if (seen > 0 || line.rfind("#", 0) == 0) break;
            continue;
        }
        if (++seen > 2) rows.push_back(cells_of(line));
    }
    return rows;
}

}  // namespace doc
