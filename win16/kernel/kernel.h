// KERNEL: profile files, files and DOS paths, global memory, resources,
// modules, debugger output and string formatting.
#pragma once

#include "win16/types.h"

// Profile files. WIN.INI is win.ini in the Windows directory; a bare file
// name for the private calls means that directory too.
int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, int16_t size);
UINT GetProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue);
int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, int16_t size,
                                LPCSTR fileName);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue, LPCSTR fileName);
UINT GetWindowsDirectory(LPSTR buffer, UINT size);

// Files.
#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_DELETE 0x0200
#define OF_CREATE 0x1000

struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    UINT nErrCode;  // DOS error number: 2 not found, 3 path not found, 5 access denied
    BYTE reserved[4];
    char szPathName[128];
};

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* info, UINT style);
UINT _lread(HFILE file, void* buffer, UINT count);
LONG _hread(HFILE file, void* buffer, LONG count);
UINT _lwrite(HFILE file, const void* buffer, UINT count);
LONG _llseek(HFILE file, LONG offset, int16_t origin);
// Closing a file that was written makes its data durable first; HFILE_ERROR
// when that failed.
HFILE _lclose(HFILE file);
// Renames from over to, replacing an existing file in one step; both are DOS
// paths. FALSE when the rename failed and to is unchanged.
BOOL MoveFileReplace(LPCSTR from, LPCSTR to);

// Global memory.
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

HGLOBAL GlobalAlloc(UINT flags, DWORD size);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD size, UINT flags);
HGLOBAL GlobalFree(HGLOBAL block);
HGLOBAL GlobalHandle(const void* address);
DWORD GlobalSize(HGLOBAL block);

// Resources.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)

HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
void* LockResource(HGLOBAL resource);
BOOL FreeResource(HGLOBAL resource);
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);
HFILE AccessResource(HINSTANCE instance, HRSRC resource);
int16_t LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int16_t size);

// Modules.
HINSTANCE LoadLibrary(LPCSTR name);
FARPROC GetProcAddress(HINSTANCE module, LPCSTR name);
void FreeLibrary(HINSTANCE module);

// The time of day from DOS, as the C runtime's _dos_gettime gives it: the
// local time, daylight saving included.
struct _dostime_t {
    BYTE hour;     // 0..23
    BYTE minute;   // 0..59
    BYTE second;   // 0..59
    BYTE hsecond;  // hundredths, 0..99
};
void _dos_gettime(_dostime_t* time);

// Debugger output and formatting.
void OutputDebugString(LPCSTR text);
int16_t wsprintf(LPSTR buffer, LPCSTR format, ...);
