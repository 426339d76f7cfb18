/*
 * Turns styled spans into positioned runs in stages: text is decoded to glyphs, glyphs are cut
 * into line ranges, each range is split into runs of one face and one span, and alignment then
 * shifts the finished lines. Glyphs point back to their span by index and byte range, so a run's
 * text is cut straight from the source string. The outline width acts as a margin around the text,
 * in the positions as well as in the final size.
 */
#include "platform/uitk/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/uitk/FontLibrary.h"
#include "platform/uitk/detail/Utf8.h"

namespace uitk {

namespace {

struct Glyph {
  uint32_t cp;
  int span;
  // Byte offset within this glyph's own span, not within the joined text of all spans.
  size_t byteStart;
  size_t byteLen;
  FontFace* face;
  float advance;
};

// Code points from 0x2E80 up, where the CJK blocks begin, allow a line break on either side
// without a space.
bool IsWide(uint32_t cp) { return cp >= 0x2E80; }

float Advance(FontFace* face, uint32_t cp) {
  // With no face or no metrics the glyph adds just its letter spacing to the wrap sum.
  if (face == nullptr) return 0;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face->handle(), cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  return static_cast<float>(advance);
}

}  // namespace

TextLayout TextLayout::Build(FontLibrary& fonts, const std::string& defaultFont, const std::vector<TextSpan>& spans,
                             const TextFormat& format, float wrapWidth, bool singleLine, float boxWidth,
                             float boxHeight) {
  TextLayout out;
  out.fontSize = format.size;
  const std::string& fontName = format.font.empty() ? defaultFont : format.font;
  FontFace* main = fonts.GetFace(fontName, format.size, format.bold);
  // Without a main face the result has no lines and zero size; only fontSize is set.
  if (main == nullptr) return out;

  for (const TextSpan& span : spans) {
    if (!span.link.empty()) out.links.push_back(span.link);
  }

  // Glyphs with their faces; '\n' stays as a marker with no face.
  std::vector<Glyph> glyphs;
  for (size_t s = 0; s < spans.size(); ++s) {
    const std::string& text = spans[s].text;
    for (size_t pos = 0; pos < text.size();) {
      const size_t start = pos;
      const uint32_t cp = detail::NextCodepoint(text, pos);
      if (cp == '\r') continue;
      if (cp == '\n') {
        if (!singleLine) glyphs.push_back({cp, static_cast<int>(s), start, pos - start, nullptr, 0});
        continue;
      }
      FontFace* face = fonts.FaceForGlyph(main, fontName, cp);
      glyphs.push_back({cp, static_cast<int>(s), start, pos - start, face, Advance(face, cp) + format.letterSpacing});
    }
  }

  // Lines as glyph ranges.
  struct Range {
    size_t begin, end;
  };
  std::vector<Range> ranges;
  const bool wrap = wrapWidth > 0 && !singleLine;
  size_t lineStart = 0;
  float x = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].cp == '\n') {
      ranges.push_back({lineStart, i});
      lineStart = i + 1;
      x = 0;
      continue;
    }
    x += glyphs[i].advance;
    // The i == lineStart test keeps at least one glyph on a line, even when that glyph alone is
    // wider than wrapWidth.
    if (!wrap || x <= wrapWidth || i == lineStart) continue;
    // Break after the last space or wide character before i, else before i.
    size_t cut = i;
    // With wrapWidth 50 and glyphs 10 wide, "abc defg" overflows at 'e' (index 5). The search
    // steps back to the space and cuts at 4, so 'd' and 'e' move down and x restarts at 20.
    // Stopping above lineStart means a cut never leaves an empty line.
    for (size_t k = i; k > lineStart; --k) {
      const uint32_t prev = glyphs[k - 1].cp;
      if (prev == ' ' || IsWide(prev) || IsWide(glyphs[k].cp)) {
        cut = k;
        break;
      }
    }
    ranges.push_back({lineStart, cut});
    lineStart = cut;
    while (lineStart < glyphs.size() && glyphs[lineStart].cp == ' ' && lineStart < i) ++lineStart;
    x = 0;
    for (size_t k = lineStart; k <= i; ++k) x += glyphs[k].advance;
  }
  // Pushed even when empty, so empty text or a trailing newline still yields a line.
  ranges.push_back({lineStart, glyphs.size()});

  float y = format.outline;
  for (size_t li = 0; li < ranges.size(); ++li) {
    const Range r = ranges[li];
    TextLine line;
    line.y = y;
    line.firstRun = static_cast<int>(out.runs.size());
    // Starting from the main face gives empty lines a height; a taller fallback face then raises
    // the values for the whole line.
    int lineAscent = main->ascent();
    int lineSkip = main->lineSkip();
    for (size_t i = r.begin; i < r.end; ++i) {
      if (glyphs[i].face == nullptr) continue;
      lineAscent = std::max(lineAscent, glyphs[i].face->ascent());
      lineSkip = std::max(lineSkip, glyphs[i].face->lineSkip());
    }
    float rx = format.outline;
    for (size_t i = r.begin; i < r.end;) {
      size_t j = i + 1;
      while (j < r.end && glyphs[j].face == glyphs[i].face && glyphs[j].span == glyphs[i].span) ++j;
      const Glyph& first = glyphs[i];
      const Glyph& last = glyphs[j - 1];
      const TextSpan& span = spans[first.span];
      GlyphRun run;
      run.face = first.face;
      run.text = span.text.substr(first.byteStart, last.byteStart + last.byteLen - first.byteStart);
      run.x = rx;
      // Puts all runs of the line on one baseline: with a line ascent of 20, a face with ascent 15
      // starts 5 lower.
      run.y = y + static_cast<float>(lineAscent - first.face->ascent());
      run.width =
          static_cast<float>(first.face->MeasureWidth(run.text)) + format.letterSpacing * static_cast<float>(j - i);
      run.height = static_cast<float>(first.face->ascent() - first.face->descent());
      run.color = span.hasColor ? span.color : format.color;
      if (!span.link.empty()) {
        // Spans with an equal link share the index of its first entry, as find stops there.
        run.linkIndex = static_cast<int>(std::find(out.links.begin(), out.links.end(), span.link) - out.links.begin());
      }
      rx += run.width;
      out.runs.push_back(std::move(run));
      i = j;
    }
    line.width = rx - format.outline;
    line.height = static_cast<float>(lineSkip);
    line.runCount = static_cast<int>(out.runs.size()) - line.firstRun;
    out.lines.push_back(line);
    out.textWidth = std::max(out.textWidth, line.width);
    y += line.height + (li + 1 < ranges.size() ? format.lineSpacing : 0);
  }
  // y began at the outline, so this is the bare height. With outline 2 and one line of 30, y ends
  // at 32, the bare height is 30 and the final one 34.
  out.textHeight = y - format.outline;
  out.textWidth += 2 * format.outline;
  out.textHeight += 2 * format.outline;

  // Alignment inside the box.
  const float bw = boxWidth > 0 ? boxWidth : out.textWidth;
  const float bh = boxHeight > 0 ? boxHeight : out.textHeight;
  float dy = 0;
  // Text taller than the box gets a negative shift: 30 in a box of 20 moves up by 5.
  if (format.verticalAlign == VertAlignType::Middle) dy = (bh - out.textHeight) / 2;
  if (format.verticalAlign == VertAlignType::Bottom) dy = bh - out.textHeight;
  for (TextLine& line : out.lines) {
    float dx = 0;
    const float lw = line.width + 2 * format.outline;
    if (format.align == AlignType::Center) dx = (bw - lw) / 2;
    if (format.align == AlignType::Right) dx = bw - lw;
    line.y += dy;
    for (int k = line.firstRun; k < line.firstRun + line.runCount; ++k) {
      out.runs[k].x += dx;
      out.runs[k].y += dy;
    }
  }
  return out;
}

}  // namespace uitk
