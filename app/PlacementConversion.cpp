#include "app/PlacementConversion.h"

PlacementRecord toRecord(const WindowPlacement& p) {
    auto n = [](int value) { return static_cast<std::int16_t>(value); };
    PlacementRecord r;
    r.length = static_cast<std::uint16_t>(p.length);
    r.flags = static_cast<std::uint16_t>(p.flags);
    r.showCmd = static_cast<std::uint16_t>(p.showCmd);
    r.ptMinPosition = {n(p.ptMinPosition.x), n(p.ptMinPosition.y)};
    r.ptMaxPosition = {n(p.ptMaxPosition.x), n(p.ptMaxPosition.y)};
    r.rcNormalPosition = {n(p.rcNormalPosition.left), n(p.rcNormalPosition.top),
                          n(p.rcNormalPosition.right), n(p.rcNormalPosition.bottom)};
    return r;
}

WindowPlacement fromRecord(const PlacementRecord& r) {
    WindowPlacement p;
    p.length = r.length;
    p.flags = r.flags;
    p.showCmd = r.showCmd;
    p.ptMinPosition = {r.ptMinPosition.x, r.ptMinPosition.y};
    p.ptMaxPosition = {r.ptMaxPosition.x, r.ptMaxPosition.y};
    p.rcNormalPosition = {r.rcNormalPosition.left, r.rcNormalPosition.top, r.rcNormalPosition.right,
                          r.rcNormalPosition.bottom};
    return p;
}
