// The basic types of the 16-bit platform: integer widths, handles, points and
// rectangles. Everything else in win16/ builds on these.
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define FAR
#define NEAR
#define PASCAL

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint16_t UINT;   // int and UINT were 16 bits wide
typedef int16_t BOOL;
typedef int32_t LONG;
typedef uint16_t WPARAM;
typedef int32_t LPARAM;
typedef int32_t LRESULT;
typedef uint16_t ATOM;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef BYTE* LPBYTE;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// A handle: a 16-bit number with 0 meaning none. Each kind is its own type so
// that a window cannot be handed where a device context is wanted.
template <class Tag>
struct Handle {
    uint16_t value = 0;
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    explicit constexpr Handle(uint16_t v) : value(v) {}
    explicit constexpr operator bool() const { return value != 0; }
    friend constexpr bool operator==(Handle a, Handle b) { return a.value == b.value; }
};

struct GdiObjectTag;
typedef Handle<GdiObjectTag> HGDIOBJ;

// GDI object kinds convert to HGDIOBJ freely and back only by an explicit cast,
// as SelectObject's result is cast on Windows.
template <class Tag>
struct GdiHandle : Handle<Tag> {
    using Handle<Tag>::Handle;
    constexpr GdiHandle() = default;
    explicit constexpr GdiHandle(HGDIOBJ h) : Handle<Tag>(h.value) {}
    constexpr operator HGDIOBJ() const { return HGDIOBJ(this->value); }
};

typedef Handle<struct WindowTag> HWND;
typedef Handle<struct DcTag> HDC;
typedef Handle<struct InstanceTag> HINSTANCE;
typedef HINSTANCE HMODULE;
typedef Handle<struct GlobalTag> HGLOBAL;
typedef Handle<struct ResourceTag> HRSRC;
typedef Handle<struct IconTag> HICON;
typedef Handle<struct CursorTag> HCURSOR;
typedef Handle<struct MenuTag> HMENU;
typedef GdiHandle<struct BitmapTag> HBITMAP;
typedef GdiHandle<struct PaletteTag> HPALETTE;
typedef GdiHandle<struct PenTag> HPEN;
typedef GdiHandle<struct BrushTag> HBRUSH;
typedef GdiHandle<struct FontTag> HFONT;

typedef int16_t HFILE;
#define HFILE_ERROR ((HFILE)-1)

typedef void (*FARPROC)();

struct POINT {
    int16_t x;
    int16_t y;
};

struct RECT {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};

#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define LOBYTE(w) ((BYTE)((w) & 0xFF))
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define MAKELPARAM(lo, hi) MAKELONG(lo, hi)

// Resource names and types given by number travel in the pointer's value.
#define MAKEINTRESOURCE(n) ((LPCSTR)(uintptr_t)(WORD)(n))
#define IS_INTRESOURCE(p) (((uintptr_t)(p) >> 16) == 0)
