// "AppConfigFr": the configuration dialog in French.
#include "src/resources/ansi_text.h"
#include "src/resources/config_template.h"

namespace resources {

namespace {

constexpr ConfigTexts kTexts{
    "Configuration"_ansi,
    "OK"_ansi,
    "Annuler"_ansi,
    "À propos..."_ansi,
    "Changer le mot de passe"_ansi,
    "Mot de passe activé"_ansi,
    "Réglez l’alarme ci-dessous. N’oubliez pas que l’alarme fonctionne sur un cadran de 12\u00A0heures, et "
    "seulement si l’économiseur d’écran est vraiment en marche."_ansi,
    "heures"_ansi,
    "min"_ansi,
    "Alarme activée"_ansi,
    "Permettre de régler l’alarme avec les touches fléchées"_ansi,
    "Cochez la case ci-dessous si vous voulez utiliser les touches fléchées pour déplacer l’aiguille de l’alarme "
    "et pour activer ou désactiver l’alarme. L’alarme est ACTIVÉE quand son aiguille est visible."_ansi,
    "Les touches gauche et droite règlent l’alarme, les touches haut et bas l’activent et la désactivent. De plus, "
    "les touches + et - du pavé numérique déplacent plus vite l’aiguille de l’alarme."_ansi,
    "Cochez la case ci-dessous si vous voulez que l’alarme change la couleur de l’écran au lieu de jouer un son "
    "(elle le fera de toute façon si vous n’avez pas de carte son)."_ansi,
    "Pas de son d’alarme, changer plutôt la couleur de l’écran."_ansi,
    "Réglages de l’alarme"_ansi,
    "Mot de passe"_ansi,
    "Normalement, l’horloge reste au milieu de l’écran. Pour qu’elle se déplace sur l’écran, cochez la case "
    "ci-dessous."_ansi,
    "Faire se déplacer l’horloge sur l’écran"_ansi,
};

}  // namespace

// kTexts can be a template argument because it is a constant with static storage.
const DialogTemplate ConfigTemplateFr = kConfigTemplate<kTexts, kTranslatedLayout>;

}  // namespace resources
