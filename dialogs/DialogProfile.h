#pragma once

// A section of "divavuro.ini" as the dialogs' window-free option rules read and
// write it.

#include "search/ProfileAccess.h"

ProfileIntReader profileIntReader(const char* section);
ProfileStringReader profileStringReader(const char* section);
ProfileWriter profileWriter(const char* section);
