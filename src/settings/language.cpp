// Language codes: the English name's first two letters and the language's own.
#include "src/settings/settings.h"

const LanguageCode LanguageCodeTable[9] = {
    {"En", 0}, {"Fr", 1}, {"Ge", 2}, {"It", 3}, {"Sp", 4}, {"We", 5}, {"De", 2}, {"Es", 4}, {"Cy", 5},
};
