/*
 * Turns a component item's JSON description into controllers, children, relations and transitions
 * on a live component. BuildComponent works in two passes: BuildChild first makes the children in
 * list order, then links that name siblings or controllers are resolved, since a child may refer
 * to one listed after it. The Num, Flag and Str readers replace a missing or wrongly typed field
 * with a fallback, and a child that cannot be made is left out while the rest is still built.
 * s_depth is shared by nested builds and limits how deep item children can go.
 */
#include "platform/uitk/detail/ComponentBuilder.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GButton.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GGroup.h"
#include "platform/uitk/GImage.h"
#include "platform/uitk/GLabel.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GLoader.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/GProgressBar.h"
#include "platform/uitk/GRichTextField.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/Log.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace uitk::detail {

using nlohmann::json;

namespace {

int s_depth = 0;  // nesting of components being built (a component holding itself stops here)
constexpr int kMaxDepth = 32;

std::string Where(const PackageItem& item) { return "package '" + item.owner->name() + "': '" + item.name + "': "; }

// Integers and floats both count, but a quoted "12" gives the fallback. If `j` is not an object,
// find returns end() and the fallback is used too.
float Num(const json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Only true and false count; 0 and 1 are numbers in JSON and give the fallback.
bool Flag(const json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string Str(const json& j, const char* key, const std::string& fallback = {}) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

AlignType ParseAlign(const std::string& s) {
  return s == "center" ? AlignType::Center : s == "right" ? AlignType::Right : AlignType::Left;
}

VertAlignType ParseVAlign(const std::string& s) {
  return s == "middle" ? VertAlignType::Middle : s == "bottom" ? VertAlignType::Bottom : VertAlignType::Top;
}

// Takes a fallback, unlike the alignment parsers, so an absent or unknown word can keep the
// field's present mode.
AutoSizeType ParseAutoSize(const std::string& s, AutoSizeType fallback) {
  if (s == "none") return AutoSizeType::None;
  if (s == "both") return AutoSizeType::Both;
  if (s == "height") return AutoSizeType::Height;
  if (s == "shrink") return AutoSizeType::Shrink;
  return fallback;
}

FillType ParseFill(const std::string& s) {
  if (s == "scale") return FillType::Scale;
  if (s == "scaleMatchHeight") return FillType::ScaleMatchHeight;
  if (s == "scaleMatchWidth") return FillType::ScaleMatchWidth;
  if (s == "scaleFree") return FillType::ScaleFree;
  if (s == "scaleNoBorder") return FillType::ScaleNoBorder;
  return FillType::None;
}

OverflowType ParseOverflow(const std::string& s) {
  return s == "hidden" ? OverflowType::Hidden : s == "scroll" ? OverflowType::Scroll : OverflowType::Visible;
}

void ApplyTextFields(GTextField& t, const json& j) {
  // The sizing rule first: under the default "size to text" a format change would shrink the
  // still empty field and lose its designed size.
  t.autoSize(ParseAutoSize(Str(j, "autoSize"), t.autoSize()));
  // Works on a copy of the present format, so whatever the JSON omits keeps its value, and the
  // changes are applied in one call below.
  TextFormat f = t.textFormat();
  f.font = Str(j, "font", f.font);
  f.size = static_cast<int>(Num(j, "fontSize", static_cast<float>(f.size)));
  if (j.contains("color")) f.color = ParseColor(j["color"], f.color);
  f.bold = Flag(j, "bold", f.bold);
  f.italic = Flag(j, "italic", f.italic);
  f.underline = Flag(j, "underline", f.underline);
  // The key is tested first because ParseAlign turns an empty word into Left, which would
  // overwrite the present alignment.
  if (j.contains("align")) f.align = ParseAlign(Str(j, "align"));
  if (j.contains("verticalAlign")) f.verticalAlign = ParseVAlign(Str(j, "verticalAlign"));
  f.lineSpacing = Num(j, "lineSpacing", f.lineSpacing);
  f.letterSpacing = Num(j, "letterSpacing", f.letterSpacing);
  f.outline = Num(j, "outline", f.outline);
  if (j.contains("outlineColor")) f.outlineColor = ParseColor(j["outlineColor"], f.outlineColor);
  // The sizing mode first: under the default mode the setters below would fit the box to the
  // (still empty) text and lose the size the item gives.
  t.autoSize(ParseAutoSize(Str(j, "autoSize"), t.autoSize()));
  t.textFormat(f);
  t.singleLine(Flag(j, "singleLine", t.singleLine()));
  // Can only switch the variables on; a false here leaves the field as it is.
  if (Flag(j, "templateVars", false)) t.templateVars(true);
  if (GTextInput* input = t.asTextInput()) {
    input->promptText(Str(j, "prompt", input->promptText()));
    input->displayAsPassword(Flag(j, "password", input->displayAsPassword()));
    input->maxLength(static_cast<int>(Num(j, "maxLength", static_cast<float>(input->maxLength()))));
    input->restrict(Str(j, "restrict", input->restrict()));
    input->keyboardType(static_cast<int>(Num(j, "keyboardType", static_cast<float>(input->keyboardType()))));
    input->editable(Flag(j, "editable", input->editable()));
  }
  // The text comes after the format, the sizing mode and the input limits, so it is set with all
  // of them in place.
  if (j.contains("text")) t.text(Str(j, "text"));
  // Rich text with {var=default} shows its defaults from the start.
  if (t.asRichTextField() != nullptr && t.text().find('{') != std::string::npos) t.templateVars(true);
}

// The item a child names with "src" (this package) or "url"; nullptr (logged) when missing.
PackageItem* ChildItem(const PackageItem& owner, const json& j, const std::string& childName, bool& named) {
  // A null result alone is ambiguous: `named` tells the caller whether the child asked for no item
  // at all or asked for one that cannot be used.
  named = false;
  PackageItem* item = nullptr;
  std::string ref;
  // "src" wins over "url" when both are given. It is looked up by name and then by id, in the
  // owner's package only.
  if (j.contains("src")) {
    named = true;
    ref = Str(j, "src");
    item = owner.owner->GetItemByName(ref);
    if (item == nullptr) item = owner.owner->GetItem(ref);
  } else if (j.contains("url") && Str(j, "type") != "loader" && Str(j, "type") != "loader3d") {
    // The else branch leaves out loaders because their "url" is the content to show, not the item
    // the child is made from; BuildChild hands it to the loader later.
    named = true;
    ref = Str(j, "url");
    item = UIPackage::GetItemByURL(ref);
  }
  if (named && item == nullptr) {
    Log(LogLevel::Error, Where(owner) + "child '" + childName + "' names missing item '" + ref + "'; left out");
  } else if (named && item->broken) {
    Log(LogLevel::Error, Where(owner) + "child '" + childName + "' names broken item '" + ref + "'; left out");
    return nullptr;
  }
  return item;
}

// Makes one child, either from the package item it names or from its kind alone. Shared placement
// and state are set first, then the fields of its kind, then the instance overrides. A null result
// means the child is left out.
GObjectPtr BuildChild(const PackageItem& owner, const json& j, int index) {
  const std::string type = Str(j, "type");
  // Unnamed children are called after their list position counted from 0, so the third entry
  // becomes "n2".
  const std::string childName = Str(j, "name", "n" + std::to_string(index));
  bool named = false;
  PackageItem* item = ChildItem(owner, j, childName, named);
  if (named && item == nullptr) return nullptr;

  GObjectPtr child;
  if (item != nullptr) {
    // BuildComponent raises s_depth before it reaches its children, so the outermost build sees 1
    // here and item children are refused once 32 builds are open. Without this a component that
    // contains itself would recurse until the stack ran out. Children made from their kind alone
    // are not limited.
    if (s_depth >= kMaxDepth) {
      Log(LogLevel::Error, Where(owner) + "child '" + childName + "' nests too deep; left out");
      return nullptr;
    }
    // A child typed as a kind ("list", "button") over a plain component item takes that kind.
    static const std::string kComponentKinds[] = {"list",        "tree",   "button",  "label",
                                                  "progressBar", "slider", "comboBox"};
    ObjectCreator creator;
    // The child's type counts only when the item has no extension of its own; otherwise the
    // creator stays empty and CreateObject chooses.
    if (item->type == PackageItemType::Component && item->objectType.empty() &&
        std::find(std::begin(kComponentKinds), std::end(kComponentKinds), type) != std::end(kComponentKinds)) {
      // Passing a creator also bypasses a class registered for the item's URL, because
      // CreateObject asks the factory for one only when the creator is empty.
      creator = [type] { return UIObjectFactory::NewObject(type); };
    }
    // The item's own package is used rather than the owner's, as a "url" may lead to another
    // package.
    child = item->owner->CreateObject(item, creator);
  } else {
    child = UIObjectFactory::NewObject(type);
    if (!child) {
      Log(LogLevel::Error, Where(owner) + "child '" + childName + "' has unknown type '" + type + "'; left out");
      return nullptr;
    }
  }
  if (!child) return nullptr;
  // Replaces the item name CreateObject may have set. Relations and groups find siblings by this
  // name.
  child->name(childName);

  // Absent sizes keep those the child was made with. The graph shapes below are drawn with the
  // same two values.
  const float w = Num(j, "width", child->width());
  const float h = Num(j, "height", child->height());
  child->SetSize(w, h);
  if (auto s = j.find("scale"); s != j.end() && s->is_array() && s->size() == 2) {
    child->SetScale((*s)[0].get<float>(), (*s)[1].get<float>());
  }
  if (auto p = j.find("pivot"); p != j.end() && p->is_array() && p->size() == 2) {
    child->SetPivot((*p)[0].get<float>(), (*p)[1].get<float>(), Flag(j, "anchor", false));
  }
  child->SetXY(Num(j, "x", 0), Num(j, "y", 0));
  child->rotation(Num(j, "rotation", 0));
  child->alpha(Num(j, "alpha", 1));
  child->visible(Flag(j, "visible", true));
  // Defaults to the child's own setting, while visible, grayed and alpha are reset to fixed
  // defaults when absent.
  child->touchable(Flag(j, "touchable", child->touchable()));
  child->grayed(Flag(j, "grayed", false));
  child->sortingOrder(static_cast<int32_t>(Num(j, "sortingOrder", 0)));

  if (GGraph* g = child->asGraph()) {
    const std::string shape = Str(j, "shape", "rect");
    // A missing colour is passed on as a JSON null, which ParseColor answers with the fallback: an
    // opaque white fill, and an opaque black line below.
    const Color fill = ParseColor(j.value("fillColor", json()), Color{1, 1, 1, 1});
    const Color line = ParseColor(j.value("lineColor", json()), Color{0, 0, 0, 1});
    const float lineSize = Num(j, "lineSize", 0);
    if (shape == "roundRect") {
      g->DrawRoundRect(w, h, lineSize, line, fill, Num(j, "radius", 0));
    } else if (shape == "ellipse") {
      g->DrawEllipse(w, h, lineSize, line, fill);
    } else if (shape == "empty") {
      g->Clear();
    } else {
      // Unknown shape words end here too and draw a plain rectangle.
      g->DrawRect(w, h, lineSize, line, fill);
    }
  } else if (GImage* im = child->asImage()) {
    if (j.contains("color")) im->color(ParseColor(j["color"], im->color()));
    im->flip(Flag(j, "flipX", false), Flag(j, "flipY", false));
  } else if (GLoader* l = child->asLoader()) {
    l->fill(ParseFill(Str(j, "fill")));
    l->align(ParseAlign(Str(j, "align")));
    l->verticalAlign(ParseVAlign(Str(j, "verticalAlign")));
    l->autoSize(Flag(j, "autoSize", false));
    if (j.contains("color")) l->color(ParseColor(j["color"], l->color()));
    // Set after the fill, alignment and sizing, so those are in place when the loader gets its
    // address.
    l->url(Str(j, "url"));
  } else if (GTextField* t = child->asTextField()) {
    ApplyTextFields(*t, j);
  } else if (GMovieClip* mc = child->asMovieClip()) {
    mc->playing(Flag(j, "playing", true));
    mc->frame(static_cast<int>(Num(j, "frame", 0)));
    if (j.contains("color")) mc->color(ParseColor(j["color"], mc->color()));
  } else if (GGroup* grp = child->asGroup()) {
    const std::string layout = Str(j, "layout", "none");
    grp->layout(layout == "horizontal" ? GroupLayoutType::Horizontal
                : layout == "vertical" ? GroupLayoutType::Vertical
                                       : GroupLayoutType::None);
    grp->lineGap(Num(j, "lineGap", 0));
    grp->columnGap(Num(j, "columnGap", 0));
  }
  // Stands outside the chain above, so it is tested whichever of those branches was taken.
  if (GList* list = child->asList()) {
    list->defaultItem(Str(j, "defaultItem", list->defaultItem()));
    const std::string layout = Str(j, "layout", "column");
    list->layout(layout == "row"              ? ListLayoutType::SingleRow
                 : layout == "flowHorizontal" ? ListLayoutType::FlowHorizontal
                 : layout == "flowVertical"   ? ListLayoutType::FlowVertical
                                              : ListLayoutType::SingleColumn);
    list->lineGap(Num(j, "lineGap", 0));
    list->columnGap(Num(j, "columnGap", 0));
    list->autoResizeItem(Flag(j, "autoResizeItem", true));
    const std::string mode = Str(j, "selectionMode", "single");
    list->selectionMode(mode == "multiple" ? ListSelectionMode::Multiple
                        : mode == "none"   ? ListSelectionMode::None
                                           : ListSelectionMode::Single);
    // The entries are added after the default item, layout and selection mode are set. An entry
    // for which the list returns null is skipped, and the others are still added.
    if (auto items = j.find("items"); items != j.end() && items->is_array()) {
      for (const json& e : *items) {
        GObject* entry = list->AddItemFromPool(Str(e, "url"));
        if (entry == nullptr) continue;
        if (e.contains("name")) entry->name(Str(e, "name"));
        if (e.contains("title")) entry->text(Str(e, "title"));
        if (e.contains("icon")) entry->icon(Str(e, "icon"));
      }
    }
  }
  // Applied only when the instance gives the key, so that the overflow from the component's own
  // description otherwise stays.
  if (GComponent* com = child->asCom(); com != nullptr && j.contains("overflow")) {
    com->overflow(ParseOverflow(Str(j, "overflow")));
  }
  // Only children made from an item get overrides; for the others there is no item content to
  // replace.
  if (item != nullptr) ApplyInstanceOverrides(*child, j);
  return child;
}

void BuildTransition(GComponent& component, const PackageItem& owner, const json& j) {
  // The transition is added before its entries are checked, so one without a valid "items" array
  // still exists, just empty.
  Transition* t = component.AddTransition(Str(j, "name"));
  auto items = j.find("items");
  if (items == j.end() || !items->is_array()) return;
  // Brings each value form to a list of floats: 5 gives {5}, true gives {1}, [10, 20] gives {10,
  // 20} and "#ff0000" gives {1, 0, 0, 1}. Array elements that are not numbers are dropped, which
  // moves later ones forward.
  auto numbers = [](const json& v) {
    std::vector<float> out;
    if (v.is_number()) out.push_back(v.get<float>());
    if (v.is_boolean()) out.push_back(v.get<bool>() ? 1.0f : 0.0f);
    if (v.is_array()) {
      for (const json& n : v) {
        if (n.is_number()) out.push_back(n.get<float>());
      }
    }
    if (v.is_string()) {
      const Color c = ParseColor(v, Color{});
      out = {c.r, c.g, c.b, c.a};
    }
    return out;
  };
  for (const json& e : *items) {
    TransitionItem item;
    item.time = Num(e, "time", 0);
    item.target = Str(e, "target");
    const std::string type = Str(e, "type", "xy");
    static const std::pair<const char*, TransitionProperty> kTypes[] = {
        {"xy", TransitionProperty::XY},           {"size", TransitionProperty::Size},
        {"scale", TransitionProperty::Scale},     {"pivot", TransitionProperty::Pivot},
        {"alpha", TransitionProperty::Alpha},     {"rotation", TransitionProperty::Rotation},
        {"visible", TransitionProperty::Visible}, {"color", TransitionProperty::Color},
        {"text", TransitionProperty::Text}};
    bool known = false;
    for (const auto& [n, p] : kTypes) {
      if (type == n) {
        item.property = p;
        known = true;
      }
    }
    if (!known) {
      Log(LogLevel::Error, Where(owner) + "transition '" + t->name() + "' has unknown item type '" + type + "'");
      // Drops this entry alone; the transition keeps its others.
      continue;
    }
    // Text has to stay a string, because `numbers` would read it as a colour.
    if (item.property == TransitionProperty::Text) {
      item.text = Str(e, "value");
    } else if (e.contains("value")) {
      item.value = numbers(e["value"]);
    }
    item.relative = Flag(e, "relative", false);
    if (auto tw = e.find("tween"); tw != e.end() && tw->is_object()) {
      // With a tween, the entry's own "value" goes into `value` and the tween's "value" into
      // `endValue`. A tween without a value leaves `endValue` as it was.
      item.tween = true;
      item.duration = Num(*tw, "duration", 0);
      // An absent ease reads as "quadOut", and a name ParseEase does not know ends as the same
      // curve.
      item.ease = ParseEase(Str(*tw, "ease", "quadOut"), tweening::Ease::OutQuad);
      if (tw->contains("value")) item.endValue = numbers((*tw)["value"]);
    }
    t->AddItem(std::move(item));
  }
}

}  // namespace

// Accepts "#RRGGBB" and "#RRGGBBAA", with alpha last. A value of another type, length or content
// gives the fallback as a whole, never a partly read colour.
base::Color ParseColor(const json& value, base::Color fallback) {
  if (!value.is_string()) return fallback;
  const std::string s = value.get<std::string>();
  if (s.size() != 7 && s.size() != 9) return fallback;
  if (s[0] != '#') return fallback;
  // Alpha starts at 1, so a colour with six digits is opaque.
  float channels[4] = {0, 0, 0, 1};
  // Runs three times for 7 characters and four times for 9. "#ff8000" reads ff, 80 and 00, giving
  // 1, 128/255 (about 0.5) and 0.
  for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
    const std::string pair = s.substr(1 + k * 2, 2);
    // Both digits are checked before std::stoi, which would throw on "zz" and quietly read "fz" as
    // 15. The casts matter because isxdigit is undefined for negative char values.
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1]))) {
      return fallback;
    }
    channels[k] = static_cast<float>(std::stoi(pair, nullptr, 16)) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

tweening::Ease ParseEase(std::string_view name, tweening::Ease fallback) {
  if (name == "linear") return tweening::Ease::Linear;
  // The order must match the enum, since the position is turned into an enum value by arithmetic;
  // a family added or moved here has to change there too.
  static constexpr std::string_view kFamilies[] = {"sine", "quad", "cubic",   "quart", "quint",
                                                   "expo", "circ", "elastic", "back",  "bounce"};
  for (size_t f = 0; f < std::size(kFamilies); ++f) {
    if (!name.starts_with(kFamilies[f])) continue;
    const std::string_view rest = name.substr(kFamilies[f].size());
    // For "quadOut" the family index is 1, so the base is 1 + 1 * 3 = 4 and "Out" makes it 5. For
    // "bounceInOut" it is 1 + 9 * 3 = 28, then 30.
    const int base = 1 + static_cast<int>(f) * 3;  // InX, OutX, InOutX follow Linear in the enum
    if (rest == "In") return static_cast<tweening::Ease>(base);
    if (rest == "Out") return static_cast<tweening::Ease>(base + 1);
    if (rest == "InOut") return static_cast<tweening::Ease>(base + 2);
  }
  // Reached also by a bare family name such as "quad" or by different letter case such as
  // "quadout".
  return fallback;
}

// Replaces values of a component with those of one placed instance. Each key is tested first,
// because reading an absent one would give an empty or zero default and wipe what the component
// brought.
void ApplyInstanceOverrides(GObject& child, const json& j) {
  if (GButton* b = child.asButton()) {
    if (j.contains("title")) b->title(Str(j, "title"));
    if (j.contains("icon")) b->icon(Str(j, "icon"));
    if (j.contains("selected")) b->selected(Flag(j, "selected", false));
  } else if (GLabel* l = child.asLabel()) {
    if (j.contains("title")) l->title(Str(j, "title"));
    if (j.contains("icon")) l->icon(Str(j, "icon"));
  } else if (GComboBox* c = child.asComboBox()) {
    // The lists go in before the selected index, so the index is applied to the new entries.
    if (j.contains("items")) c->items(j.value("items", std::vector<std::string>{}));
    if (j.contains("values")) c->values(j.value("values", std::vector<std::string>{}));
    if (j.contains("selectedIndex")) c->selectedIndex(static_cast<int>(Num(j, "selectedIndex", 0)));
  } else if (GProgressBar* p = child.asProgress()) {
    // The maximum goes in before the value, so the value is set against the new range.
    if (j.contains("max")) p->max(Num(j, "max", 100));
    if (j.contains("value")) p->value(Num(j, "value", 0));
  }
  // Text fields are left out because ApplyTextFields has already dealt with their "text", together
  // with the format.
  if (j.contains("text") && child.asTextField() == nullptr) child.text(Str(j, "text"));
}

void BuildComponent(GComponent& component, const PackageItem& item) {
  const json& d = item.description;
  // Paired with the decrement at the end of the function. A return added in between would leave
  // the count raised and make later, unrelated builds hit the limit early.
  ++s_depth;
  component.opaque(Flag(d, "opaque", true));
  if (d.contains("overflow")) component.overflow(ParseOverflow(Str(d, "overflow")));
  // Controllers must exist before the second pass below, where gears look them up by name.
  if (auto cs = d.find("controllers"); cs != d.end() && cs->is_array()) {
    for (const json& c : *cs) {
      Controller* controller = component.AddController(Str(c, "name"));
      if (auto pages = c.find("pages"); pages != c.end() && pages->is_array()) {
        for (const json& p : *pages) {
          // A page is either a bare string or an object with a name and an id; anything else is
          // ignored.
          if (p.is_string()) controller->AddPage(p.get<std::string>());
          if (p.is_object()) controller->AddPage(Str(p, "name"), Str(p, "id"));
        }
      }
      // Without pages there is nothing to select. With pages, an absent "selected" picks the
      // first.
      if (controller->pageCount() > 0) controller->SetSelectedIndex(static_cast<int>(Num(c, "selected", 0)));
    }
  }
  // Pairs each child that was made with its JSON for the second pass; those left out never appear.
  // The raw pointers rely on the component holding its children and on the description staying
  // unchanged meanwhile.
  std::vector<std::pair<GObject*, const json*>> built;
  if (auto children = d.find("children"); children != d.end() && children->is_array()) {
    int index = 0;
    for (const json& c : *children) {
      if (!c.is_object()) {
        Log(LogLevel::Error, Where(item) + "a child is not an object; left out");
        // Skipped entries are counted too, so default names such as "n2" keep matching the
        // position in the JSON list.
        ++index;
        continue;
      }
      GObjectPtr child = BuildChild(item, c, index++);
      if (!child) continue;
      component.AddChild(child);
      built.emplace_back(child.get(), &c);
    }
  }
  // Second pass: what names siblings (relations, groups) and the component's controllers.
  for (auto& [child, j] : built) {
    if (auto rs = j->find("relations"); rs != j->end() && rs->is_array()) {
      for (const json& r : *rs) {
        const std::string target = Str(r, "target");
        // An empty or absent target means the component being built, which ties the child to its
        // parent.
        GObject* to = target.empty() ? static_cast<GObject*>(&component) : component.GetChild(target);
        if (to == nullptr) {
          Log(LogLevel::Error, Where(item) + "relation of '" + child->name() + "' names missing '" + target + "'");
          continue;
        }
        const bool percent = Flag(r, "percent", false);
        // One relation may list several types; they share the target and the percent flag, and an
        // unknown type is skipped without losing the rest.
        for (const json& t : r.value("types", json::array())) {
          const auto type = t.is_string() ? ParseRelationType(t.get<std::string>()) : std::nullopt;
          if (!type) {
            Log(LogLevel::Error, Where(item) + "relation of '" + child->name() + "' has unknown type " + t.dump());
            continue;
          }
          child->AddRelation(to, *type, percent);
        }
      }
    }
    if (auto gear = j->find("gear"); gear != j->end() && gear->is_object()) {
      if (auto display = gear->find("display"); display != gear->end() && display->is_object()) {
        Controller* c = component.GetController(Str(*display, "controller"));
        if (c == nullptr) {
          Log(LogLevel::Error, Where(item) + "gear of '" + child->name() + "' names missing controller '" +
                                   Str(*display, "controller") + "'");
        } else {
          child->SetGearDisplay(c, display->value("pages", std::vector<std::string>{}));
        }
      }
    }
    if (j->contains("group")) {
      // A missing sibling, or one that is not a group, is passed over without a log line, unlike a
      // bad relation or gear.
      GObject* g = component.GetChild(Str(*j, "group"));
      if (g != nullptr && g->asGroup() != nullptr) child->group(g->asGroup());
    }
  }
  // Waits until the loop above has given every child its group, so no group is measured with only
  // part of its members.
  for (int i = 0; i < component.numChildren(); ++i) {
    if (GGroup* g = component.GetChildAt(i)->asGroup()) g->EnsureBoundsCorrect();
  }
  // Targets remain plain names in the transition items and are not checked against the children
  // here. Entries that are not objects are skipped silently.
  if (auto ts = d.find("transitions"); ts != d.end() && ts->is_array()) {
    for (const json& t : *ts) {
      if (t.is_object()) BuildTransition(component, item, t);
    }
  }
  --s_depth;
}

}  // namespace uitk::detail
