#pragma once

#include "base/Codes.h"

// The two views keep each other in step with this private message: wParam is a record
// number (its low 16 bits), lParam says what happened.
inline constexpr unsigned UM_SYNCRECORD = WM_USER + 1;

enum SyncKind : int {
    NewCurrentRecord = 0, // another record became current
    RecordChanged = 1,    // the current record's contents changed
};

// A record number as the message carries it.
constexpr unsigned syncWParam(int record) {
    return static_cast<unsigned>(record) & 0xFFFFu;
}
