// The address book's dialog templates, in dialog units.

#include "resources/divavuro/DivavuroResources.h"

#include "platform/DialogTemplate.h"

#include <array>

namespace {

using enum ControlKind;

// "Info über Merolin": the program's name and version, a few lines about it, and four
// lines about the running system, filled in when the dialog opens (100 to 103).
constexpr std::array PrgInfoControls = {
    ControlTemplate{IDC_STATIC, Icon, "prg_icon", 8, 10, 18, 20},
    ControlTemplate{IDC_STATIC, StaticText,
                    "Merolin f\xFC"
                    "r Windows 3.1",
                    38, 9, 118, 10},
    ControlTemplate{IDC_STATIC, StaticText, "Version 0.99", 38, 20, 48, 8},
    ControlTemplate{1, DefPushButton, "&OK", 156, 25, 50, 20},
    ControlTemplate{IDC_STATIC, StaticText, "Adressen verwalten, suchen, sortieren", 12, 50, 190,
                    8},
    ControlTemplate{IDC_STATIC, StaticText, "und als Tabelle drucken; Daten als dBase-Tabelle,", 12,
                    60, 190, 8},
    ControlTemplate{IDC_STATIC, StaticText,
                    "f\xFC"
                    "r den Serienbrief und als RTF-Tabelle.",
                    12, 70, 190, 8},
    ControlTemplate{IDC_STATIC, StaticText, "Das laufende System:", 12, 86, 190, 8},
    ControlTemplate{IDC_STATIC, BlackFrame, "", 12, 99, 189, 48},
    ControlTemplate{IDC_STATIC, StaticText, "Resourcen:", 19, 105, 44, 8},
    ControlTemplate{IDC_STATIC, StaticText, "Speicher:", 19, 114, 36, 8},
    ControlTemplate{IDC_STATIC, StaticText, "Prozessor:", 19, 123, 40, 8},
    ControlTemplate{IDC_STATIC, StaticText, "Betriebsart:", 19, 132, 41, 8},
    ControlTemplate{100, StaticText, "*", 67, 105, 94, 9},
    ControlTemplate{101, StaticText, "*", 67, 114, 100, 9},
    ControlTemplate{102, StaticText, "*", 67, 123, 68, 9},
    ControlTemplate{103, StaticText, "*", 67, 132, 75, 9},
};

constexpr std::array DivavuroDialogTemplates = {
    DialogTemplate{"PRG_INFO",
                   "Info \xFC"
                   "ber Merolin",
                   36, 26, 215, 156, PrgInfoControls},
};

} // namespace

void registerDivavuroDialogs() {
    registerDialogTemplates(DivavuroDialogTemplates);
}
