// On a desktop with a dark colour scheme the program looks as it does on light colours: every text stands
// out from its face as much (3:1 or more wherever the light look has that; a text faint by design keeps
// its contrast), the fields a user types into keep their faces, and buttons and tiles their outlines.
// The same walk through the pages and the examples runs twice on the painted pixels: on light colours in
// a child process, as the reference, and here under the qt6ct platform theme with its "darker" scheme.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "analysis/pages/pages_globals.h"
#include "colouring/text_contrast.h"
#include "incident/incident_globals.h"
#include "shell/page_globals.h"
#include "shell/page_walk.h"
#include "shell/program_fixture.h"
#include "shell/shell_globals.h"

namespace {

const char kDarkerScheme[] = "/usr/share/qt6ct/colors/darker.conf";

struct Look {
  pf::Rgb face = 0;
  double contrast = 1.0;  // of the letters (or a button's outline) on the face; 0 where none is measured
};
using Looks = std::map<std::string, Look>;

pf::Rect Meet(const pf::Rect& a, const pf::Rect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
  return right > left && bottom > top ? pf::Rect{left, top, right - left, bottom - top} : pf::Rect{};
}

pf::Rect Inset(const pf::Rect& r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

// What of a rectangle shows on screen now, as its control's containers and scroll views cut it.
pf::Rect Visible(int g, pf::Rect r) {
  for (int p = pf::GadgetParent(g); p != 0 && r.w > 0; p = pf::GadgetParent(p))
    r = Meet(
        r, pf::GadgetKind(p) == pf::Kind::ScrollArea ? pf::test::ScrollViewRect(p) : pf::GadgetScreenRect(p));
  return r;
}

bool TypedInto(pf::Kind k) {
  return k == pf::Kind::Field || k == pf::Kind::Date || k == pf::Kind::Combo || k == pf::Kind::ListBox ||
         k == pf::Kind::ListView || k == pf::Kind::Editor;
}

bool Alike(pf::Rgb a, pf::Rgb b) {
  return std::abs(pf::Red(a) - pf::Red(b)) <= 8 && std::abs(pf::Green(a) - pf::Green(b)) <= 8 &&
         std::abs(pf::Blue(a) - pf::Blue(b)) <= 8;
}

class DarkScheme : public PageWalk<ProgramTest> {
 protected:
  void SetUp() override {}  // the test starts the program, once the scheme is chosen

  // The commonest colour of a part of the shot (screen rectangle), and the strongest contrast any pixel
  // of `letters` has with it.
  Look Measure(const pf::Rect& face, const pf::Rect& letters) const {
    std::unordered_map<pf::Rgb, int> counts;
    for (int y = face.y; y < face.Bottom(); ++y)
      for (int x = face.x; x < face.Right(); ++x) ++counts[Pixel(x, y)];
    Look look;
    look.face = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                  return a.second < b.second;
                })->first;
    for (int y = letters.y; y < letters.Bottom(); ++y)
      for (int x = letters.x; x < letters.Right(); ++x)
        look.contrast = std::max(look.contrast, ContrastRatio(look.face, Pixel(x, y)));
    return look;
  }
  pf::Rgb Pixel(int x, int y) const { return pf::PicturePixel(shot_, x - origin_.x, y - origin_.y); }

  // Where a control's letters stand: a text's as painted, a field's or choice's value line, the inside of
  // a list, a reading page, a button or an option.
  static pf::Rect Letters(int g) {
    const pf::Rect box = pf::GadgetScreenRect(g);
    switch (pf::GadgetKind(g)) {
      case pf::Kind::Text:
        return pf::test::ShownTextLines(g).ink;
      case pf::Kind::Field:
      case pf::Kind::Date:
      case pf::Kind::Combo: {
        const pf::test::ShownLine line = pf::test::ShownValueLine(g);
        if (!line.text.empty()) return {line.left, box.y + 3, line.right - line.left, box.h - 6};
        // A box that takes typing as well as choices: its letters and its arrow.
        return pf::GetGadgetText(g).empty() ? pf::Rect{} : Inset(box, 3);
      }
      case pf::Kind::RichViewer:
      case pf::Kind::ListBox:
      case pf::Kind::ListView:
      case pf::Kind::Editor:
      case pf::Kind::Button:
      case pf::Kind::Option:
        return Inset(box, 3);
      default:
        return {};
    }
  }

  void LookAtShown(const std::string& where, int root) override {
    std::vector<int> shown;
    ShownControls(root, shown);
    shot_ = pf::test::GrabMainWindow();
    origin_ = pf::ClientToScreen(pf::kMainWindow, {0, 0});
    for (int g : shown) {
      const pf::Kind kind = pf::GadgetKind(g);
      const std::string key = where + ": control " + std::to_string(g);
      const pf::Rect box = Visible(g, pf::GadgetScreenRect(g));
      if (box.w <= 6 || box.h <= 6) continue;
      const pf::Rect face = TypedInto(kind) ? Inset(box, 3) : box;
      const pf::Rect letters = Visible(g, Letters(g));
      if (letters.w > 0)
        looks_[key] = Measure(face, letters);
      else if (TypedInto(kind))
        looks_[key] = Look{Measure(face, {}).face, 0};
      // A tile's or a button's outline on the face it surrounds.
      if (pf::test::HasBorder(g) || kind == pf::Kind::Button) {
        const int left = pf::GadgetScreenRect(g).x;
        if (left >= box.x) looks_[key + " outline"] = Measure(face, {left, box.y + box.h / 2, 1, 1});
      }
      if (where_.emplace(key, pf::GetGadgetText(g)).second) kinds_[key] = kind;
    }
    pf::ResizePicture(shot_, 1, 1);  // its pixels are not needed again
  }

  Looks Walk() {
    ProgramTest::SetUp();
    WalkEveryPage();
    return looks_;
  }

  // The incident example's first step with the first drop-down list and the date field's calendar open
  // in turn, each measured whole as it shows.
  Looks OpenDropDowns() {
    ProgramTest::SetUp();
    Click(HomeTile(2));
    Click(TopTabGadget(2));
    Click(SecondTabGadget(9));
    Click(IncidentExampleTile);
    ClickRow(ExampleIncidentList, 0);
    std::vector<int> shown;
    ShownControls(ShownRoot, shown);
    for (const pf::Kind kind : {pf::Kind::Combo, pf::Kind::Date}) {
      const auto g =
          std::find_if(shown.begin(), shown.end(), [kind](int c) { return pf::GadgetKind(c) == kind; });
      if (g == shown.end()) continue;
      const pf::Rect box = pf::GadgetScreenRect(*g);
      pf::test::Click(*g, box.w - 8, box.h / 2);  // on its arrow
      shot_ = pf::test::GrabOpenPopup();
      if (shot_ == 0) continue;
      origin_ = {0, 0};
      const pf::Rect all{0, 0, pf::PictureWidth(shot_), pf::PictureHeight(shot_)};
      const std::string key = "the drop-down of control " + std::to_string(*g);
      looks_[key] = Measure(all, all);
      where_[key] = pf::GetGadgetText(*g);
      kinds_[key] = kind;
      pf::test::KeyPress(pf::vk::kEscape);
      Pump();
    }
    return looks_;
  }

  // Measures on light colours, in a child process started now, the looks that `look` gathers;
  // `WaitForLooks` gives them once it ends.
  pid_t StartOnLightColours(const std::function<Looks()>& look, const std::string& file) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    ::unsetenv("QT_QPA_PLATFORMTHEME");
    std::ofstream out(file);
    for (const auto& [key, seen] : look()) out << key << '\t' << seen.face << '\t' << seen.contrast << '\n';
    out.close();
    TearDown();
    ::_exit(out ? 0 : 1);
  }
  static Looks WaitForLooks(pid_t child, const std::string& file) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the look on light colours broke off";
    Looks looks;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      const auto tab = line.find('\t'), tab2 = line.rfind('\t');
      looks[line.substr(0, tab)] =
          Look{pf::Rgb(std::stoul(line.substr(tab + 1, tab2 - tab - 1))), std::stod(line.substr(tab2 + 1))};
    }
    std::filesystem::remove(file);
    return looks;
  }

  // The looks `look` gathers on light colours (in a child process, at the same time) and under the qt6ct
  // platform theme with its dark scheme, from a folder of its settings as a desktop holds them.
  std::pair<Looks, Looks> OnLightAndDark(const std::function<Looks()>& look) {
    char lightFile[] = "/tmp/quillmark-light-XXXXXX";
    const int fd = ::mkstemp(lightFile);
    EXPECT_GE(fd, 0);
    ::close(fd);
    const pid_t child = StartOnLightColours(look, lightFile);
    EXPECT_GT(child, 0);

    char pattern[] = "/tmp/quillmark-dark-XXXXXX";
    const std::filesystem::path settings = ::mkdtemp(pattern);
    std::filesystem::create_directories(settings / "qt6ct");
    std::ofstream(settings / "qt6ct" / "qt6ct.conf")
        << "[Appearance]\ncustom_palette=true\ncolor_scheme_path=" << kDarkerScheme << "\nstyle=Fusion\n";
    ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
    ::setenv("QT_QPA_PLATFORMTHEME", "qt6ct", 1);
    Looks dark = look();
    std::filesystem::remove_all(settings);
    return {WaitForLooks(child, lightFile), std::move(dark)};
  }

  // Every text stands out on dark as on light colours (3:1 at least where it did so there), and the
  // controls a user types into keep their faces. Gives how many contrasts were compared.
  int ExpectAsOnLightColours(const Looks& light, const Looks& dark) {
    // The theme was loaded and hands out its dark scheme: the program declines it.
    const pf::Rgb desktop = pf::test::DesktopWindowColour();
    EXPECT_LT(ContrastRatio(desktop, 0x000000), 1.5)
        << "the desktop's window colour is " << std::hex << desktop;
    EXPECT_EQ(dark.size(), light.size());
    int measured = 0;
    for (const auto& [key, ref] : light) {
      const auto it = dark.find(key);
      if (it == dark.end()) {
        ADD_FAILURE() << key << " is measured on light colours only";
        continue;
      }
      const Look& seen = it->second;
      SCOPED_TRACE(key + " \"" + where_[key.substr(0, key.find(" outline"))] + "\"");
      if (ref.contrast > 0) {
        ++measured;
        const double wanted = ref.contrast >= 3 ? 3.0 : ref.contrast * 0.95;
        EXPECT_GE(seen.contrast, wanted) << "on light colours " << ref.contrast << ":1, on dark "
                                         << seen.contrast << ":1; letters on " << std::hex << seen.face;
      }
      if (TypedInto(kinds_[key])) {
        EXPECT_TRUE(Alike(seen.face, ref.face))
            << "face " << std::hex << seen.face << " on dark, " << ref.face << " on light";
      }
    }
    return measured;
  }

  int shot_ = 0;
  pf::Point origin_;
  Looks looks_;
  std::map<std::string, std::string> where_;
  std::map<std::string, pf::Kind> kinds_;
};

TEST_F(DarkScheme, EveryPageLooksAsOnLightColours) {
  if (!std::filesystem::exists(kDarkerScheme)) GTEST_SKIP() << "qt6ct is not installed (package qt6ct)";
  const auto [light, dark] = OnLightAndDark([this] { return Walk(); });
  ASSERT_GT(light.size(), 3000u);  // the walk met the pages' controls
  EXPECT_GT(ExpectAsOnLightColours(light, dark), 2500);
}

// The drop-down lists and calendars are the window's own: they open in its colours.
TEST_F(DarkScheme, DropDownsOpenAsOnLightColours) {
  if (!std::filesystem::exists(kDarkerScheme)) GTEST_SKIP() << "qt6ct is not installed (package qt6ct)";
  const auto [light, dark] = OnLightAndDark([this] { return OpenDropDowns(); });
  ASSERT_EQ(light.size(), 2u);  // a list and a calendar
  EXPECT_EQ(ExpectAsOnLightColours(light, dark), 2);
}

}  // namespace
