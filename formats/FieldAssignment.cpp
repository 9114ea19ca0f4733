#include "formats/FieldAssignment.h"

FieldAssignment FieldAssignment::positional(const std::vector<std::string>& fileFieldNames) {
    FieldAssignment assignment;
    for (std::size_t k = 0; k < assignment.names.size() && k < fileFieldNames.size(); ++k)
        assignment.names[k] = fileFieldNames[k].substr(0, NameCapacity);
    return assignment;
}

std::optional<FieldAssignment>
FieldAssigner::assignFields(const std::vector<std::string>& fileFieldNames) {
    return FieldAssignment::positional(fileFieldNames);
}

FieldAssigner& positionalAssigner() {
    static FieldAssigner assigner;
    return assigner;
}
