// The address edit dialog "Felder eingeben": the 18 fields in controls 100 to 117,
// each after its label, then OK and Abbruch, and the grey frame around the fields.

#include "resources/divavuro/views/ViewResources.h"

namespace {

using K = ControlKind;

constexpr unsigned long Scrolls = ES_AUTOHSCROLL;
constexpr unsigned long ComboScrolls = CBS_AUTOHSCROLL | WS_VSCROLL;

// clang-format off
constexpr ControlTemplate Controls[] = {
    {IDC_STATIC, K::StaticText, "Anrede", 13, 14, 26, 8},
    {100, K::DropDownCombo, "", 53, 12, 55, 55, ComboScrolls},
    {IDC_STATIC, K::StaticText, "Titel", 121, 14, 17, 8},
    {101, K::DropDownCombo, "", 146, 12, 55, 96, ComboScrolls},
    {IDC_STATIC, K::StaticText, "Name", 13, 34, 33, 8},
    {102, K::Edit, "", 53, 32, 115, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "Vorname", 13, 48, 33, 8},
    {103, K::Edit, "", 53, 46, 115, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "Firma", 13, 62, 33, 8},
    {104, K::Edit, "", 53, 60, 115, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "Stra\xDF" "e", 13, 79, 25, 8},
    {105, K::Edit, "", 53, 78, 140, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "PLZ", 13, 93, 16, 8},
    {106, K::Edit, "", 53, 92, 28, 12},
    {IDC_STATIC, K::StaticText, "Ort", 95, 93, 14, 8},
    {107, K::Edit, "", 115, 92, 138, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "Land", 13, 109, 25, 8},
    {108, K::Edit, "", 53, 107, 140, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "Vorwahl", 13, 127, 28, 8},
    {109, K::Edit, "", 53, 125, 28, 12},
    {IDC_STATIC, K::StaticText, "Telefon", 94, 127, 29, 8},
    {110, K::Edit, "", 129, 125, 38, 12},
    {IDC_STATIC, K::StaticText, "Fax", 187, 127, 14, 8},
    {111, K::Edit, "", 206, 125, 38, 12},
    {IDC_STATIC, K::StaticText, "Bank", 13, 148, 25, 8},
    {112, K::Edit, "", 53, 147, 140, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "BLZ", 13, 164, 29, 8},
    {113, K::Edit, "", 53, 162, 38, 12},
    {IDC_STATIC, K::StaticText, "Kontonr.", 105, 164, 29, 8},
    {114, K::Edit, "", 140, 162, 47, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "E-Mail", 13, 182, 24, 8},
    {115, K::Edit, "", 53, 180, 200, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "Bemerkung", 13, 200, 38, 8},
    {116, K::Edit, "", 53, 198, 200, 12, Scrolls},
    {IDC_STATIC, K::StaticText, "Info", 13, 215, 38, 8},
    {117, K::Edit, "", 53, 213, 166, 12, Scrolls},
    {1, K::DefPushButton, "&OK", 266, 9, 50, 20},
    {2, K::PushButton, "&Abbruch", 266, 35, 50, 20},
    {IDC_STATIC, K::GrayFrame, "", 6, 6, 255, 224},
};
// clang-format on

constexpr DialogTemplate AdrEdit{"ADR_EDIT", "Felder eingeben", 11, 17, 323, 236, Controls};

} // namespace

const DialogTemplate& addressDialogTemplate() {
    return AdrEdit;
}
