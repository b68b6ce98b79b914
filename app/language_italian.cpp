// Italian texts.
#include "app/language.h"

namespace {

// One designated initializer per slot in member order, all 46 present, so the compiler rejects a
// misplaced slot and none is left null. Accented letters such as è, à and ì are stored as UTF-16
// units in u"" literals and need the file compiled with its saved encoding. Because the last two
// bonus items are joined, helpBonusList has four "\n"-separated lines where the other languages
// have five. The longer help texts still split their paragraphs with "\n\n".
constexpr LanguageStringsRecord ItalianStrings = {
    .titleEasy = u"FACILE:",
    .titleHard = u"DIFFICILE:",
    .titleAdventure = u"AVVENTURA:",
    .showAgain = u"Mostra ancora la finestra",
    .helpIntro = u"Basato sul classico gioco Snake!",
    .helpGoal = u"Mangia la frutta guidando il percorso del serpente.",
    .helpRemember = u"Non dimenticare di:",
    .helpFruitsLeft = u"Controllare quanta frutta resta da mangiare.",
    .helpTimeLeft = u"Controllare il tempo che resta per mangiare il prossimo frutto.",
    .helpControls = u"Puoi girare il serpente toccando lo schermo o con i tasti (navigazione a 5 direzioni).\n"
                    u"\n"
                    u"In ogni livello ci sono degli ostacoli, quindi fai attenzione a non sbatterci contro.",
    // The last two items share one line.
    .helpBonusList = u"Ottieni una vita in più.\n"
                     u"Molti punti e molta lunghezza.\n"
                     u"Accorcia il serpente.\n"
                     u"Tempo fino al prossimo frutto. Aggiunge lettere fino a completare la parola 'Bonus'.",
    .helpHard = u"Tutto è uguale a 'FACILE' tranne:\n"
                u"\n"
                u"1) Hai meno tempo per ogni frutto.\n"
                u"2) Il serpente si muove molto più veloce.",
    .helpAdventureTitle = u"Questa è la modalità avventura!",
    .helpAdventure = u"Qui i round che giochi possono essere completati e sbloccati.\n"
                     u"\n"
                     u"Quando tutti e sette i round di un'area sono sbloccati, puoi giocare il round del boss.\n"
                     u"\n"
                     u"Sconfiggendo ogni boss si sblocca una nuova area e così via.",
    .askSaveExit = u"Salvare e uscire?",
    .askAbandon = u"Abbandonare questa partita?",
    .askResetScores = u"Azzerare i record?",
    .scoresReset = u"Punteggi ripristinati.",
    .chooseArea = u"Scegli un'area",
    .areaForest = u"La Foresta",
    .areaSwamp = u"La Palude",
    .areaCountryside = u"La Campagna",
    .areaFrozen = u"Terra Ghiacciata",
    .played = u"Giocate:",
    .yes = u"sì",
    .no = u"no",
    .settingsTitle = u"Impostazioni di gioco",
    .control = u"Controllo",
    .useKeys = u"Usa i tasti",
    .help = u"Aiuto",
    .enableHelp = u"Attiva aiuto",
    .gameSpeed = u"Velocità",
    .speedNormal = u"Normale",
    .speedFast = u"Veloce",
    .speedFastest = u"Velocissima",
    .soundSettings = u"Opzioni audio",
    .musicSettings = u"Opzioni musica",
    .mute = u"Muto",
    .extras = u"EXTRAS:",
    .exportTitle = u"Esporta il tuo primo record",
    .wellDone = u"BEN FATTO!",
    .exportInstruction = u"Per esportare il tuo punteggio,\n"
                         u"inserisci il codice sul nostro sito:",
    .exportInfo = u"Qui potrai esportare il tuo miglior record con un CODICE speciale.",
    .exportHintEasy = u"Tocca di nuovo questa icona quando batti il primo record della modalità FACILE!",
    .exportHintHard = u"Tocca di nuovo questa icona quando batti il primo record della modalità DIFFICILE!",
    .exportHintAdventure = u"Tocca di nuovo questa icona quando batti il primo record della modalità AVVENTURA!",
};

}  // namespace

// A single struct assignment copies all 46 pointers into LanguageStrings, replacing every slot of
// the previous language; the texts stay in their literals, which last for the whole run.
// LoadLanguageStrings calls this when GameStatus.textLanguage is LangItalian (3), and painters
// read the new texts the next time they draw.
void LoadItalianStrings() { LanguageStrings = ItalianStrings; }
