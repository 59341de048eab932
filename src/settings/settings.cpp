// The process-wide settings record.
#include "src/settings/settings.h"

SettingsRecord Settings;
