// Before any window: whether the program can reach a display, and the
// toolkit's own texts in Chinese.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <string>

#include "platform/display.h"

namespace {

struct Env {
  const char* platform;  // QT_QPA_PLATFORM, null for unset
  const char* display;
  const char* wayland;
};

void Apply(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

TEST(MissingDisplay, Table) {
  const struct {
    const char* name;
    Env env;
    const char* argument;  // "-platform" value, or null
    bool missing;
  } cases[] = {
      {"a desktop session", {nullptr, ":0", nullptr}, nullptr, false},
      {"a Wayland session", {nullptr, nullptr, "wayland-0"}, nullptr, false},
      {"a terminal without a display", {nullptr, nullptr, nullptr}, nullptr, true},
      {"an empty DISPLAY", {nullptr, "", nullptr}, nullptr, true},
      {"X11 asked for, only Wayland there", {"xcb", nullptr, "wayland-0"}, nullptr, true},
      {"X11 with a Wayland fallback", {"xcb;wayland", nullptr, "wayland-0"}, nullptr, false},
      {"offscreen needs nothing", {"offscreen", nullptr, nullptr}, nullptr, false},
      {"offscreen on the command line", {nullptr, nullptr, nullptr}, "offscreen", false},
  };
  const std::string saved[] = {getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "",
                               getenv("DISPLAY") ? getenv("DISPLAY") : ""};
  const bool had[] = {getenv("QT_QPA_PLATFORM") != nullptr, getenv("DISPLAY") != nullptr};
  for (const auto& c : cases) {
    Apply("QT_QPA_PLATFORM", c.env.platform);
    Apply("DISPLAY", c.env.display);
    Apply("WAYLAND_DISPLAY", c.env.wayland);
    char program[] = "rorimet", flag[] = "-platform";
    std::string value = c.argument ? c.argument : "";
    char* argv[] = {program, flag, value.data(), nullptr};
    const std::string missing = platform::MissingDisplay(c.argument ? 3 : 1, argv);
    EXPECT_EQ(!missing.empty(), c.missing) << c.name;
    if (c.missing) EXPECT_NE(missing.find("xvfb-run"), std::string::npos) << c.name;
  }
  Apply("QT_QPA_PLATFORM", had[0] ? saved[0].c_str() : nullptr);
  Apply("DISPLAY", had[1] ? saved[1].c_str() : nullptr);
  unsetenv("WAYLAND_DISPLAY");
}

}  // namespace

namespace {

// The toolkit's own texts (an edit box's context menu, a message box's
// buttons) are Chinese like every stored text, whatever the locale.
TEST(ToolkitTexts, AreChinese) {
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), "复制(&C)");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK").toStdString(), "确定");
}

}  // namespace
