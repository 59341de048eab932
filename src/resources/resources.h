// The program's embedded resources, registered with the platform at start-up.
#pragma once

// Registers every resource of the program; start-up calls it first.
void RegisterProgramResources();
// The string table: the message texts and the password scramble key (2029).
void RegisterStringTable();
// The dialog templates and the icon "MY_ICON".
void RegisterDialogTemplates();
