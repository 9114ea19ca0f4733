// The accelerator table "Main_Accs": every entry a virtual key. "AltGr+Entf" in the
// menu is Ctrl+Alt+Del here.

#include "resources/divavuro/DivavuroCommands.h"
#include "resources/divavuro/DivavuroResources.h"

#include <array>

namespace {

constexpr std::array MainAccs = {
    Accelerator{FVIRTKEY | FSHIFT, VK_F2, CmOpen},
    Accelerator{FVIRTKEY, VK_F2, CmSave},
    Accelerator{FVIRTKEY | FALT, VK_F4, CmExit},
    Accelerator{FVIRTKEY | FSHIFT, VK_DELETE, CmCut},
    Accelerator{FVIRTKEY | FCONTROL, VK_INSERT, CmCopy},
    Accelerator{FVIRTKEY | FSHIFT, VK_INSERT, CmPaste},
    Accelerator{FVIRTKEY, VK_RETURN, CmEdit},
    Accelerator{FVIRTKEY | FCONTROL | FALT, VK_DELETE, CmClearMarks},
    Accelerator{FVIRTKEY, VK_INSERT, CmNewRecord},
    Accelerator{FVIRTKEY, VK_DELETE, CmDeleteRecord},
    Accelerator{FVIRTKEY | FSHIFT, VK_RETURN, CmRecordInfo},
    Accelerator{FVIRTKEY | FCONTROL, VK_F3, CmSearch},
    Accelerator{FVIRTKEY, VK_F3, CmSearchNext},
    Accelerator{FVIRTKEY | FSHIFT, VK_F3, CmReplace},
    Accelerator{FVIRTKEY, VK_F4, CmSort},
    Accelerator{FVIRTKEY, VK_F1, CmHelpIndex},
};

} // namespace

AcceleratorTable mainAcceleratorsResource() {
    return MainAccs;
}
