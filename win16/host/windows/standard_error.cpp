/*
 * Turns a missing, invalid or unknown-type standard error handle into one null for callers.
 */
#include "win16/host/windows/standard_error.h"

namespace host {

HANDLE StandardError() {
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error == nullptr || error == INVALID_HANDLE_VALUE || GetFileType(error) == FILE_TYPE_UNKNOWN) {
        return nullptr;
    }
    return error;
}

}  // namespace host
