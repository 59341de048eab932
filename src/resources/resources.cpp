// All of the program's resources, in one call for start-up.
#include "src/resources/resources.h"

void RegisterProgramResources() {
    RegisterStringTable();
    RegisterDialogTemplates();
    RegisterArtwork();
}
