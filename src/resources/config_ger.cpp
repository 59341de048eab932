// "AppConfigGer": the configuration dialog in German.
#include "src/resources/ansi_text.h"
#include "src/resources/config_template.h"

namespace resources {

namespace {

// Defines the German texts as compile-time ANSI strings and feeds them to kConfigTemplate, which
// gives each to the control of its field. A letter such as ß takes two bytes in UTF-8 but one in
// code page 1252. AnsiText keeps the size of the source, so the bytes left over stay zero and end
// the string.
constexpr ConfigTexts kTexts{
    "Einstellungen"_ansi,
    "OK"_ansi,
    "Abbrechen"_ansi,
    "Info..."_ansi,
    "Kennwort ändern"_ansi,
    "Kennwortschutz"_ansi,
    "Stellen Sie unten die Weckzeit ein. Denken Sie daran, dass der Wecker eine 12-Stunden-Uhr hat und nur "
    "klingelt, wenn der Bildschirmschoner wirklich läuft."_ansi,
    "Std."_ansi,
    "Min."_ansi,
    "Wecker ein"_ansi,
    "Einstellen der Weckzeit mit den Pfeiltasten erlauben"_ansi,
    "Kreuzen Sie das Kästchen unten an, wenn Sie mit den Pfeiltasten den Weckzeiger bewegen und den Wecker ein- "
    "und ausschalten möchten. Der Wecker ist EIN, wenn der Weckzeiger zu sehen ist."_ansi,
    "Mit den Tasten Links und Rechts stellen Sie die Weckzeit ein, mit Auf und Ab schalten Sie den Wecker ein und "
    "aus. Außerdem bewegen die Tasten + und - auf dem Ziffernblock den Weckzeiger schneller."_ansi,
    "Kreuzen Sie das Kästchen unten an, wenn der Wecker die Farbe des Bildschirms ändern soll, statt einen Ton zu "
    "spielen (das tut er ohnehin, wenn Sie keine Soundkarte haben)."_ansi,
    "Kein Weckton, stattdessen die Bildschirmfarbe ändern."_ansi,
    "Wecker"_ansi,
    "Kennwort"_ansi,
    "Normalerweise bleibt die Uhr in der Mitte des Bildschirms. Kreuzen Sie das Kästchen unten an, damit sie über "
    "den Bildschirm wandert."_ansi,
    "Uhr über den Bildschirm wandern lassen"_ansi,
};

}  // namespace

// Each language file has its own kTexts in an unnamed namespace, so the same expression makes a
// separate template in each.
const DialogTemplate ConfigTemplateGer = kConfigTemplate<kTexts, kTranslatedLayout>;

}  // namespace resources
