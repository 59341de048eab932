// "AppConfigIt": the configuration dialog in Italian.
#include "src/resources/ansi_text.h"
#include "src/resources/config_template.h"

namespace resources {

namespace {

// Gives the Italian texts to the shared template, which sets them in the same controls as the
// other languages. A field left out at the end would still compile and become a null pointer, so a
// new ConfigTexts field needs a line at the same position in each language file. The curly
// apostrophe is three UTF-8 bytes, E2 80 99; ToAnsi rebuilds U+2019, which code page 1252 holds as
// hex 92.
constexpr ConfigTexts kTexts{
    "Configurazione"_ansi,
    "OK"_ansi,
    "Annulla"_ansi,
    "Informazioni..."_ansi,
    "Cambia password"_ansi,
    "Password attiva"_ansi,
    "Impostare la sveglia qui sotto. Tenere presente che la sveglia usa un orologio di 12\u00A0ore e funziona "
    "solo se il salvaschermo è davvero in esecuzione."_ansi,
    "ore"_ansi,
    "min"_ansi,
    "Sveglia attiva"_ansi,
    "Consentire l’uso dei tasti freccia per impostare la sveglia"_ansi,
    "Selezionare la casella qui sotto se si desidera usare i tasti freccia per spostare la lancetta della sveglia "
    "e per attivare o disattivare la sveglia. La sveglia è ATTIVA quando la sua lancetta è visibile."_ansi,
    "I tasti sinistra e destra impostano la sveglia, i tasti su e giù la attivano e la disattivano. Inoltre, i "
    "tasti + e - del tastierino numerico spostano più velocemente la lancetta della sveglia."_ansi,
    "Selezionare la casella qui sotto se si desidera che la sveglia cambi il colore dello schermo invece di "
    "emettere un suono (lo farà comunque se non è presente una scheda audio)."_ansi,
    "Nessun suono di sveglia, cambiare invece il colore dello schermo."_ansi,
    "Impostazioni sveglia"_ansi,
    "Password"_ansi,
    "Di solito l’orologio resta al centro dello schermo. Per farlo spostare sullo schermo, selezionare la casella "
    "qui sotto."_ansi,
    "Far spostare l’orologio sullo schermo"_ansi,
};

}  // namespace

// Copied from a constant, so no code has to run at start-up to fill it.
const DialogTemplate ConfigTemplateIt = kConfigTemplate<kTexts, kTranslatedLayout>;

}  // namespace resources
