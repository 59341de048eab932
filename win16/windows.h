// Everything the saver may call of the platform. The saver includes this
// header and nothing else of win16/.
#pragma once

#include "win16/types.h"
#include "win16/kernel/kernel.h"
#include "win16/user/user.h"
#include "win16/gdi/gdi.h"
#include "win16/mmsystem/mmsystem.h"
#include "win16/wing/wing.h"
