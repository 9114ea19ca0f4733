#include "search/SortOptions.h"

#include "core/FieldTable.h"

namespace {

constexpr const char* FieldKeys[SortFieldCount] = {"SFeld1", "SFeld2", "SFeld3"};
constexpr const char* DirectionKey = "Richtg";
constexpr const char* SelectionKey = "MarkSort";

} // namespace

SortOptions SortOptions::read(const ProfileIntReader& readInt) {
    SortOptions options;
    for (std::size_t k = 0; k < options.fields.size(); ++k) {
        const int position = readInt(FieldKeys[k], 1);
        options.fields[k] = (position >= 1 && position <= FieldCount) ? position - 1 : NoField;
    }
    options.direction =
        readInt(DirectionKey, 0) != 0 ? SortDirection::Descending : SortDirection::Ascending;
    options.selection =
        readInt(SelectionKey, 0) != 0 ? SortSelection::MarkedOnly : SortSelection::AllRecords;
    return options;
}

void SortOptions::write(const ProfileWriter& write) const {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const bool chosen = fields[k] >= 0 && fields[k] < FieldCount;
        write(FieldKeys[k], std::to_string(chosen ? fields[k] + 1 : 0));
    }
    write(DirectionKey, direction == SortDirection::Descending ? "1" : "0");
    write(SelectionKey, selection == SortSelection::MarkedOnly ? "1" : "0");
}

std::array<std::string, SortFieldCount> SortOptions::fieldNames() const {
    std::array<std::string, SortFieldCount> names;
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (fields[k] >= 0 && fields[k] < FieldCount)
            names[k] = std::string(FieldNames[static_cast<std::size_t>(fields[k])]);
    return names;
}
