// Small letters shown as capitals, typographic marks as plain ones, and base letters composed with their marks.
#include "scene/capital_letters.h"

namespace {

Capitals One(char32_t code) { return Capitals{{code, 0, 0}, 1}; }

// Latin Extended-A pairs a capital with the small letter after it, but for the stretch from Ĺ to Ň, where the
// capital comes second, and the last three pairs (Ź to ž), which start on an odd code.
char32_t LatinExtendedACapital(char32_t code) {
  if (code == 0x0131) return U'I';  // the Turkish dotless i; its capital is the plain I
  if (code == 0x017F) return U'S';  // the long s
  if ((code >= 0x0139 && code <= 0x0148) || (code >= 0x0179 && code <= 0x017E)) return code % 2 == 0 ? code - 1 : code;
  if (code == 0x0138) return code;  // kra has no capital
  return code % 2 == 1 ? code - 1 : code;
}

// Each pair is a capital, a mark, and the character that the two make: as Unicode decomposes it, for the letters
// the font draws.
struct Composition {
  char32_t capital;
  char32_t mark;
  char32_t composed;
};
constexpr Composition compositions[] = {
    {U'A', 0x0300, U'À'},
    {U'A', 0x0301, U'Á'},
    {U'A', 0x0302, U'Â'},
    {U'A', 0x0303, U'Ã'},
    {U'A', 0x0308, U'Ä'},
    {U'A', 0x030A, U'Å'},
    {U'C', 0x0327, U'Ç'},
    {U'E', 0x0300, U'È'},
    {U'E', 0x0301, U'É'},
    {U'E', 0x0302, U'Ê'},
    {U'E', 0x0308, U'Ë'},
    {U'I', 0x0300, U'Ì'},
    {U'I', 0x0301, U'Í'},
    {U'I', 0x0302, U'Î'},
    {U'I', 0x0308, U'Ï'},
    {U'N', 0x0303, U'Ñ'},
    {U'O', 0x0300, U'Ò'},
    {U'O', 0x0301, U'Ó'},
    {U'O', 0x0302, U'Ô'},
    {U'O', 0x0303, U'Õ'},
    {U'O', 0x0308, U'Ö'},
    {U'U', 0x0300, U'Ù'},
    {U'U', 0x0301, U'Ú'},
    {U'U', 0x0302, U'Û'},
    {U'U', 0x0308, U'Ü'},
    {U'Y', 0x0301, U'Ý'},
    {U'A', 0x0304, U'Ā'},
    {U'A', 0x0306, U'Ă'},
    {U'A', 0x0328, U'Ą'},
    {U'C', 0x0301, U'Ć'},
    {U'C', 0x0302, U'Ĉ'},
    {U'C', 0x0307, U'Ċ'},
    {U'C', 0x030C, U'Č'},
    {U'D', 0x030C, U'Ď'},
    {U'E', 0x0304, U'Ē'},
    {U'E', 0x0306, U'Ĕ'},
    {U'E', 0x0307, U'Ė'},
    {U'E', 0x0328, U'Ę'},
    {U'E', 0x030C, U'Ě'},
    {U'G', 0x0302, U'Ĝ'},
    {U'G', 0x0306, U'Ğ'},
    {U'G', 0x0307, U'Ġ'},
    {U'G', 0x0327, U'Ģ'},
    {U'H', 0x0302, U'Ĥ'},
    {U'I', 0x0303, U'Ĩ'},
    {U'I', 0x0304, U'Ī'},
    {U'I', 0x0306, U'Ĭ'},
    {U'I', 0x0328, U'Į'},
    {U'I', 0x0307, U'İ'},
    {U'J', 0x0302, U'Ĵ'},
    {U'K', 0x0327, U'Ķ'},
    {U'L', 0x0301, U'Ĺ'},
    {U'L', 0x0327, U'Ļ'},
    {U'L', 0x030C, U'Ľ'},
    {U'N', 0x0301, U'Ń'},
    {U'N', 0x0327, U'Ņ'},
    {U'N', 0x030C, U'Ň'},
    {U'O', 0x0304, U'Ō'},
    {U'O', 0x0306, U'Ŏ'},
    {U'O', 0x030B, U'Ő'},
    {U'R', 0x0301, U'Ŕ'},
    {U'R', 0x0327, U'Ŗ'},
    {U'R', 0x030C, U'Ř'},
    {U'S', 0x0301, U'Ś'},
    {U'S', 0x0302, U'Ŝ'},
    {U'S', 0x0327, U'Ş'},
    {U'S', 0x030C, U'Š'},
    {U'T', 0x0327, U'Ţ'},
    {U'T', 0x030C, U'Ť'},
    {U'U', 0x0303, U'Ũ'},
    {U'U', 0x0304, U'Ū'},
    {U'U', 0x0306, U'Ŭ'},
    {U'U', 0x030A, U'Ů'},
    {U'U', 0x030B, U'Ű'},
    {U'U', 0x0328, U'Ų'},
    {U'W', 0x0302, U'Ŵ'},
    {U'Y', 0x0302, U'Ŷ'},
    {U'Y', 0x0308, U'Ÿ'},
    {U'Z', 0x0301, U'Ź'},
    {U'Z', 0x0307, U'Ż'},
    {U'Z', 0x030C, U'Ž'},
    {U'S', 0x0326, U'Ș'},
    {U'T', 0x0326, U'Ț'},
    {U'Α', 0x0301, U'Ά'},
    {U'Ε', 0x0301, U'Έ'},
    {U'Η', 0x0301, U'Ή'},
    {U'Ι', 0x0301, U'Ί'},
    {U'Ο', 0x0301, U'Ό'},
    {U'Υ', 0x0301, U'Ύ'},
    {U'Ω', 0x0301, U'Ώ'},
    {U'Ι', 0x0308, U'Ϊ'},
    {U'Υ', 0x0308, U'Ϋ'},
    {U'Е', 0x0300, U'Ѐ'},
    {U'Е', 0x0308, U'Ё'},
    {U'Г', 0x0301, U'Ѓ'},
    {U'І', 0x0308, U'Ї'},
    {U'К', 0x0301, U'Ќ'},
    {U'И', 0x0300, U'Ѝ'},
    {U'У', 0x0306, U'Ў'},
    {U'И', 0x0306, U'Й'},
};

}  // namespace

Capitals CapitalsOf(char32_t code) {
  if (code >= U'a' && code <= U'z') return One(code - 0x20);
  if (code < 0x80) return One(code);
  switch (code) {
    case 0x00A0: return One(U' ');                       // no-break space
    case 0x00B5: return One(0x039C);                     // micro sign: Greek capital mu
    case 0x00DF: case 0x1E9E: return Capitals{{U'S', U'S', 0}, 2};  // ß, and the rare capital ẞ, as SS
    case 0x00FF: return One(0x0178);                     // ÿ
    case 0x0149: return Capitals{{U'\'', U'N', 0}, 2};   // ŉ: an apostrophe and N
    case 0x0219: return One(0x0218);                     // ș
    case 0x021B: return One(0x021A);                     // ț
    case 0x0390: return One(0x03AA);                     // ΐ: the capital with dialytika; no capital has both
    case 0x03B0: return One(0x03AB);                     // ΰ
    case 0x03C2: return One(0x03A3);                     // final sigma
    case 0x03AC: return One(0x0386);                     // ά
    case 0x03CC: return One(0x038C);                     // ό
    case 0x0491: return One(0x0490);                     // ґ
    case 0x02BC: case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: return One(U'\'');
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: return One(U'"');
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: return One(U'-');
    case 0x2026: return Capitals{{U'.', U'.', U'.'}, 3};  // the ellipsis a phone makes of three full stops
    default: break;
  }
  if (code >= 0x00E0 && code <= 0x00FE && code != 0x00F7) return One(code - 0x20);
  if (code >= 0x0100 && code <= 0x017F) return One(LatinExtendedACapital(code));
  if (code >= 0x03AD && code <= 0x03AF) return One(code - 0x25);   // έ ή ί
  if (code >= 0x03B1 && code <= 0x03CB) return One(code - 0x20);   // α to ω, ϊ, ϋ
  if (code >= 0x03CD && code <= 0x03CE) return One(code - 0x3F);   // ύ ώ
  if (code >= 0x0430 && code <= 0x044F) return One(code - 0x20);   // а to я
  if (code >= 0x0450 && code <= 0x045F) return One(code - 0x50);   // ѐ to џ
  return One(code);
}

bool IsCombiningMark(char32_t code) { return code >= 0x0300 && code <= 0x036F; }

char32_t ComposeWithMark(char32_t capital, char32_t mark) {
  for (const Composition& pair : compositions)
    if (pair.capital == capital && pair.mark == mark) return pair.composed;
  return 0;
}
