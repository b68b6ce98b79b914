// The paths of the files beside the program.
#include "app/module_path.h"

void BuildModuleFilePath(const WCHAR* fileName) {
  int length = 0;
  for (int i = 0; i < MaxPathLength && ModuleDirectory[i] != 0 && length < FilePathLength - 1; ++i)
    FilePathBuffer[length++] = ModuleDirectory[i];
  for (int i = 0; fileName[i] != 0 && length < FilePathLength - 1; ++i) FilePathBuffer[length++] = fileName[i];
  FilePathBuffer[length] = 0;
}
