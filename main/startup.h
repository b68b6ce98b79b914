// Start-up and the window procedure: the top of the program.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// Start-up and dispatch (main/).
BOOL InitInstance(HINSTANCE instance, int showCommand);
void InitApplication(HINSTANCE instance, LPCWSTR className, LPCWSTR title, int showCommand);
// The part of start-up that follows the store: reads the four records, makes
// them safe and opens the screen they call for (the first-run language
// screen, the saved easy or hard game, or the menu).
void OpenStoredState(HWND window);
LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void OnPaint(HWND window);
void PauseForInterruption();
void RefitWindow(HWND window);
