#pragma once

#include "core/AddressList.h"

#include <array>

// Writes every value that is not empty into that field of every marked record, in
// list order. Empty values leave the records' fields as they were, so replacing can
// never empty a field. Marks stay. Returns how many records were written to.
int replaceMarkedFields(AddressList& list, const std::array<FieldText, FieldCount>& values);
