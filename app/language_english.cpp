// English texts.
#include "app/language.h"

namespace {

// Each designated initializer names its slot, and C++ requires them in the member order of
// LanguageStringsRecord, so a slot moved in the struct but not here fails to compile instead of
// silently shifting texts. All 46 slots are given, so no slot of the table stays null once English
// is loaded. The values are pointers to string literals, which live for the whole run, so the
// record can be copied pointer by pointer. helpBonusList holds five lines split by "\n", one per
// bonus, and helpControls, helpHard and helpAdventure separate paragraphs with an empty line
// ("\n\n").
constexpr LanguageStringsRecord EnglishStrings = {
    .titleEasy = u"EASY:",
    .titleHard = u"HARD:",
    .titleAdventure = u"ADVENTURE:",
    .showAgain = u"Show this window again",
    .helpIntro = u"Based on the Classic Snake game!",
    .helpGoal = u"Try to eat fruits by controlling the snake's route.",
    .helpRemember = u"Don't forget to:",
    .helpFruitsLeft = u"See how many fruits are left for eating.",
    .helpTimeLeft = u"See the time remaining, until you eat the next fruit.",
    .helpControls = u"You can turn the snake by tapping on the screen or by the hard keys, (5 way navigation).\n"
                    u"\n"
                    u"There are some obstacles in every level so be careful not to crash on them.",
    .helpBonusList = u"You get one more life.\n"
                     u"Much points and much snake size.\n"
                     u"Reduces the snake size.\n"
                     u"Gives time until the next fruit.\n"
                     u"Adds letters until you complete the word 'Bonus'.",
    .helpHard = u"Everything is the same with 'EASY' except:\n"
                u"\n"
                u"1) You have less time for each fruit.\n"
                u"2) The snake moves much faster.",
    .helpAdventureTitle = u"This is the adventure mode!",
    .helpAdventure = u"Here the rounds you play can be completed and unlocked.\n"
                     u"\n"
                     u"When all seven rounds of an area have been unlocked, the boss round can be played.\n"
                     u"\n"
                     u"By defeating each boss a new area is unlocked and so on.",
    .askSaveExit = u"Save and Exit?",
    .askAbandon = u"Abandon this game?",
    .askResetScores = u"Reset Hi-Scores?",
    .scoresReset = u"Scores are back to default.",
    .chooseArea = u"Please choose an area",
    .areaForest = u"The Forest",
    .areaSwamp = u"The Swamp",
    .areaCountryside = u"The Countryside",
    .areaFrozen = u"Frozen Land",
    .played = u"Played:",
    .yes = u"yes",
    .no = u"no",
    .settingsTitle = u"Game Settings",
    .control = u"Control",
    .useKeys = u"Use Keys",
    .help = u"Help",
    .enableHelp = u"Enable Help",
    .gameSpeed = u"Game Speed",
    .speedNormal = u"Normal",
    .speedFast = u"Fast",
    .speedFastest = u"Fastest",
    .soundSettings = u"Sound Settings",
    .musicSettings = u"Music Settings",
    .mute = u"Mute",
    .extras = u"EXTRAS:",
    .exportTitle = u"Export your first HiScore",
    .wellDone = u"WELL DONE!",
    .exportInstruction = u"To export your Score,\n"
                         u"input this code at our website:",
    .exportInfo = u"Here you will be able to export your best Hi-Score by a special CODE.",
    .exportHintEasy = u"Click this icon again when you beat the first Hi-Score of EASY MODE!",
    .exportHintHard = u"Click this icon again when you beat the first Hi-Score of HARD MODE!",
    .exportHintAdventure = u"Click this icon again when you beat the first Hi-Score of ADVENTURE MODE!",
};

}  // namespace

// One struct assignment copies the 46 pointers from the constant into LanguageStrings and replaces
// every slot, so no text of the language loaded before survives; the characters themselves are not
// copied. LoadLanguageStrings calls this when GameStatus.textLanguage is LangEnglish (0), and
// painters see the new texts the next time they read a slot.
void LoadEnglishStrings() { LanguageStrings = EnglishStrings; }
