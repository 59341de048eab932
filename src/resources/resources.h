// The program's embedded resources, registered with the platform at start-up.
#pragma once

// Registers every resource of the program; start-up calls it first.
void RegisterProgramResources();
// The string table: the message texts and the password scramble key (2029).
void RegisterStringTable();
// The dialog templates.
void RegisterDialogTemplates();
// The four pictures, the beep "BEEP.WAV" and the icon "MY_ICON".
void RegisterArtwork();

// Writes the built-in pictures as b.bmp, clock.bmp, balarm.bmp and
// clock2.bmp, complete picture files, into directory (made when missing),
// naming each on standard output. Returns the process's exit code: 0, or 1
// after saying on standard error why a file could not be written.
// The resources must be registered first; no display is needed.
int WritePictures(const char* directory);
