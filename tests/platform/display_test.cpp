// Before any window: whether the program can reach a display, and the
// toolkit's own texts in Chinese.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"

namespace {

// The three variables of one case; null means unset.
struct Env {
  const char* platform;  // QT_QPA_PLATFORM, null for unset
  const char* display;
  const char* wayland;
};

// A null value unsets the variable, and any other value overwrites it (the third argument to
// setenv is 1).
void Apply(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

/// Sets the variables the check reads for one test and puts them back.
class DisplayEnvironment : public ::testing::Test {
 protected:
  // XDG_RUNTIME_DIR is saved too, because the tests change it although Set does not.
  static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = getenv(name);
      // The bool records whether the variable was set at all, so an unset variable is unset again
      // rather than set to empty.
      saved_.emplace_back(value != nullptr, value ? value : "");
    }
  }
  void TearDown() override {
    // Values are restored by index, in kNames order.
    for (std::size_t i = 0; i < saved_.size(); ++i) Apply(kNames[i], saved_[i].first ? saved_[i].second.c_str() : nullptr);
  }
  void Set(const Env& env) {
    Apply("QT_QPA_PLATFORM", env.platform);
    Apply("DISPLAY", env.display);
    Apply("WAYLAND_DISPLAY", env.wayland);
  }

 private:
  std::vector<std::pair<bool, std::string>> saved_;
};

// MissingDisplay returns "" when the platform that would be tried can be reached, and otherwise
// one line giving the reason. Stale X, stale Wayland and a live X beside a stale Wayland are told
// apart by the probes.
TEST_F(DisplayEnvironment, WhatTheToolkitWouldTryMustAnswer) {
  // The runtime directory is fixed so that the Wayland socket path is predictable: /run/user/1000
  // plus "/" plus WAYLAND_DISPLAY.
  Apply("XDG_RUNTIME_DIR", "/run/user/1000");
  // Cases: "xcb;wayland" tries each entry in turn, ":nograb" options after the platform name do
  // not matter, "offscreen" needs no display, and a "-platform" argument overrides
  // QT_QPA_PLATFORM.
  const struct {
    const char* name;
    Env env;
    const char* argument;  // "-platform" value, or null
    bool xAnswers;         // at ":0"
    bool waylandAnswers;   // at /run/user/1000/wayland-0
    const char* reason;    // in the line; null: nothing missing
  } cases[] = {
      {"a desktop session", {nullptr, ":0", nullptr}, nullptr, true, false, nullptr},
      {"a Wayland session", {nullptr, nullptr, "wayland-0"}, nullptr, false, true, nullptr},
      {"a terminal without a display", {nullptr, nullptr, nullptr}, nullptr, false, false, "(DISPLAY is not set)"},
      {"an empty DISPLAY", {nullptr, "", nullptr}, nullptr, false, false, "(DISPLAY is not set)"},
      {"a stale DISPLAY", {nullptr, ":0", nullptr}, nullptr, false, false, "no X server answers at DISPLAY=:0)"},
      {"a stale Wayland, no X", {nullptr, nullptr, "wayland-0"}, nullptr, false, false,
       "(DISPLAY is not set; no Wayland compositor listens at WAYLAND_DISPLAY=wayland-0)"},
      {"a stale Wayland beside a live X", {nullptr, ":0", "wayland-0"}, nullptr, true, false, nullptr},
      {"both stale", {nullptr, ":0", "wayland-0"}, nullptr, false, false,
       "(no X server answers at DISPLAY=:0; no Wayland compositor listens at WAYLAND_DISPLAY=wayland-0)"},
      {"X11 asked for, only Wayland there", {"xcb", nullptr, "wayland-0"}, nullptr, false, true, "(DISPLAY is not set)"},
      {"X11 with a Wayland fallback", {"xcb;wayland", nullptr, "wayland-0"}, nullptr, false, true, nullptr},
      {"X11 with options", {"xcb:nograb", ":0", nullptr}, nullptr, true, false, nullptr},
      {"Wayland asked for, none set", {"wayland", ":0", nullptr}, nullptr, true, false, "(WAYLAND_DISPLAY is not set)"},
      {"offscreen needs nothing", {"offscreen", nullptr, nullptr}, nullptr, false, false, nullptr},
      {"offscreen on the command line", {nullptr, nullptr, nullptr}, "offscreen", false, false, nullptr},
      {"the command line over the environment", {"offscreen", nullptr, nullptr}, "xcb", false, false,
       "(DISPLAY is not set)"},
  };
  for (const auto& c : cases) {
    Set(c.env);
    platform::DisplayProbes probes;
    // The fake X probe answers only when the case says so and only for ":0".
    probes.x = [&](const std::string& display) { return c.xAnswers && display == ":0"; };
    probes.wayland = [&](const std::string& path) { return c.waylandAnswers && path == "/run/user/1000/wayland-0"; };
    probes.executable = "/usr/bin/rorimet";
    // argv needs non-const char*, hence the arrays. argc 3 passes "-platform" and its value, while
    // argc 1 passes the program name alone.
    char program[] = "rorimet", flag[] = "-platform";
    std::string value = c.argument ? c.argument : "";
    char* argv[] = {program, flag, value.data(), nullptr};
    const std::string missing = platform::MissingDisplay(c.argument ? 3 : 1, argv, probes);
    if (!c.reason) {
      EXPECT_EQ(missing, "") << c.name;
      continue;
    }
    EXPECT_NE(missing.find(c.reason), std::string::npos) << c.name << ": " << missing;
    // The reason must fit on one line with no newline.
    EXPECT_EQ(missing.find('\n'), std::string::npos) << c.name << ": one line";
  }
}

// The advice ending "e.g. ..." depends on the executable's path. Only a path inside the source
// directory's build tree gets the run-script advice. A sibling directory whose name merely starts
// with the source path gets the installed advice.
TEST_F(DisplayEnvironment, TheAdviceNamesHowThisCopyOfTheProgramStarts) {
  Set({nullptr, nullptr, nullptr});
  const struct {
    const char* name;
    std::string executable;
    const char* advice;
  } cases[] = {
      {"built in the source tree", std::string(RORIMET_SOURCE_DIR) + "/build/debug/src/app/rorimet", "xvfb-run ./run.sh"},
      {"installed", "/usr/bin/rorimet", "xvfb-run rorimet"},
      {"a copy beside the source tree", std::string(RORIMET_SOURCE_DIR) + "-copy/rorimet", "xvfb-run rorimet"},
  };
  for (const auto& c : cases) {
    platform::DisplayProbes probes;
    probes.executable = c.executable;
    char program[] = "rorimet";
    char* argv[] = {program, nullptr};
    const std::string missing = platform::MissingDisplay(1, argv, probes);
    const std::string ending = std::string("e.g. ") + c.advice;
    // ASSERT guards the substr below, whose size difference would wrap if missing were shorter.
    ASSERT_GE(missing.size(), ending.size()) << c.name;
    EXPECT_EQ(missing.substr(missing.size() - ending.size()), ending) << c.name << ": " << missing;
  }
}

// The real probes on sockets of the test's own: a compositor's socket that
// listens, one that nobody listens on any more, and an X display number
// with no server.
TEST_F(DisplayEnvironment, RealProbesConnect) {
  // mkdtemp replaces the XXXXXX in place and returns null on failure.
  char dir[] = "/tmp/rorimet-display-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string live = std::string(dir) + "/wayland-live";
  const std::string stale = std::string(dir) + "/wayland-stale";
  // bound creates a Unix stream socket bound to path, listening only when asked. The stale one is
  // closed at once, leaving a socket file that nobody listens on.
  const auto bound = [](const std::string& path, bool listening) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy stops one byte short of the buffer, and the {} initialisation leaves that byte
    // zero, so the path is always terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    if (listening) {
      EXPECT_EQ(listen(fd, 1), 0);
    }
    return fd;
  };
  const int liveFd = bound(live, true);
  close(bound(stale, false));
  const platform::DisplayProbes probes = platform::RealDisplayProbes();
  EXPECT_TRUE(probes.wayland(live));
  EXPECT_FALSE(probes.wayland(stale));
  EXPECT_FALSE(probes.wayland(std::string(dir) + "/absent"));
  // This check relies on no X server running at display 4711.
  EXPECT_FALSE(probes.x(":4711")) << "no server at display 4711 on this machine";
  EXPECT_FALSE(probes.executable.empty());

  // The call without probes is expected to answer as the real probes do: "" for the live socket
  // and a reason for the stale one.
  Apply("XDG_RUNTIME_DIR", dir);
  Set({nullptr, nullptr, "wayland-live"});
  char program[] = "rorimet";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(platform::MissingDisplay(1, argv), "");
  Set({nullptr, nullptr, "wayland-stale"});
  EXPECT_NE(platform::MissingDisplay(1, argv), "");
  // The sockets are closed and unlinked before rmdir, which only removes an empty directory.
  close(liveFd);
  unlink(live.c_str());
  unlink(stale.c_str());
  rmdir(dir);
}

}  // namespace

namespace {

// The toolkit's own texts (an edit box's context menu, a message box's
// buttons) are Chinese like every stored text, whatever the locale.
TEST(ToolkitTexts, AreChinese) {
  // Both the edit box's menu text and the message box's button text must come back in Chinese from
  // translate().
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), "复制(&C)");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK").toStdString(), "确定");
}

}  // namespace
