// Inside KERNEL: global memory handles and loaded-resource handles share the
// HGLOBAL type, so each kind has its own range of values.
#pragma once

#include "win16/types.h"

namespace kernel {

constexpr WORD LastGlobalHandle = 0x7FFF;
constexpr WORD FirstResourceHandle = 0x8000;

}  // namespace kernel
