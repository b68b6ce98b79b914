// Spanish texts. Like the save question, they open no question or
// exclamation with an inverted mark.
#include "app/language.h"

namespace {

// The Spanish counterpart of the other language records, with the same members listed in the
// declaration order of LanguageStringsRecord, as designated initialisers require. Adjacent u""
// literals are joined into one text at compile time: a single "\n" ends a line, and two make a
// blank line between paragraphs. helpBonusList keeps one bonus per line, five in all. helpHard
// names the easy mode with the same word as titleEasy. A member missing here would be
// value-initialised, not filled from another language. The record is constexpr and private to this
// file, so the copy below is its only use.
constexpr LanguageStringsRecord SpanishStrings = {
    .titleEasy = u"FÁCIL:",
    .titleHard = u"DIFÍCIL:",
    .titleAdventure = u"AVENTURA:",
    .showAgain = u"Volver a mostrar",
    .helpIntro = u"Basado en el clásico juego Snake!",
    .helpGoal = u"Intenta comer frutas controlando el camino de la serpiente.",
    .helpRemember = u"No te olvides de:",
    .helpFruitsLeft = u"Ver cuántas frutas quedan por comer.",
    .helpTimeLeft = u"Ver el tiempo que queda hasta comer la siguiente fruta.",
    .helpControls = u"Puedes girar la serpiente tocando la pantalla o con las teclas (navegación de 5 direcciones).\n"
                    u"\n"
                    u"Hay obstáculos en cada nivel, así que ten cuidado de no chocar con ellos.",
    .helpBonusList = u"Consigues una vida más.\n"
                     u"Muchos puntos y más tamaño.\n"
                     u"Encoge la serpiente.\n"
                     u"Tiempo hasta la próxima fruta.\n"
                     u"Añade letras hasta completar la palabra 'Bonus'.",
    .helpHard = u"Todo es igual que en 'FÁCIL' excepto:\n"
                u"\n"
                u"1) Tienes menos tiempo para cada fruta.\n"
                u"2) La serpiente se mueve mucho más rápido.",
    .helpAdventureTitle = u"Este es el modo aventura!",
    .helpAdventure = u"Aquí las rondas que juegas se pueden completar y desbloquear.\n"
                     u"\n"
                     u"Cuando las siete rondas de una zona estén desbloqueadas, podrás jugar la ronda del jefe.\n"
                     u"\n"
                     u"Al derrotar a cada jefe se desbloquea una zona nueva, y así sucesivamente.",
    .askSaveExit = u"Guardar y Salir?",
    .askAbandon = u"Abandonar esta partida?",
    .askResetScores = u"Reiniciar Récords?",
    .scoresReset = u"Récords restablecidos.",
    .chooseArea = u"Por favor, elige una zona",
    .areaForest = u"El Bosque",
    .areaSwamp = u"El Pantano",
    .areaCountryside = u"El Campo",
    .areaFrozen = u"Tierra Helada",
    .played = u"Jugadas:",
    .yes = u"sí",
    .no = u"no",
    .settingsTitle = u"Ajustes del juego",
    .control = u"Control",
    .useKeys = u"Usar teclas",
    .help = u"Ayuda",
    .enableHelp = u"Activar ayuda",
    .gameSpeed = u"Velocidad",
    .speedNormal = u"Normal",
    .speedFast = u"Rápido",
    .speedFastest = u"Muy Rápido",
    .soundSettings = u"Ajustes de sonido",
    .musicSettings = u"Ajustes de música",
    .mute = u"Mudo",
    .extras = u"EXTRAS:",
    .exportTitle = u"Exporta tu primer récord",
    .wellDone = u"BIEN HECHO!",
    .exportInstruction = u"Para exportar tu puntuación,\n"
                         u"introduce este código en la web:",
    .exportInfo = u"Aquí podrás exportar tu mejor récord mediante un CÓDIGO especial.",
    .exportHintEasy = u"Pulsa este icono otra vez cuando superes el primer récord del MODO FÁCIL!",
    .exportHintHard = u"Pulsa este icono otra vez cuando superes el primer récord del MODO DIFÍCIL!",
    .exportHintAdventure = u"Pulsa este icono otra vez cuando superes el primer récord del MODO AVENTURA!",
};

}  // namespace

// Overwrites every member of LanguageStrings with the Spanish record in a single assignment. From
// then on every text the game reads is Spanish, until another load function replaces the whole
// record again.
void LoadSpanishStrings() { LanguageStrings = SpanishStrings; }
