// The settings screen's language combo record.
#include "screens/language_combo.h"

LanguageComboRecord LanguageCombo = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
