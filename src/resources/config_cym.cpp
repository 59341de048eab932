// "AppConfigCym": the configuration dialog in Welsh. Code page 1252 has no
// ŵ or ŷ; the wording needs neither.
#include "src/resources/ansi_text.h"
#include "src/resources/config_template.h"

namespace resources {

namespace {

// Supplies the Welsh wording as constant ANSI strings and builds one dialog template from it. The
// strings meet the ConfigTexts fields by position alone, and as every field is an LPCSTR, two
// swapped lines would still compile and label the wrong controls. Adjacent literals are joined
// before the suffix applies, so _ansi stands once, after the last piece.
constexpr ConfigTexts kTexts{
    "Gosodiadau"_ansi,
    "Iawn"_ansi,
    "Canslo"_ansi,
    "Ynghylch..."_ansi,
    "Newid cyfrinair"_ansi,
    "Cyfrinair ymlaen"_ansi,
    "Gosodwch y larwm isod. Cofiwch fod y larwm yn gweithio ar gloc 12\u00A0awr, a dim ond pan fydd yr arbedwr sgrin "
    "yn rhedeg go iawn y bydd yn gweithio."_ansi,
    "oriau"_ansi,
    "mun."_ansi,
    "Larwm ymlaen"_ansi,
    "Caniatáu defnyddio’r bysellau saeth i osod y larwm"_ansi,
    "Ticiwch y blwch isod os ydych am ddefnyddio’r bysellau saeth i symud bys y larwm ac i droi’r larwm ymlaen ac "
    "i ffwrdd. Mae’r larwm YMLAEN pan fydd bys y larwm i’w weld."_ansi,
    "Mae’r bysellau chwith a de yn gosod y larwm, ac mae’r bysellau i fyny ac i lawr yn ei droi ymlaen ac i "
    "ffwrdd. Hefyd, bydd y bysellau + a - ar y bysellbad rhifol yn symud bysedd y larwm yn gynt."_ansi,
    "Ticiwch y blwch isod os ydych am i’r larwm newid lliw’r sgrin yn lle chwarae sain (bydd yn gwneud hyn beth "
    "bynnag os nad oes gennych gerdyn sain)."_ansi,
    "Dim sain larwm, newid lliw’r sgrin yn lle hynny."_ansi,
    "Gosodiadau’r larwm"_ansi,
    "Cyfrinair"_ansi,
    "Fel arfer, mae’r cloc yn aros yng nghanol y sgrin. I wneud iddo grwydro o gwmpas y sgrin, ticiwch y blwch "
    "isod."_ansi,
    "Gwneud i’r cloc grwydro o gwmpas y sgrin"_ansi,
};

}  // namespace

// The translated layout gives the arrow keys box 280 units against 170 in the English one, room
// for its longer label.
const DialogTemplate ConfigTemplateCym = kConfigTemplate<kTexts, kTranslatedLayout>;

}  // namespace resources
