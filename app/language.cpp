// The table, the language names and the loader dispatch.
#include "app/language.h"

#include "app/game_status.h"

const WCHAR* const LanguageNames[LanguageCount] = {
    u"English", u"Greek", u"German", u"Italian", u"French", u"Spanish", u"Portuguese",
};

void LoadLanguageStrings() {
  switch (GameStatus.textLanguage) {
    case LangEnglish:
      LoadEnglishStrings();
      break;
    case LangGreek:
      LoadGreekStrings();
      break;
    case LangGerman:
      LoadGermanStrings();
      break;
    case LangItalian:
      LoadItalianStrings();
      break;
    case LangFrench:
      LoadFrenchStrings();
      break;
    case LangSpanish:
      LoadSpanishStrings();
      break;
    case LangPortuguese:
      LoadPortugueseStrings();
      break;
    default:
      // A damaged stored language keeps whatever the table holds.
      break;
  }
}
