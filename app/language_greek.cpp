// Greek texts. Greek words missing from Tahoma come from the fallback face.
#include "app/language.h"

namespace {

// Every one of the 46 slots is named in member order, which the compiler checks, so none stays
// null and none lands in the wrong slot. The Greek letters are UTF-16 units in u"" literals, so
// the file must be compiled with its saved encoding. The questions end in the ASCII "?" rather
// than the Greek question mark, and mute, 'Bonus' and "site" stay in Latin letters. helpBonusList
// keeps five "\n"-separated lines, one per bonus, and the paragraphs of the longer help texts are
// split by "\n\n".
constexpr LanguageStringsRecord GreekStrings = {
    .titleEasy = u"ΕΥΚΟΛΟ:",
    .titleHard = u"ΔΥΣΚΟΛΟ:",
    .titleAdventure = u"ΠΕΡΙΠΕΤΕΙΑ:",
    .showAgain = u"Να εμφανίζεται ξανά",
    .helpIntro = u"Βασισμένο στο κλασικό Φιδάκι!",
    .helpGoal = u"Φάε φρούτα καθοδηγώντας τη διαδρομή του φιδιού.",
    .helpRemember = u"Μην ξεχνάς να:",
    .helpFruitsLeft = u"Κοιτάς πόσα φρούτα απομένουν για να φας.",
    .helpTimeLeft = u"Κοιτάς τον χρόνο που μένει ως το επόμενο φρούτο.",
    .helpControls = u"Στρίβεις το φίδι πατώντας στην οθόνη ή με τα πλήκτρα (πλοήγηση 5 κατευθύνσεων).\n"
                    u"\n"
                    u"Σε κάθε πίστα υπάρχουν εμπόδια, πρόσεχε να μην πέσεις πάνω τους.",
    .helpBonusList = u"Παίρνεις μία ζωή ακόμα.\n"
                     u"Πολλοί πόντοι και μάκρος.\n"
                     u"Μικραίνει το φίδι.\n"
                     u"Χρόνος ως το νέο φρούτο.\n"
                     u"Γράμματα ώσπου να γραφτεί η λέξη 'Bonus'.",
    .helpHard = u"Όλα είναι ίδια με το 'ΕΥΚΟΛΟ' εκτός από:\n"
                u"\n"
                u"1) Έχεις λιγότερο χρόνο για κάθε φρούτο.\n"
                u"2) Το φίδι κινείται πολύ πιο γρήγορα.",
    .helpAdventureTitle = u"Αυτή είναι η περιπέτεια!",
    .helpAdventure = u"Εδώ οι πίστες που παίζεις μπορούν να ολοκληρωθούν και να ξεκλειδωθούν.\n"
                     u"\n"
                     u"Όταν ξεκλειδωθούν και οι επτά πίστες μιας περιοχής, μπορείς να παίξεις την πίστα του αρχηγού.\n"
                     u"\n"
                     u"Νικώντας κάθε αρχηγό ξεκλειδώνεις μια νέα περιοχή και ούτω καθεξής.",
    .askSaveExit = u"Αποθήκευση και έξοδος?",
    .askAbandon = u"Εγκατάλειψη του παιχνιδιού?",
    .askResetScores = u"Μηδενισμός των ρεκόρ?",
    .scoresReset = u"Τα ρεκόρ επανήλθαν στα αρχικά.",
    .chooseArea = u"Διάλεξε μια περιοχή",
    .areaForest = u"Το Δάσος",
    .areaSwamp = u"Ο Βάλτος",
    .areaCountryside = u"Η Ύπαιθρος",
    .areaFrozen = u"Παγωμένη Γη",
    .played = u"Έπαιξες:",
    .yes = u"ναι",
    .no = u"όχι",
    .settingsTitle = u"Ρυθμίσεις παιχνιδιού",
    .control = u"Χειρισμός",
    .useKeys = u"Πλήκτρα",
    .help = u"Βοήθεια",
    .enableHelp = u"Με βοήθεια",
    .gameSpeed = u"Ταχύτητα",
    .speedNormal = u"Κανονική",
    .speedFast = u"Γρήγορη",
    .speedFastest = u"Γρηγορότερη",
    .soundSettings = u"Ρύθμιση ήχου",
    .musicSettings = u"Ρύθμιση μουσικής",
    .mute = u"Mute",
    .extras = u"ΕΞΤΡΑ:",
    .exportTitle = u"Εξαγωγή πρώτου ρεκόρ",
    .wellDone = u"ΜΠΡΑΒΟ!",
    .exportInstruction = u"Για να εξαγάγεις το σκορ σου,\n"
                         u"δώσε τον κωδικό στο site μας:",
    .exportInfo = u"Εδώ θα μπορείς να εξαγάγεις το καλύτερο ρεκόρ σου με έναν ειδικό ΚΩΔΙΚΟ.",
    .exportHintEasy = u"Πάτησε ξανά αυτό το εικονίδιο όταν ξεπεράσεις το πρώτο ρεκόρ του ΕΥΚΟΛΟΥ!",
    .exportHintHard = u"Πάτησε ξανά αυτό το εικονίδιο όταν ξεπεράσεις το πρώτο ρεκόρ του ΔΥΣΚΟΛΟΥ!",
    .exportHintAdventure = u"Πάτησε ξανά αυτό το εικονίδιο όταν ξεπεράσεις το πρώτο ρεκόρ της ΠΕΡΙΠΕΤΕΙΑΣ!",
};

}  // namespace

// Assigns the whole constant record to LanguageStrings at once, so all 46 slots switch to Greek
// and nothing of the previous language remains; only pointers move, and they point at literals
// that live for the program. LoadLanguageStrings chooses this loader for LangGreek (1).
void LoadGreekStrings() { LanguageStrings = GreekStrings; }
