// German texts.
#include "app/language.h"

namespace {

// One designated initializer per slot, in the member order the compiler enforces, and all 46
// given, so every slot is filled and none shifts when the struct changes. Umlauts and ß sit in u""
// literals as UTF-16 units, so the file must be compiled with the encoding it was saved in.
// helpBonusList has five "\n"-separated lines, one per bonus, and the longer help texts break
// paragraphs with "\n\n". Several of these texts are longer than the English ones, for example the
// three exportHint slots, which name the mode inside the sentence rather than at its end.
constexpr LanguageStringsRecord GermanStrings = {
    .titleEasy = u"EINFACH:",
    .titleHard = u"SCHWIERIG:",
    .titleAdventure = u"ABENTEUER:",
    .showAgain = u"Fenster wieder anzeigen",
    .helpIntro = u"Nach dem klassischen Snake-Spiel!",
    .helpGoal = u"Friss Früchte, indem du den Weg der Schlange steuerst.",
    .helpRemember = u"Vergiss nicht:",
    .helpFruitsLeft = u"Achte darauf, wie viele Früchte noch zu fressen sind.",
    .helpTimeLeft = u"Achte auf die verbleibende Zeit bis zur nächsten Frucht.",
    .helpControls = u"Du lenkst die Schlange durch Tippen auf den Bildschirm oder mit den Tasten (5-Wege-Navigation).\n"
                    u"\n"
                    u"Jedes Level hat Hindernisse. Vorsicht, stoß nicht dagegen!",
    .helpBonusList = u"Du bekommst ein Leben mehr.\n"
                     u"Viele Punkte und viel Länge.\n"
                     u"Verkürzt die Schlange.\n"
                     u"Zeit bis zur nächsten Frucht.\n"
                     u"Sammelt Buchstaben, bis das Wort 'Bonus' komplett ist.",
    .helpHard = u"Alles ist wie bei 'EINFACH', außer:\n"
                u"\n"
                u"1) Du hast weniger Zeit für jede Frucht.\n"
                u"2) Die Schlange ist viel schneller.",
    .helpAdventureTitle = u"Das ist der Abenteuer-Modus!",
    .helpAdventure = u"Hier kannst du die Runden, die du spielst, abschließen und freischalten.\n"
                     u"\n"
                     u"Sind alle sieben Runden eines Gebiets freigeschaltet, kannst du die Boss-Runde spielen.\n"
                     u"\n"
                     u"Jeder besiegte Boss schaltet ein neues Gebiet frei und so weiter.",
    .askSaveExit = u"Speichern und Beenden?",
    .askAbandon = u"Dieses Spiel abbrechen?",
    .askResetScores = u"Highscores zurücksetzen?",
    .scoresReset = u"Highscores zurückgesetzt.",
    .chooseArea = u"Bitte wähle ein Gebiet",
    .areaForest = u"Der Wald",
    .areaSwamp = u"Der Sumpf",
    .areaCountryside = u"Das Land",
    .areaFrozen = u"Gefrorenes Land",
    .played = u"Gespielt:",
    .yes = u"ja",
    .no = u"nein",
    .settingsTitle = u"Spieleinstellungen",
    .control = u"Steuerung",
    .useKeys = u"Mit Tasten",
    .help = u"Hilfe",
    .enableHelp = u"Hilfe zeigen",
    .gameSpeed = u"Tempo",
    .speedNormal = u"Normal",
    .speedFast = u"Schnell",
    .speedFastest = u"Sehr schnell",
    .soundSettings = u"Lautstärke Ton",
    .musicSettings = u"Lautstärke Musik",
    .mute = u"Lautlos",
    .extras = u"EXTRAS:",
    .exportTitle = u"Ersten Highscore exportieren",
    .wellDone = u"GUT GEMACHT!",
    .exportInstruction = u"Um deine Punkte zu exportieren,\n"
                         u"gib den Code auf der Website ein:",
    .exportInfo = u"Hier kannst du deinen besten Highscore mit einem speziellen CODE exportieren.",
    .exportHintEasy = u"Tippe erneut auf dieses Symbol, wenn du den ersten Highscore im Modus EINFACH schlägst!",
    .exportHintHard = u"Tippe erneut auf dieses Symbol, wenn du den ersten Highscore im Modus SCHWIERIG schlägst!",
    .exportHintAdventure = u"Tippe erneut auf dieses Symbol, wenn du den ersten Highscore im Modus ABENTEUER schlägst!",
};

}  // namespace

// A single struct assignment puts all 46 pointers of the constant into LanguageStrings, so
// whatever language was loaded before is fully replaced; the strings are not copied, only pointed
// to, and literals last for the whole run. LoadLanguageStrings runs this when
// GameStatus.textLanguage is LangGerman (2).
void LoadGermanStrings() { LanguageStrings = GermanStrings; }
