// Stands where the stub looks for the player, and writes its command line into a file beside itself.
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

int main() {
    return !win::WriteWholeFile(win::ProgramFolder() + "started.txt", ::GetCommandLineA());
}
