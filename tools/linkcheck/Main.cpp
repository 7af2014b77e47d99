// linkcheck: lets the user make one database connection, to try an installation.
#include <windows.h>

#include "platform/playercore/QuillonDoc.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (CQuillonDoc* document = GetQuildoc()) document->GetConnectionManager()->CreateConnection();
    return 1;
}
