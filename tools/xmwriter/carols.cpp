// carols.cpp -- public-domain carol tunes and their chords, transcribed in G major with four rows to the quarter note.
#include "carols.h"

// Jingle Bells is Pierpont's (1857); Deck the Halls is a Welsh tune, O Christmas Tree a German folk tune and
// We Wish You a Merry Christmas a West Country carol, all long out of copyright.

Carol TranscribeJingleBellsVerse() {
    Carol carol;
    carol.name = "Jingle Bells (verse)";
    // Each token is a pitch with its octave, or r for a rest, then a slash and a length in rows.
    // With rowsPerBar left at 16, every bar between '|' marks must add up to 16 rows or parsing
    // throws. So "D4/12 D4/2 D4/2" is three quarters' worth on D4, which parses to MIDI 12 * (4 +
    // 1) + 2 = 62, followed by two 2-row notes.
    carol.melody =
        "D4/4 B4/4 A4/4 G4/4 | D4/12 D4/2 D4/2 | D4/4 B4/4 A4/4 G4/4 | E4/16 | "
        "E4/4 C5/4 B4/4 A4/4 | F#4/16 | D5/4 D5/4 C5/4 A4/4 | B4/16 | "
        "D4/4 B4/4 A4/4 G4/4 | D4/16 | D4/4 B4/4 A4/4 G4/4 | E4/12 E4/4 | "
        "E4/4 C5/4 B4/4 A4/4 | D5/4 D5/4 D5/4 D5/4 | E5/4 D5/4 C5/4 A4/4 | G4/12 r/4";
    // One chord per 16-row bar runs alongside the sixteen melody bars. Only the closing bar is
    // split, G/8 D7/8, so that it ends on D7.
    carol.chords =
        "G/16 | G/16 | G/16 | C/16 | Am/16 | D7/16 | D7/16 | G/16 | "
        "G/16 | G/16 | G/16 | C/16 | Am/16 | D7/16 | D7/16 | G/8 D7/8";
    return carol;
}

Carol TranscribeJingleBellsChorus() {
    Carol carol;
    carol.name = "Jingle Bells (chorus)";
    // "G4/6 A4/2" splits a 16-row bar's last eight rows into 6 + 2. A dotted rhythm needs no extra
    // notation beyond the row counts.
    carol.melody =
        "B4/4 B4/4 B4/8 | B4/4 B4/4 B4/8 | B4/4 D5/4 G4/6 A4/2 | B4/16 | "
        "C5/4 C5/4 C5/6 C5/2 | C5/4 B4/4 B4/4 B4/2 B4/2 | B4/4 A4/4 A4/4 B4/4 | A4/8 D5/8 | "
        "B4/4 B4/4 B4/8 | B4/4 B4/4 B4/8 | B4/4 D5/4 G4/6 A4/2 | B4/16 | "
        "C5/4 C5/4 C5/6 C5/2 | C5/4 B4/4 B4/4 B4/2 B4/2 | D5/4 D5/4 C5/4 A4/4 | G4/16";
    carol.chords =
        "G/16 | G/16 | G/16 | G/16 | C/16 | G/16 | A7/16 | D7/16 | "
        "G/16 | G/16 | G/16 | G/16 | C/16 | G/16 | D7/16 | G/16";
    return carol;
}

Carol TranscribeDeckTheHalls() {
    Carol carol;
    carol.name = "Deck the Halls";
    // C#5 goes through the '#' branch of the root reader and becomes MIDI 73. It is the only
    // written accidental here besides the F# of the key.
    carol.melody =
        "D5/6 C5/2 B4/4 A4/4 | G4/4 A4/4 B4/4 G4/4 | A4/2 B4/2 C5/2 A4/2 B4/6 A4/2 | G4/4 F#4/4 G4/8 | "
        "D5/6 C5/2 B4/4 A4/4 | G4/4 A4/4 B4/4 G4/4 | A4/2 B4/2 C5/2 A4/2 B4/6 A4/2 | G4/4 F#4/4 G4/8 | "
        "A4/6 B4/2 C5/4 A4/4 | B4/6 C5/2 D5/4 A4/4 | B4/2 C#5/2 D5/4 E5/2 F#5/2 G5/4 | F#5/4 E5/4 D5/8 | "
        "D5/6 C5/2 B4/4 A4/4 | G4/4 A4/4 B4/4 G4/4 | E5/2 E5/2 E5/2 E5/2 D5/6 C5/2 | B4/4 A4/4 G4/8";
    // Bars that change chord inside the bar, such as "A7/4 D/4 A7/8", must still total 16 rows.
    // They are checked the same way as the melody.
    carol.chords =
        "G/16 | G/16 | D7/8 G/8 | G/4 D7/4 G/8 | "
        "G/16 | G/16 | D7/8 G/8 | G/4 D7/4 G/8 | "
        "D7/16 | G/8 D/8 | A7/4 D/4 A7/8 | D/4 A7/4 D/8 | "
        "G/16 | G/16 | C/8 D7/8 | G/4 D7/4 G/8";
    return carol;
}

Carol TranscribeOChristmasTree() {
    Carol carol;
    carol.name = "O Christmas Tree";
    // Twelve rows per bar is three quarter notes. The melody, the chords and any replacement last
    // bar must all add up to 12 per bar.
    carol.rowsPerBar = 12;
    // One 4-row quarter note before the first bar. It is not counted in the bar check.
    carol.pickup = "D4/4";
    // "G4/3 G4/1" divides one quarter note into 3 rows and 1 row.
    carol.melody =
        "G4/3 G4/1 G4/6 A4/2 | B4/3 B4/1 B4/6 B4/2 | A4/2 B4/2 C5/4 F#4/4 | A4/4 G4/6 D5/2 | "
        "D5/3 B4/1 E5/6 D5/2 | D5/3 C5/1 C5/6 C5/2 | C5/3 A4/1 D5/6 C5/2 | C5/3 B4/1 B4/6 D4/2 | "
        "G4/3 G4/1 G4/6 A4/2 | B4/3 B4/1 B4/6 B4/2 | A4/2 B4/2 C5/4 F#4/4 | A4/4 G4/8";
    carol.chords =
        "G/12 | G/12 | D7/12 | D7/4 G/8 | "
        "G/4 C/8 | D7/12 | D7/12 | D7/4 G/8 | "
        "G/12 | G/12 | D7/12 | D7/4 G/8";
    return carol;
}

Carol TranscribeWeWishYouAMerryChristmas() {
    Carol carol;
    carol.name = "We Wish You a Merry Christmas";
    // Triple time like O Christmas Tree, so each bar below sums to 12 rows, e.g. "G4/4 G4/2 A4/2
    // G4/2 F#4/2" = 4 + 2 + 2 + 2 + 2.
    carol.rowsPerBar = 12;
    carol.pickup = "D4/4";
    carol.melody =
        "G4/4 G4/2 A4/2 G4/2 F#4/2 | E4/4 E4/4 E4/4 | A4/4 A4/2 B4/2 A4/2 G4/2 | F#4/4 D4/4 D4/4 | "
        "B4/4 B4/2 C5/2 B4/2 A4/2 | G4/4 E4/4 D4/2 D4/2 | E4/4 A4/4 F#4/4 | G4/8 D4/4 | "
        "G4/4 G4/4 G4/4 | F#4/8 F#4/4 | G4/4 F#4/4 E4/4 | D4/8 A4/4 | "
        "B4/4 A4/4 G4/4 | D5/4 D4/4 D4/2 D4/2 | E4/4 A4/4 F#4/4 | G4/12";
    // Sixteen chord bars of 12 rows match the sixteen melody bars. "C/4 D7/8" splits one of them 4
    // + 8.
    carol.chords =
        "G/12 | C/12 | A7/12 | D/12 | B7/12 | Em/12 | C/4 D7/8 | G/12 | "
        "G/12 | D/12 | A7/12 | D/12 | G/12 | G/12 | C/4 D7/8 | G/12";
    return carol;
}
