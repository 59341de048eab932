// OpenFile and MoveFileReplace: DOS paths opened, created, deleted, renamed.
#include <cstdio>
#include <cstring>
#include <string>

#include "win16/host/places.h"
#include "win16/kernel/file_table.h"
#include "win16/kernel/host_paths.h"
#include "win16/kernel/kernel.h"

namespace {

namespace files = host::files;
using files::Error;
using kernel::OpenIntent;

constexpr UINT ErrorFileNotFound = 2;
constexpr UINT ErrorPathNotFound = 3;
constexpr UINT ErrorTooManyOpenFiles = 4;
constexpr UINT ErrorAccessDenied = 5;
constexpr UINT ErrorGeneralFailure = 31;
constexpr UINT ErrorDiskFull = 39;

// Error::Other leaves the switch and ends as the general failure, as would a value without a case.
UINT DosError(Error error) {
    switch (error) {
    case Error::None:
        return 0;
    case Error::FileNotFound:
        return ErrorFileNotFound;
    case Error::PathNotFound:
        return ErrorPathNotFound;
    case Error::AccessDenied:
        return ErrorAccessDenied;
    case Error::TooManyOpen:
        return ErrorTooManyOpenFiles;
    case Error::DiskFull:
        return ErrorDiskFull;
    case Error::Other:
        break;
    }
    return ErrorGeneralFailure;
}

// Fills the caller's record on success and failure alike; a null info is allowed. szPathName
// receives the host path, not the DOS name passed in, and snprintf cuts it to 127 characters and a
// terminator.
void Describe(OFSTRUCT* info, const std::string& path, UINT error) {
    if (info == nullptr) return;
    std::memset(info, 0, sizeof *info);
    info->cBytes = sizeof *info;
    info->fFixedDisk = 1;
    info->nErrCode = error;
    std::snprintf(info->szPathName, sizeof info->szPathName, "%s", path.c_str());
}

HFILE Fail(OFSTRUCT* info, const std::string& path, Error error) {
    Describe(info, path, DosError(error));
    return HFILE_ERROR;
}

OpenIntent IntentOf(UINT style) {
    // OF_CREATE outweighs the access bits, so OF_CREATE with OF_READ still creates. Otherwise the
    // low two bits decide, and the value 3, which has no name here, reads.
    if (style & OF_CREATE) return OpenIntent::Create;
    switch (style & 3) {
    case OF_WRITE:
        return OpenIntent::Write;
    case OF_READWRITE:
        return OpenIntent::ReadWrite;
    default:
        return OpenIntent::Read;
    }
}

files::Access AccessOf(OpenIntent intent) {
    switch (intent) {
    case OpenIntent::Write:
        return files::Access::Write;
    case OpenIntent::ReadWrite:
    case OpenIntent::Create:
        return files::Access::ReadWrite;
    case OpenIntent::Read:
        break;
    }
    return files::Access::Read;
}

// The 1 returned means success and is no open file. The handle table also numbers from 1, so
// passing this result to _lclose could close another file.
HFILE Delete(const std::string& path, OFSTRUCT* info) {
    Error error = kernel::InjectedDirectoryError(host::places::Parent(path));
    if (error == Error::None) error = files::Remove(path);
    if (error != Error::None) return Fail(info, path, error);
    Describe(info, path, 0);
    return 1;
}

}  // namespace

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* info, UINT style) {
    std::string path = kernel::HostPath(fileName);
    if (path.empty()) return Fail(info, path, Error::FileNotFound);
    // Deletion is looked at before the intent, so OF_DELETE wins over OF_CREATE and the access
    // bits.
    if (style & OF_DELETE) return Delete(path, info);
    const OpenIntent intent = IntentOf(style);
    // Asked before anything on disk is touched: a create that is to be denied must neither make
    // the Windows directory nor replace the file already there.
    Error error = kernel::InjectedOpenError(path, host::places::Parent(path), intent);
    if (error != Error::None) return Fail(info, path, error);
    kernel::OpenFileEntry entry;
    if (intent == OpenIntent::Create) {
        if (!kernel::PrepareDirectoryFor(path)) return Fail(info, path, Error::PathNotFound);
        // Made afresh, never opened through whatever was left under the
        // name: a created file may hold the password, and is its owner's only.
        error = files::MakeFresh(path, &entry.file);
    } else {
        error = files::OpenExisting(path, AccessOf(intent), &entry.file);
    }
    if (error != Error::None) return Fail(info, path, error);
    // Read-write and created files count as written even if no byte follows; WriteAll accepts only
    // such entries, and _lclose flushes them.
    entry.written = intent != OpenIntent::Read;
    HFILE file = kernel::AddFileEntry(entry);
    if (file == HFILE_ERROR) {
        // With the table full, nothing else holds the host handle, so it has to be closed here or
        // it would stay open until the program ends.
        files::Close(entry.file);
        return Fail(info, path, Error::TooManyOpen);
    }
    Describe(info, path, 0);
    return file;
}

BOOL MoveFileReplace(LPCSTR from, LPCSTR to) {
    std::string source = kernel::HostPath(from);
    std::string target = kernel::HostPath(to);
    if (source.empty() || target.empty()) return FALSE;
    // A rename changes an entry in both directories, so either one can refuse it, and both are
    // asked before the files are touched.
    if (kernel::InjectedDirectoryError(host::places::Parent(source)) != Error::None ||
        kernel::InjectedDirectoryError(host::places::Parent(target)) != Error::None) {
        return FALSE;
    }
    return files::ReplaceByRename(source, target) == Error::None;
}
