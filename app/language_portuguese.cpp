// Portuguese texts.
#include "app/language.h"

namespace {

// The Portuguese texts of every screen, kept inside this file by the unnamed namespace. The
// designated initialisers must name the members in the order LanguageStringsRecord declares them,
// or the record will not compile. A member left out would be value-initialised rather than taken
// from another language. Adjacent literals join into one text at compile time: one "\n" breaks a
// line, and two leave an empty line between paragraphs, as in helpControls and helpAdventure.
// helpBonusList holds five lines, one bonus each. helpHard quotes the easy mode by the word
// titleEasy uses, without its colon.
constexpr LanguageStringsRecord PortugueseStrings = {
    .titleEasy = u"FÁCIL:",
    .titleHard = u"DURAMENTE:",
    .titleAdventure = u"AVENTURA:",
    .showAgain = u"Mostrar novamente",
    .helpIntro = u"Baseado no clássico jogo Snake!",
    .helpGoal = u"Tente comer frutas controlando o caminho da cobra.",
    .helpRemember = u"Não se esqueça de:",
    .helpFruitsLeft = u"Ver quantas frutas faltam para comer.",
    .helpTimeLeft = u"Ver o tempo restante até comer a próxima fruta.",
    .helpControls = u"Você pode virar a cobra tocando na tela ou com as teclas (navegação de 5 direções).\n"
                    u"\n"
                    u"Há obstáculos em cada nível, então tome cuidado para não bater neles.",
    .helpBonusList = u"Você ganha mais uma vida.\n"
                     u"Muitos pontos e mais tamanho.\n"
                     u"Reduz o tamanho da cobra.\n"
                     u"Dá tempo até a próxima fruta.\n"
                     u"Adiciona letras até completar a palavra 'Bonus'.",
    .helpHard = u"Tudo é igual ao 'FÁCIL', exceto:\n"
                u"\n"
                u"1) Você tem menos tempo para cada fruta.\n"
                u"2) A cobra se move muito mais rápido.",
    .helpAdventureTitle = u"Este é o modo aventura!",
    .helpAdventure = u"Aqui as rodadas que você joga podem ser completadas e desbloqueadas.\n"
                     u"\n"
                     u"Quando as sete rodadas de uma área forem desbloqueadas, a rodada do chefe pode ser jogada.\n"
                     u"\n"
                     u"Ao derrotar cada chefe, uma nova área é desbloqueada, e assim por diante.",
    .askSaveExit = u"Salvar e Sair?",
    .askAbandon = u"Abandonar este jogo?",
    .askResetScores = u"Zerar Recordes?",
    .scoresReset = u"Os recordes voltaram ao padrão.",
    .chooseArea = u"Escolha uma área",
    .areaForest = u"A Floresta",
    .areaSwamp = u"O Pântano",
    .areaCountryside = u"O Campo",
    .areaFrozen = u"Terra Gelada",
    .played = u"Jogados:",
    .yes = u"sim",
    .no = u"não",
    .settingsTitle = u"Configurações do jogo",
    .control = u"Controle",
    .useKeys = u"Usar teclas",
    .help = u"Ajuda",
    .enableHelp = u"Ativar ajuda",
    .gameSpeed = u"Velocidade",
    .speedNormal = u"Normal",
    .speedFast = u"Rápido",
    .speedFastest = u"Trovão",
    .soundSettings = u"Ajustes de som",
    .musicSettings = u"Ajustes de música",
    .mute = u"Mute",
    .extras = u"ACRÉSCIMOS:",
    .exportTitle = u"Exporte seu primeiro recorde",
    .wellDone = u"MUITO BEM!",
    .exportInstruction = u"Para exportar sua pontuação,\n"
                         u"digite este código em nosso site:",
    .exportInfo = u"Aqui você poderá exportar seu melhor recorde com um CÓDIGO especial.",
    .exportHintEasy = u"Clique neste ícone de novo quando bater o primeiro recorde do MODO FÁCIL!",
    .exportHintHard = u"Clique neste ícone de novo quando bater o primeiro recorde do MODO DURAMENTE!",
    .exportHintAdventure = u"Clique neste ícone de novo quando bater o primeiro recorde do MODO AVENTURA!",
};

}  // namespace

// Assigns the whole record over the shared LanguageStrings in one step, so every text changes at
// once and nothing from the language loaded before is left behind. Whichever load function ran
// last decides the texts read afterwards. Being constexpr, the record itself is fixed at compile
// time and is only ever copied from.
void LoadPortugueseStrings() { LanguageStrings = PortugueseStrings; }
