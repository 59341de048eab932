// "AppConfigSpn": the configuration dialog in Spanish.
#include "src/resources/ansi_text.h"
#include "src/resources/config_template.h"

namespace resources {

namespace {

// Collects the Spanish strings and makes from them the dialog template that dialogs.cpp registers.
// Only wording lives here: ids, styles and order come from MakeConfigItems and positions from the
// layout, so a text can change freely as long as it fits its place. The hours label, for instance,
// has 30 units from x 15 and ends at 45, just before the minutes label at 50.
constexpr ConfigTexts kTexts{
    "Configuración"_ansi,
    "Aceptar"_ansi,
    "Cancelar"_ansi,
    "Acerca de..."_ansi,
    "Cambiar contraseña"_ansi,
    "Contraseña activa"_ansi,
    "Ajuste la alarma aquí abajo. Recuerde que la alarma funciona con un reloj de 12\u00A0horas, y solo si el "
    "protector de pantalla está realmente en marcha."_ansi,
    "horas"_ansi,
    "min"_ansi,
    "Alarma activa"_ansi,
    "Permitir ajustar la alarma con las teclas de flecha"_ansi,
    "Marque la casilla de abajo si desea usar las teclas de flecha para mover la aguja de la alarma y para activar "
    "o desactivar la alarma. La alarma está ACTIVA cuando se ve su aguja."_ansi,
    "Las teclas izquierda y derecha ajustan la alarma, y las teclas arriba y abajo la activan y la desactivan. "
    "Además, las teclas + y - del teclado numérico mueven la aguja de la alarma más deprisa."_ansi,
    "Marque la casilla de abajo si desea que la alarma cambie el color de la pantalla en lugar de emitir un sonido "
    "(lo hará de todos modos si no tiene tarjeta de sonido)."_ansi,
    "Sin sonido de alarma, cambiar el color de la pantalla."_ansi,
    "Ajustes de la alarma"_ansi,
    "Contraseña"_ansi,
    "Normalmente, el reloj se queda en el centro de la pantalla. Para que se desplace por la pantalla, marque la "
    "casilla de abajo."_ansi,
    "Hacer que el reloj se desplace por la pantalla"_ansi,
};

}  // namespace

// The template points to the item array made for this pair of texts and layout, which lives as
// long as the program.
const DialogTemplate ConfigTemplateSpn = kConfigTemplate<kTexts, kTranslatedLayout>;

}  // namespace resources
