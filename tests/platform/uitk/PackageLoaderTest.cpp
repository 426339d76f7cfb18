// Loading packages: items by name, id and url; components with their children; and every
// fault (bad JSON, missing description, missing or broken items) as one error line, no crash.
#include <SDL.h>

#include "UiTestSupport.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GButton.h"
#include "platform/uitk/GImage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GRichTextField.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/UIObjectFactory.h"

namespace uitk::testing {
namespace {

using PackageLoader = StageTest;

// A package is registered under both a name and an id, and its items likewise, so either can be
// used to look one up. The last check wants an empty log, which means that none of the failed
// lookups in this test may report an error.
TEST_F(PackageLoader, ItemsAreFoundByNameIdAndUrl) {
  UIPackage* pkg = LoadSample();
  ASSERT_NE(pkg, nullptr);
  // Adding a name that is already loaded returns the package that exists, so pointers into it
  // taken earlier still match.
  EXPECT_EQ(UIPackage::AddPackage("Sample", UIPackage::DirectoryLoader(FixtureDir())), pkg);
  EXPECT_EQ(UIPackage::GetByName("Sample"), pkg);
  EXPECT_EQ(UIPackage::GetById("smp1"), pkg);
  PackageItem* button = pkg->GetItemByName("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->url(), "ui://Sample/Button");
  for (const char* url : {"ui://Sample/Button", "ui://Sample/c0", "ui://smp1/Button", "ui://smp1c0"}) {
    EXPECT_EQ(UIPackage::GetItemByURL(url), button) << url;
  }
  EXPECT_EQ(UIPackage::GetItemByURL("ui://Sample/Nope"), nullptr);
  EXPECT_EQ(UIPackage::GetItemByURL("Sample/Button"), nullptr);

  PackageItem* dot = pkg->GetItemByName("dot");
  ASSERT_NE(dot, nullptr);
  // ASSERT rather than EXPECT, because the next line reads through the pointer. The item's own
  // width must agree with that of the decoded texture, here 16 for both.
  ASSERT_NE(dot->texture, nullptr);
  EXPECT_EQ(dot->texture->width(), 16);
  EXPECT_EQ(dot->width, 16);
  EXPECT_FALSE(pkg->GetItemByName("click")->bytes.empty());
  // The streamed message is evaluated only when the check fails, that is when logs has an entry,
  // so front() is not called on an empty list.
  EXPECT_TRUE(logs.empty()) << logs.front().text;
}

TEST_F(PackageLoader, ComponentsAreBuiltWithChildrenControllersAndGears) {
  GComponent* screen = ShowMain();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->name(), "Main");
  EXPECT_EQ(screen->resourceURL(), "ui://Sample/Main");
  // A path walks down through nested components by name. Dots and slashes both separate the steps,
  // so the two spellings have to reach the same object.
  GObject* close = screen->GetChildByPath("frame.closeButton");
  ASSERT_NE(close, nullptr);
  ASSERT_NE(close->asButton(), nullptr);
  EXPECT_EQ(close->asButton()->title(), "X");
  EXPECT_EQ(screen->GetChildByPath("frame/closeButton"), close);
  EXPECT_EQ(close->width(), 144);
  // The button's background follows the instance's size, not the item's 320 x 120.
  EXPECT_EQ(close->asCom()->GetChild("bg")->width(), 144);

  // The text is read twice, through the object and through the button's inner text field, to show
  // that the title set on the instance reaches the child that draws it.
  GObject* ok = screen->GetChild("okBtn");
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_EQ(ok->asButton()->GetTextField()->text(), "OK");

  // The controller's page decides which of the two inputs is visible. No call sets visibility
  // here: changing the page has to flip both inputs by itself.
  Controller* type = screen->GetController("type");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->selectedPage(), "email");
  EXPECT_TRUE(screen->GetChild("emailInput")->internalVisible());
  EXPECT_FALSE(screen->GetChild("phoneInput")->internalVisible());
  // Pages have an id apart from their name: selecting id "1" makes the page named "phone" current.
  type->selectedPageId("1");
  EXPECT_EQ(type->selectedPage(), "phone");
  EXPECT_FALSE(screen->GetChild("emailInput")->internalVisible());
  EXPECT_TRUE(screen->GetChild("phoneInput")->internalVisible());

  GTextInput* input = screen->GetChildByPath("emailInput.input")->asTextInput();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->promptText(), "Enter e-mail");
  // The limit of 8 comes from the package, and the typing tests on this same input count on it.
  EXPECT_EQ(input->maxLength(), 8);

  GRichTextField* rich = screen->GetChild("privateText")->asRichTextField();
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->displayText(), "Read the [url=l1]terms[/url] of App.");
  // SetVar and FlushVars together replace the word App that stood in for the variable. The link
  // tag around "terms" has to survive the change.
  rich->SetVar("name", "Brindlekeep")->FlushVars();
  EXPECT_EQ(rich->displayText(), "Read the [url=l1]terms[/url] of Brindlekeep.");

  EXPECT_NE(screen->GetChild("itemList")->asList(), nullptr);
  EXPECT_NE(screen->GetTransition("shake"), nullptr);
  EXPECT_TRUE(logs.empty()) << logs.front().text;
}

TEST_F(PackageLoader, FaultsAreOneClearLineAndNeverACrash) {
  // A row pairs a call that must fail with the text its log line must contain. The act of a row
  // returns true when the failure showed itself as a null result.
  struct Case {
    const char* what;
    std::function<bool()> act;  // true when the call returned nothing
    const char* line;
  };
  // The lambdas in the table hold this loader by reference, so it has to be declared before them
  // and live as long as they are called.
  const ResourceLoader disk = UIPackage::DirectoryLoader(FixtureDir());
  // The rows run in order on the same package registry. The missing item row loads Sample itself,
  // and its && makes the row fail if that load fails, so a null item can't be mistaken for a
  // missing package.
  const std::vector<Case> cases = {
      {"bad JSON", [&] { return UIPackage::AddPackage("Broken", disk) == nullptr; },
       "package 'Broken': Broken/Broken.json is not valid JSON"},
      {"missing description", [&] { return UIPackage::AddPackage("Absent", disk) == nullptr; },
       "package 'Absent': description Absent/Absent.json not found"},
      {"missing item", [&] { return LoadSample() && !UIPackage::CreateObject("Sample", "Nope"); },
       "package 'Sample': has no item 'Nope'"},
      {"package not loaded", [&] { return !UIPackage::CreateObject("Elsewhere", "Main"); },
       "package 'Elsewhere': not loaded"},
      {"url of nothing", [&] { return !UIPackage::CreateObjectFromURL("ui://Sample/Gone"); },
       "no item at ui://Sample/Gone"},
  };
  for (const Case& c : cases) {
    // Cleared before the call, so that the count of one below belongs to this row alone.
    logs.clear();
    EXPECT_TRUE(c.act()) << c.what;
    // ASSERT stops the test here when the count is wrong, since the lines after it index logs[0].
    ASSERT_EQ(logs.size(), 1u) << c.what;
    EXPECT_EQ(logs[0].level, LogLevel::Error) << c.what;
    EXPECT_NE(logs[0].text.find(c.line), std::string::npos) << c.what << ": " << logs[0].text;
    // rfind with a start position of 0 can match only at the very beginning, so this tests for the
    // prefix, while the find above accepts the text anywhere in the line.
    EXPECT_EQ(logs[0].text.rfind("uitk: ", 0), 0u) << c.what;
  }
}

// A bad image spoils its own item and not the package: AddPackage still succeeds, an undecodable
// file and an absent one get different messages, and the good image stays usable.
TEST_F(PackageLoader, BrokenImagesAreMarkedAndLeftOut) {
  UIPackage* pkg = UIPackage::AddPackage("BadImage", UIPackage::DirectoryLoader(FixtureDir()));
  ASSERT_NE(pkg, nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "image 'bad' (BadImage/bad.png) cannot be decoded"));
  EXPECT_TRUE(Logged(LogLevel::Error, "image 'gone' (BadImage/gone.png) not found"));
  EXPECT_TRUE(pkg->GetItemByName("bad")->broken);
  EXPECT_FALSE(pkg->GetItemByName("good")->broken);

  logs.clear();
  // The item is still listed in the package, but making an object from it gives null and a new
  // error, apart from the one logged at load time.
  EXPECT_EQ(UIPackage::CreateObject("BadImage", "bad"), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "item 'bad' could not be loaded"));

  logs.clear();
  auto holder = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("BadImage", "Holder"));
  ASSERT_NE(holder, nullptr);
  // Holder's children that name a broken item or an unknown type are dropped with an error, and
  // the component is still built. What remains is "pic", whose texture width of 4 shows that a
  // real image is behind it.
  EXPECT_EQ(holder->numChildren(), 1);
  ASSERT_NE(holder->GetChild("pic"), nullptr);
  EXPECT_EQ(holder->GetChild("pic")->asImage()->texture()->width(), 4);
  EXPECT_TRUE(Logged(LogLevel::Error, "child 'broken' names broken item 'bad'"));
  EXPECT_TRUE(Logged(LogLevel::Error, "child 'odd' has unknown type 'widget'"));
}

TEST_F(PackageLoader, TheOwnershipFlagDecidesWhoFreesALoadedObject) {
  // Images handed over as surfaces: the toolkit frees only those it was given to own.
  SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  // SDL starts a surface with a refcount of 1, and SDL_FreeSurface lowers it, releasing the memory
  // only at zero. The different widths, 2 and 3, tell the two surfaces apart.
  SDL_Surface* given = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(kept && given);
  ++given->refcount;  // our own hold, so we can watch the toolkit's release
  // The destroy callback below writes to this local by reference, so the package has to be removed
  // before the test returns.
  int soundsFreed = 0;
  // Only the address matters: it stands for a sound object that SDL knows nothing about, which is
  // why the resource brings its own destroy function.
  static int soundObject = 0;
  // The loader answers the description by its type and the other files by path, where the package
  // name comes before the file name. For a file it doesn't know it returns an empty resource.
  const ResourceLoader loader = [&](std::string_view file, ResourceType type) {
    LoadedResource r;
    if (type == ResourceType::Description) {
      const std::string json = R"({"name":"Own","items":[
        {"name":"kept","type":"image","file":"kept.png"},
        {"name":"given","type":"image","file":"given.png"},
        {"name":"beep","type":"sound","file":"beep.wav"}]})";
      r.bytes.assign(json.begin(), json.end());
    } else if (file == "Own/kept.png") {
      // Setting object hands over something already loaded, in place of bytes to decode.
      r.object = kept;
      r.toolkitOwns = false;
    } else if (file == "Own/given.png") {
      r.object = given;
      r.toolkitOwns = true;
    } else if (file == "Own/beep.wav") {
      r.object = &soundObject;
      r.toolkitOwns = true;
      // The right pointer adds 1 and a wrong one 100, so the final count of exactly 1 rules out a
      // missed call, a repeated call and a call with another object.
      r.destroy = [&](void* o) { soundsFreed += o == &soundObject ? 1 : 100; };
    }
    return r;
  };
  UIPackage* pkg = UIPackage::AddPackage("Own", loader);
  ASSERT_NE(pkg, nullptr);
  EXPECT_EQ(pkg->GetItemByName("kept")->texture->width(), 2);
  EXPECT_EQ(pkg->GetItemByName("beep")->object, &soundObject);
  // Removal is what triggers the release, so the refcounts are read after it. The given surface
  // went from 1 to 2 with our hold, and back to 1 when the toolkit let go.
  UIPackage::RemovePackage("Own");
  EXPECT_EQ(UIPackage::GetByName("Own"), nullptr);
  EXPECT_EQ(kept->refcount, 1);   // untouched: still ours
  EXPECT_EQ(given->refcount, 1);  // the toolkit released its hold
  EXPECT_EQ(soundsFreed, 1);
  // Both surfaces are down to the test's own hold, so these two calls release the memory.
  SDL_FreeSurface(kept);
  SDL_FreeSurface(given);
}

// Stands for an owner's class bound to a package item. The counter shows that OnConstruct runs
// once for an object, not once for a child or again later.
class CountingFrame : public GComponent {
 public:
  void OnConstruct() override { ++constructed; }
  int constructed = 0;
};

TEST_F(PackageLoader, ExtensionsMakeTheOwnersClassFromAnItem) {
  LoadSample();
  // Registered after the package was loaded and still effective, so the class is picked when an
  // object is made, not when the package is read.
  UIObjectFactory::SetPackageItemExtension("ui://Sample/Frame", [] { return GObject::Create<CountingFrame>(); });
  auto made = UIPackage::CreateObject("Sample", "Frame");
  // frame only borrows the object: made keeps it alive for the checks that follow.
  auto* frame = dynamic_cast<CountingFrame*>(made.get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->constructed, 1);
  // The extension changes the class of the object, and its children still come from the package
  // item.
  EXPECT_NE(frame->GetChild("closeButton"), nullptr);
  // Also where another component holds it.
  auto screen = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Sample", "Main"));
  EXPECT_NE(dynamic_cast<CountingFrame*>(screen->GetChild("frame")), nullptr);
  // An explicit class wins over the extension.
  auto plain = UIPackage::CreateObjectFromURL("ui://Sample/Frame", [] { return GObject::Create<GComponent>(); });
  // The creator passed with the call is used for this one object, yet the children are built from
  // the item as before.
  EXPECT_EQ(dynamic_cast<CountingFrame*>(plain.get()), nullptr);
  EXPECT_NE(plain->asCom()->GetChild("title"), nullptr);
}

}  // namespace
}  // namespace uitk::testing
