#include "dialogs/DialogProfile.h"

#include "platform/Profile.h"

ProfileIntReader profileIntReader(const char* section) {
    return [section](const char* key, int defaultValue) {
        return GetPrivateProfileInt(section, key, defaultValue, DivavuroProfile);
    };
}

ProfileWriter profileWriter(const char* section) {
    return [section](const char* key, const std::string& value) {
        WritePrivateProfileString(section, key, value.c_str(), DivavuroProfile);
    };
}
