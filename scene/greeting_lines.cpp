// The stored greeting: 17 lines of 35 characters each, shown one after another below the band, from Tovik.
#include "scene/stored_greeting.h"

// Every text is exactly 35 characters of the glyph strip's set; the slots' last 5 bytes stay NUL.
// "HOLYDAY" and "GREETINGS GOES TO" are the greeting as it has always read; they are kept as they are.
const GreetingText storedGreeting = {
    greetingLineCount,
    {
        "   I WISH YOU A MERRY CHRISTMAS    ",
        "AND ALL THE BEST IN THE NEW YEAR...",
        "HAVE A PEACEFUL AND BLESSED HOLYDAY",
        "       GREETINGS GOES TO...        ",
        "  FROSTBYTE.   KALEIDO.   NORDLYS. ",
        "     PIXEL PINE.     ICICLE 9.     ",
        "  MOONBEAM.   TUNDRA.   SLEDGEHOG. ",
        "    QUARTZLINE.      GLIMMER 2.    ",
        "   NIMBUS.     BOREAL.     OWLET.  ",
        "     HEARTH 64.      SNOWDRIFT.    ",
        "   AND TO ALL I HAVE FORGOTTEN...  ",
        "...................................",
        "       CODING BY TOVIK 2005        ",
        "...................................",
        "..............THE END..............",
        "...........TIME TO WRAP............",
        "...................................",
    },
    "Tovik",
};

const char (&GreetingLines)[greetingLineCount][greetingSlotLength] = storedGreeting.lines;
