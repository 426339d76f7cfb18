/*
 * Parses bracket markup into coloured, linked spans and turns clicks on linked text into events.
 * The base class builds its layout from the spans of BuildSpans; LinkAt tests a point against the
 * runs of that layout, and the click handler passes the link it finds on as dataText.
 */
#include "platform/uitk/GRichTextField.h"

#include "platform/uitk/detail/ComponentBuilder.h"

namespace uitk {

GRichTextField::GRichTextField() {
  onClick().Add(
      [this](EventContext& context) {
        const std::string link = LinkAt(GlobalToLocal(context.inputEvent.position));
        if (link.empty()) return;
        EventContext linkContext;
        linkContext.inputEvent = context.inputEvent;
        linkContext.dataText = link;
        if (EventListener* l = FindListener(EventType::ClickLink)) l->Call(linkContext);
      },
      this);
}

std::string GRichTextField::LinkAt(Vector2 local) const {
  const TextLayout& l = layout();
  for (const GlyphRun& run : l.runs) {
    if (run.linkIndex < 0) continue;
    // Right and bottom edges are exclusive, so a point on the border between two touching runs
    // belongs to just one of them.
    if (local.x >= run.x && local.x < run.x + run.width && local.y >= run.y && local.y < run.y + run.height) {
      return l.links[static_cast<size_t>(run.linkIndex)];
    }
  }
  return {};
}

// Text collects in pending and is flushed before a tag changes the colour or link, so it keeps the
// style it was read under: "a[color=#FF0000]b[/color]c" gives three spans. A tag left open lasts
// to the end of the text.
std::vector<TextSpan> GRichTextField::BuildSpans(const std::string& shown) const {
  std::vector<TextSpan> spans;
  std::vector<Color> colors{displayColor()};
  std::string link;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    TextSpan span;
    span.text = std::move(pending);
    span.color = colors.back();
    span.hasColor = true;
    span.link = link;
    spans.push_back(std::move(span));
    pending.clear();
  };
  size_t pos = 0;
  while (pos < shown.size()) {
    if (shown[pos] == '[') {
      const size_t close = shown.find(']', pos);
      if (close != std::string::npos) {
        const std::string_view tag(shown.data() + pos + 1, close - pos - 1);
        bool known = true;
        if (tag.starts_with("color=")) {
          flush();
          colors.push_back(detail::ParseColor(std::string(tag.substr(6)), colors.back()));
        } else if (tag == "/color") {
          flush();
          // The field's own colour stays at the bottom of the stack, so a surplus [/color] changes
          // nothing and colors.back() stays valid.
          if (colors.size() > 1) colors.pop_back();
        } else if (tag.starts_with("url=")) {
          flush();
          link = std::string(tag.substr(4));
        } else if (tag == "/url") {
          flush();
          link.clear();
        } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "u" || tag == "/u") {
          // Weight and slant come from the field's format.
        } else {
          known = false;
        }
        if (known) {
          pos = close + 1;
          continue;
        }
      }
    }
    // For an unknown tag just the '[' is taken as text and scanning goes on right after it, so "[x
    // [b]" shows "[x " and still recognises the [b].
    pending += shown[pos++];
  }
  flush();
  return spans;
}

}  // namespace uitk
