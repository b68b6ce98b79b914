// French texts.
#include "app/language.h"

namespace {

// Laid out like the other languages: one designated initializer per slot in member order, all 46
// present, so the compiler rejects a slot out of order and none is left null. The accented letters
// are stored as UTF-16 units in u"" literals, so the source file has to be read in the encoding it
// was saved in, or é, à and ê become other characters. mute keeps the English word, and
// speedNormal is spelled as in English. helpBonusList keeps five "\n"-separated lines, one per
// bonus, as English does, and the paragraphs of the longer help texts are split by "\n\n".
constexpr LanguageStringsRecord FrenchStrings = {
    .titleEasy = u"FACILE:",
    .titleHard = u"DIFFICILE:",
    .titleAdventure = u"AVENTURE:",
    .showAgain = u"Réafficher cette fenêtre",
    .helpIntro = u"Inspiré du jeu classique Snake!",
    .helpGoal = u"Essaie de manger les fruits en guidant le serpent.",
    .helpRemember = u"N'oublie pas de:",
    .helpFruitsLeft = u"Regarder combien de fruits il reste à manger.",
    .helpTimeLeft = u"Regarder le temps restant avant de manger le prochain fruit.",
    .helpControls = u"Tu peux tourner le serpent en touchant l'écran ou avec les touches (navigation 5 directions).\n"
                    u"\n"
                    u"Il y a des obstacles à chaque niveau, évite de les percuter.",
    .helpBonusList = u"Tu gagnes une vie de plus.\n"
                     u"Plein de points et de longueur.\n"
                     u"Réduit la taille du serpent.\n"
                     u"Du temps pour le fruit suivant.\n"
                     u"Ajoute des lettres jusqu'à former le mot 'Bonus'.",
    .helpHard = u"Tout est comme en 'FACILE', sauf:\n"
                u"\n"
                u"1) Tu as moins de temps pour chaque fruit.\n"
                u"2) Le serpent va beaucoup plus vite.",
    .helpAdventureTitle = u"Voici le mode aventure!",
    .helpAdventure = u"Ici, les manches que tu joues peuvent être terminées et débloquées.\n"
                     u"\n"
                     u"Quand les sept manches d'une zone sont débloquées, tu peux jouer la manche du boss.\n"
                     u"\n"
                     u"Chaque boss vaincu débloque une nouvelle zone, et ainsi de suite.",
    .askSaveExit = u"Sauvegarder et quitter?",
    .askAbandon = u"Abandonner cette partie?",
    .askResetScores = u"Réinitialiser les scores?",
    .scoresReset = u"Les scores sont réinitialisés.",
    .chooseArea = u"Choisis une zone",
    .areaForest = u"La Forêt",
    .areaSwamp = u"Le Marais",
    .areaCountryside = u"La Campagne",
    .areaFrozen = u"Terre Gelée",
    .played = u"Parties:",
    .yes = u"oui",
    .no = u"non",
    .settingsTitle = u"Réglages du jeu",
    .control = u"Contrôle",
    .useKeys = u"Touches",
    .help = u"Aide",
    .enableHelp = u"Activer l'aide",
    .gameSpeed = u"Vitesse",
    .speedNormal = u"Normal",
    .speedFast = u"Rapide",
    .speedFastest = u"Très rapide",
    .soundSettings = u"Réglages son",
    .musicSettings = u"Réglages musique",
    .mute = u"Mute",
    .extras = u"EXTRAS:",
    .exportTitle = u"Exporte ton premier record",
    .wellDone = u"BRAVO!",
    .exportInstruction = u"Pour exporter ton score,\n"
                         u"entre ce code sur notre site web:",
    .exportInfo = u"Ici, tu pourras exporter ton meilleur record grâce à un CODE spécial.",
    .exportHintEasy = u"Clique à nouveau sur cette icône quand tu bats le premier record du MODE FACILE!",
    .exportHintHard = u"Clique à nouveau sur cette icône quand tu bats le premier record du MODE DIFFICILE!",
    .exportHintAdventure = u"Clique à nouveau sur cette icône quand tu bats le premier record du MODE AVENTURE!",
};

}  // namespace

// Copies the whole constant record into LanguageStrings in one assignment, overwriting all 46
// slots; the literals it points at have static storage, so the table stays valid until the next
// load replaces it. LoadLanguageStrings picks this loader when GameStatus.textLanguage is
// LangFrench (4).
void LoadFrenchStrings() { LanguageStrings = FrenchStrings; }
