#pragma once

#include "core/FieldTable.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Which file field feeds which address field on loading: name k is the name of the
// file field whose value address field k takes; an empty name leaves it empty.
struct FieldAssignment {
    // The longest file field name a load keeps.
    static constexpr std::size_t NameCapacity = 50;

    std::array<std::string, FieldCount> names;

    // Address field k takes file field k; fields the file lacks stay empty.
    static FieldAssignment positional(const std::vector<std::string>& fileFieldNames);
};

// The field assignment step of every load. The program puts its dialog here; this
// base gives the positional assignment at once, as a build without windows does.
class FieldAssigner {
public:
    virtual ~FieldAssigner() = default;
    // Takes the file's field names in file order; nullopt is Cancel, and the load
    // then leaves the list as it was.
    virtual std::optional<FieldAssignment>
    assignFields(const std::vector<std::string>& fileFieldNames);
};

// The assigner for loads that ask nobody.
FieldAssigner& positionalAssigner();
