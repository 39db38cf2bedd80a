/*
 * Converts text between UTF-8 bytes and code points. ToCodePoints reads each lead byte's sequence
 * length, checks its continuation bytes and turns any bad or cut-off sequence into U+FFFD.
 * FromCodePoints writes each code point as one to four bytes, chosen by its range.
 */
#include "shell/text_points.h"

std::u32string ToCodePoints(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = utf8[i];
    // The sequence length comes from the lead byte's high bits. For example, 0xE2 >> 4 is 14, so
    // it starts 3 bytes. A continuation byte (10xxxxxx) given as a lead gets 0, which marks it
    // bad.
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool good = length > 0 && i + std::size_t(length) <= utf8.size();
    for (int k = 1; good && k < length; ++k) {
      const unsigned char next = utf8[i + std::size_t(k)];
      good = (next >> 6) == 2;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(good ? cp : U'\uFFFD');
    // After a bad sequence the decoder moves on by one byte only, so the next byte gets its own
    // chance to start a sequence.
    i += good ? std::size_t(length) : 1;
  }
  return out;
}

std::string FromCodePoints(const std::u32string& text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  return out;
}
