#pragma once

// Inside the layer: what every window of the program looks like, set once for the
// running application. The system font is the face that stands in for "MS Sans Serif"
// at 8 points, whatever fontconfig would pick, so menus, captions and message boxes
// look the same on every machine. Grayed menu items can be highlighted, as on the
// platform the programs were written for, so that menu help names them too.

// Sets the look on the running application (once).
void ensurePlatformLook();
