// The small Windows-CE-like API the game is written against.
//
// Only the calls the game makes exist here, each with the argument meanings
// the game expects of it. The implementation lives in platform/ and is the
// only code that knows about SDL, FreeType, POSIX and the sound device.
#pragma once

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------- basic types

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = std::uint32_t;
using INT = std::int32_t;
using BOOL = std::int32_t;
using SHORT = std::int16_t;
using WCHAR = char16_t;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;
using ATOM = std::uint16_t;
using UINT_PTR = std::uintptr_t;

#ifndef TRUE
// Defined only when TRUE is not already a macro, so a definition made before this header wins;
// FALSE is defined under the same test.
#define TRUE 1
#define FALSE 0
#endif

// Opaque handles. Each points at an object owned by the platform layer; a
// handle that is null or no longer alive is ignored by every call.
struct HWND__;
struct HDC__;
// HBITMAP, HBRUSH, HPEN and HFONT below are all aliases of this one handle type, so the compiler
// cannot tell a brush from a bitmap.
struct HGDIOBJ__;
struct HINSTANCE__;
struct HKEY__;
struct HACCEL__;
struct HICON__;
using HWND = HWND__*;
using HDC = HDC__*;
using HGDIOBJ = HGDIOBJ__*;
using HBITMAP = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HPEN = HGDIOBJ;
using HFONT = HGDIOBJ;
using HINSTANCE = HINSTANCE__*;
using HKEY = HKEY__*;
using HACCEL = HACCEL__*;
using HICON = HICON__*;
using HANDLE = void*;
using HCURSOR = HICON;
using HMENU = void*;

// Red goes in the low byte, green in the next and blue in the third, with the top byte zero. Each
// channel is masked to 8 bits, so RGB(255, 128, 0) is 0x0080FF and RGB(256, 0, 0) is 0.
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// These undo RGB: GetGValue(0x0080FF) shifts right by 8 and masks, giving 0x80, which is 128.
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// Only the low 32 bits are split. HIWORD(0x00050003) is 5 and LOWORD of the same value is 3.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// Each half is cut to 16 bits before packing, so MAKELPARAM(3, 1) is 0x00010003 and a lo of -1
// becomes 0xFFFF. TranslateAcceleratorW uses this to build a WM_COMMAND wParam with the command in
// the low word.
constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>((static_cast<DWORD>(lo) & 0xFFFF) | ((static_cast<DWORD>(hi) & 0xFFFF) << 16));
}

// Right and bottom are exclusive. The window code treats a rectangle with left >= right or top >=
// bottom as empty, and a client area of w by h is {0, 0, w, h}.
struct RECT {
  LONG left, top, right, bottom;
};
struct POINT {
  LONG x, y;
};

// GetMessageW fills this. For queued messages, pt is the last pointer position PostInput saw, not
// necessarily this message's own position; paint and quit messages are zeroed apart from hwnd and
// message.
struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
  DWORD keyModifiers;  // MOD_CONTROL while Ctrl was held when a key message was queued
};
// TranslateAcceleratorW compares this bit against an entry's FCONTROL flag. The two must agree
// exactly for the entry to match.
constexpr DWORD MOD_CONTROL = 0x0002;

// BeginPaint zeroes the whole struct, then sets hdc and sets rcPaint to the bounding box of the
// taken update region; rcPaint stays all zero when that region was empty. The fRestore, fIncUpdate
// and rgbReserved fields are left zero.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// RegisterClassW requires lpszClassName and lpfnWndProc. CreateWindowExW copies style, hIcon and
// hbrBackground from the class into each window it makes.
struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};

// This is the face name array's length in UTF-16 units.
constexpr int LF_FACESIZE = 32;
struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];
};

// GetObjectW fills this for a bitmap handle, per its declaration below.
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};

struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
};

struct SIZE {
  LONG cx, cy;
};

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
};

// ------------------------------------------------------------------ messages

constexpr UINT WM_NULL = 0x0000;
// WM_CREATE is sent synchronously by CreateWindowExW; a return of -1 from the window procedure
// makes creation fail with a null handle.
constexpr UINT WM_CREATE = 0x0001;
// DestroyWindow sends WM_DESTROY while the window still counts as alive.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
// WM_PAINT is synthesised by GetMessageW only when no posted or input message is waiting.
// UpdateWindow can also send it directly.
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
// GetMessageW returns FALSE with this message, carrying the quit code in wParam.
constexpr UINT WM_QUIT = 0x0012;
// This message's wParam is the paint DC. A return of 0 leaves PAINTSTRUCT::fErase set.
constexpr UINT WM_ERASEBKGND = 0x0014;
// WM_SETTINGCHANGE is posted to the main window after the screen size changes.
constexpr UINT WM_SETTINGCHANGE = 0x001A;
// MoveWindow sends WM_WINDOWPOSCHANGED when the position or the size differs from before.
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
// From an accelerator, the command id is in the low word of wParam and 1 is in the high word.
constexpr UINT WM_COMMAND = 0x0111;
// In WM_TIMER, wParam is the timer id and lParam is the TIMERPROC given to SetTimer, or 0 when
// none was given.
constexpr UINT WM_TIMER = 0x0113;
// For these pointer messages, lParam holds x in its low word and y in its high word.
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_USER = 0x0400;

constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

constexpr WPARAM MK_LBUTTON = 0x0001;

// Virtual keys.
constexpr WPARAM VK_RETURN = 0x0D;
// Virtual-key codes arrive as the wParam of key messages. PostInput tracks which of them are held.
constexpr WPARAM VK_CONTROL = 0x11;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;

// Window and class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr DWORD WS_VISIBLE = 0x10000000;
// This is the int with only the top bit set. When x or width equals it, CreateWindowExW makes the
// window cover the screen.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);
// ShowWindow treats every command other than SW_HIDE as "show".
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;

// Shell full-screen flags.
constexpr DWORD SHFS_SHOWTASKBAR = 0x0001;
// SHFullScreen accepts these flags but only reports whether the window is alive.
constexpr DWORD SHFS_HIDETASKBAR = 0x0002;
constexpr DWORD SHFS_SHOWSIPBUTTON = 0x0004;
constexpr DWORD SHFS_HIDESIPBUTTON = 0x0008;
constexpr DWORD SHFS_SHOWSTARTICON = 0x0010;
constexpr DWORD SHFS_HIDESTARTICON = 0x0020;

// Message boxes.
constexpr UINT MB_OK = 0x00000000;
// Masking a type with MB_TYPEMASK isolates the button set. For example, MB_YESNO |
// MB_ICONEXCLAMATION is 0x34, and 0x34 & 0xF gives 4, which is MB_YESNO.
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_TYPEMASK = 0x0000000F;
// These are the button identifiers MessageBoxW returns.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// ----------------------------------------------------------------------- GDI

constexpr DWORD SRCCOPY = 0x00CC0020;

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// These are indexes for GetStockObject. DefWindowProcW selects NULL_PEN so that its background
// Rectangle fills without an outline.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;

constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr LONG FW_HEAVY = 900;

// DT_TOP and DT_LEFT are zero, so they are the defaults and cannot be detected by testing bits.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;

constexpr int CLR_INVALID_INT = -1;
// CLR_INVALID has all 32 bits set, a value RGB can never produce because RGB leaves the top byte
// zero. CLR_INVALID_INT is the same bit pattern as an int.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// ------------------------------------------------------------------ registry

#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u)))
constexpr DWORD KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_PATH_NOT_FOUND = 3;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_READ_FAULT = 30;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_DISK_FULL = 112;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_CANTOPEN = 1011;
constexpr LONG ERROR_CANTWRITE = 1013;

// -------------------------------------------------------- accelerator tables

constexpr BYTE FVIRTKEY = 0x01;
// LoadAcceleratorsW keeps the low seven bits of each record's flag byte. TranslateAcceleratorW
// only matches entries that have FVIRTKEY set and skips any with FSHIFT or FALT.
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// --------------------------------------------------------------- functions

// Windows and messages.
ATOM RegisterClassW(const WNDCLASSW* wc);
// The extended style, parent, menu, instance and param arguments are ignored. The first window
// created becomes the main window, which receives input and null-window posts.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);
// ShowWindow returns whether the window was visible before the call. Becoming visible invalidates
// the whole client area.
BOOL ShowWindow(HWND window, int command);
BOOL UpdateWindow(HWND window);
// GetUpdateRect returns the bounding box of the update region. The erase argument is ignored.
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
// A null window invalidates every live window. The rectangle is clipped to the client area, and an
// erase request stays set until the next BeginPaint.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetForegroundWindow(HWND window);
HWND FindWindowW(LPCWSTR className, LPCWSTR title);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The window and filter arguments are ignored. The function returns -1 for a null msg and FALSE
// only for WM_QUIT.
BOOL GetMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
// TranslateMessage only reports whether the message is a key message; it never queues WM_CHAR.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageW(const MSG* msg);
// A null window posts to the main window.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// BeginPaint takes the whole update region as the DC's clip and leaves the region empty.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// The period is at least 1 ms, and the first tick comes one period after the call. Arming an id
// that is already in use replaces it.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT_PTR id);
HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
int TranslateAcceleratorW(HWND window, HACCEL table, MSG* msg);
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
BOOL SHFullScreen(HWND window, DWORD state);

// Resources are named by integer identifiers.
inline LPCWSTR MAKEINTRESOURCEW(int id) {
  // The id is cut to 16 bits. LoadIconW and LoadAcceleratorsW reject a pointer value of 0 or above
  // 0xFFFF, so MAKEINTRESOURCEW(0x10000), which cuts to 0, yields a null result.
  return reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(id)));
}
// LoadIconW decodes the icon resource as a BMP and returns null when decoding fails.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);
HBITMAP SHLoadDIBitmap(LPCWSTR fileName);

// System.
int GetSystemMetrics(int index);
DWORD GetTickCount();
void Sleep(DWORD ms);
DWORD GetModuleFileNameW(HINSTANCE module, LPWSTR buffer, DWORD size);
int wsprintfW(LPWSTR buffer, LPCWSTR format, ...);

// The game's random generator: a 15-bit linear congruential sequence.
namespace ce {
// ce::rand returns values from 0 to kRandMax inclusive.
int rand();
void srand(unsigned int seed);
constexpr int kRandMax = 0x7FFF;
// kRandRange is 32768. Holding it as std::int64_t makes arithmetic with it happen in 64 bits.
constexpr std::int64_t kRandRange = std::int64_t{kRandMax} + 1;  // how many values rand() gives
}  // namespace ce

// GDI objects and device contexts.
HGDIOBJ GetStockObject(int index);
// SelectObject returns the previously selected object so the caller can restore it, as
// DefWindowProcW does.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HFONT CreateFontIndirectW(const LOGFONTW* font);

// Drawing.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop);
// The source may be a device context or a bitmap handle; pixels exactly equal
// to the key colour are skipped.
BOOL TransparentImage(HDC dest, LONG x, LONG y, LONG width, LONG height, HANDLE src, LONG srcX, LONG srcY,
                      LONG srcWidth, LONG srcHeight, COLORREF key);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
BOOL Polyline(HDC dc, const POINT* points, int count);
COLORREF GetPixel(HDC dc, int x, int y);  // CLR_INVALID outside the target or its clip
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
int GetObjectW(HGDIOBJ object, int size, void* out);  // BITMAP for bitmaps

// Text.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
int DrawTextW(HDC dc, LPCWSTR text, int length, RECT* rect, UINT format);
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size);

// Registry.
LONG RegCreateKeyExW(HKEY parent, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, DWORD access,
                     void* security, HKEY* result, DWORD* disposition);
LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegCloseKey(HKEY key);

// The program's entry, defined by the game.
int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);
