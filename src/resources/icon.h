// The program's icon "MY_ICON", registered with the dialog templates.
#pragma once

void RegisterIcon();
