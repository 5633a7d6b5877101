// medley_plan.cpp -- the running order of the carols, each section with its own key, colours and groove.
#include "medley_plan.h"

namespace {

// Two bars on the dominant with a falling bell figure, leading into the first tune in G.
Carol ComposeIntroduction() {
    Carol carol;
    carol.name = "Introduction";
    // One silent 16-row bar, then four quarter notes in the second bar. This matches the two
    // 16-row D7 chord bars.
    carol.melody = "r/16 | D5/4 C5/4 A4/4 F#4/4";
    carol.chords = "D7/16 | D7/16";
    return carol;
}

}  // namespace

// Each section starts from the MedleySection defaults and sets only what differs. The chorus, for
// example, keeps the glockenspiel an octave up, harmony below the tune and the full kit with its
// fill.
std::vector<MedleySection> PlanMedley() {
    std::vector<MedleySection> sections;

    MedleySection intro;
    intro.carol = ComposeIntroduction();
    intro.melodyLevel = 48;
    intro.accompaniment = Accompaniment::kArpeggio;
    // Eight steps of arpeggioStep rows (2 by default) span 8 * 2 = 16 rows, the length of one bar
    // here.
    intro.arpeggio = {0, 1, 2, 3, 4, 3, 2, 1};
    intro.harmonyLow = 50;
    intro.harmonyLevel = 34;
    intro.bass = BassStyle::kPedal;
    intro.bassLevel = 30;
    intro.groove = Groove::kIntro;
    intro.fill = false;
    // The introduction is two 16-row bars, so 32 rows cut it into exactly one pattern.
    intro.patternRows = 32;
    sections.push_back(intro);

    MedleySection verse;
    verse.carol = TranscribeJingleBellsVerse();
    verse.melodyInstrument = kSoftLead;
    verse.melodyLevel = 55;
    verse.accompaniment = Accompaniment::kArpeggio;
    verse.arpeggio = {0, 2, 1, 2, 3, 2, 1, 2};
    verse.harmonyLow = 55;
    verse.harmonyLevel = 32;
    verse.bass = BassStyle::kTwoBeat;
    verse.groove = Groove::kSleigh;
    verse.drumLevel = 112;
    sections.push_back(verse);

    MedleySection chorus;
    chorus.carol = TranscribeJingleBellsChorus();
    chorus.melodyLevel = 64;
    chorus.harmonyLevel = 40;
    chorus.bass = BassStyle::kWalking;
    sections.push_back(chorus);

    MedleySection deck;
    deck.carol = TranscribeDeckTheHalls();
    // Five semitones up from the written G major puts this carol in C.
    deck.transpose = 5;
    deck.melodyInstrument = kSoftLead;
    // Plays the tune at its written octave instead of the default one octave up.
    deck.melodyOctave = 0;
    deck.melodyLevel = 60;
    deck.harmonyLevel = 36;
    deck.drumLevel = 106;
    sections.push_back(deck);

    MedleySection tree;
    tree.carol = TranscribeOChristmasTree();
    // Two semitones down from G gives F.
    tree.transpose = -2;
    // The replacement bar totals 4 + 4 + 4 = 12 rows, so it fits this carol's 12-row bars. Its
    // chords end on E7 instead of the written G.
    tree.lastBarMelody = "A4/4 G4/4 r/4";
    tree.lastBarChords = "D7/4 G/4 E7/4";
    tree.melodyInstrument = kMusicBox;
    tree.melodyLevel = 62;
    tree.accompaniment = Accompaniment::kCounterLine;
    tree.harmonyInstrument = kWarmPad;
    tree.harmonyLow = 53;
    tree.harmonyHigh = 67;
    tree.harmonyLevel = 34;
    tree.bass = BassStyle::kWaltz;
    tree.bassLevel = 32;
    tree.groove = Groove::kWaltzSoft;
    tree.fill = false;
    tree.drumLevel = 112;
    // 48 rows is four 12-row bars per pattern.
    tree.patternRows = 48;
    sections.push_back(tree);

    MedleySection wish;
    wish.carol = TranscribeWeWishYouAMerryChristmas();
    wish.lastBarMelody = "G4/8 r/4";
    wish.lastBarChords = "G/8 E7/4";
    wish.melodyLevel = 62;
    wish.accompaniment = Accompaniment::kArpeggio;
    // Three steps of 4 rows fill a 12-row bar. The -1 leaves the first step silent, so the broken
    // chord sounds on beats two and three only.
    wish.arpeggio = {-1, 1, 2};
    wish.arpeggioStep = 4;
    wish.harmonyLow = 55;
    wish.harmonyLevel = 36;
    wish.bass = BassStyle::kWaltz;
    wish.groove = Groove::kWaltz;
    wish.patternRows = 48;
    sections.push_back(wish);

    MedleySection lateVerse;
    lateVerse.carol = TranscribeJingleBellsVerse();
    // Two semitones up moves the tune to A. firstBar 8 with barCount 8 plays the second half of
    // the sixteen-bar verse, from its ninth bar to its end.
    lateVerse.transpose = 2;
    lateVerse.firstBar = 8;
    lateVerse.barCount = 8;
    lateVerse.melodyInstrument = kSoftLead;
    lateVerse.melodyLevel = 57;
    lateVerse.accompaniment = Accompaniment::kCounterLine;
    lateVerse.harmonyInstrument = kWarmPad;
    lateVerse.harmonyLow = 57;
    lateVerse.harmonyHigh = 69;
    lateVerse.harmonyLevel = 32;
    lateVerse.bass = BassStyle::kWalking;
    lateVerse.groove = Groove::kSleigh;
    lateVerse.drumLevel = 118;
    lateVerse.patternRows = 32;
    sections.push_back(lateVerse);

    MedleySection finale;
    // The chorus again, also in A, after the shortened verse. This last section closes the planned
    // order.
    finale.carol = TranscribeJingleBellsChorus();
    finale.transpose = 2;
    finale.melodyLevel = 64;
    finale.accompaniment = Accompaniment::kCounterLine;
    finale.harmonyInstrument = kWarmPad;
    finale.harmonyLow = 57;
    finale.harmonyHigh = 71;
    finale.harmonyLevel = 34;
    finale.bass = BassStyle::kWalking;
    finale.patternRows = 32;
    sections.push_back(finale);

    return sections;
}
