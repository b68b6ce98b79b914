// The program's instance and the folder it runs from, where the files
// beside it are found.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// ---- start-up
extern HINSTANCE AppInstance;
// The longest path the system hands out, terminator included, and the
// scratch buffer's room for a path built from one.
constexpr int MaxPathLength = 260;
constexpr int FilePathLength = MaxPathLength + 4;
extern WCHAR ModuleDirectory[MaxPathLength];
extern WCHAR FilePathBuffer[FilePathLength];

// FilePathBuffer = ModuleDirectory followed by fileName, cut to the buffer
// if it must be and always terminated.
void BuildModuleFilePath(const WCHAR* fileName);
