#include "search/SearchOptions.h"

namespace {

constexpr const char* FromStartKey = "SuchAbAnf";
constexpr const char* IgnoreCaseKey = "GKEgal";
constexpr const char* FirstOnlyKey = "BisErstSatz";

std::string digit(bool value) {
    return value ? "1" : "0";
}

} // namespace

SearchOptions SearchOptions::read(const ProfileIntReader& readInt) {
    SearchOptions options;
    options.fromStart = readInt(FromStartKey, 1) == 1;
    options.ignoreCase = readInt(IgnoreCaseKey, 1) != 0;
    options.firstOnly = readInt(FirstOnlyKey, 0) != 0;
    return options;
}

void SearchOptions::write(const ProfileWriter& write) const {
    write(FromStartKey, digit(fromStart));
    write(IgnoreCaseKey, digit(ignoreCase));
    write(FirstOnlyKey, digit(firstOnly));
}
