#pragma once
// The program as the user meets it, in-process: the real handler table over
// the embedded windows, the main window loaded and active. Helpers act as the
// user does (click, choose, type) and read back through the property service.

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <functional>
#include <string>

#include "app/ids.h"
#include "app/program_image.h"
#include "forms/description/ids.h"
#include "platform/widget.h"

namespace apptest {

/// A UTF-8 text as the program holds it (GBK).
std::string Gbk(const char* utf8);

/// The content text of an item of the main window (GBK; "" when empty).
std::string TextOf(forms::ItemId item, int index);
std::string BoxText(forms::ItemId box);
bool Visible(forms::ItemId item);

platform::Widget& WidgetOf(forms::WindowId window, forms::ItemId item);
void ClickItem(forms::WindowId window, forms::ItemId item);
/// Clicks into a box, selects all and types `gbk` over it.
void TypeInto(forms::ItemId box, const std::string& gbk);
void ChooseListItem(forms::ItemId list, int index);
void ChoosePage(int page);
/// Runs the loop until `done` or five seconds have passed; whether done.
bool RunUntil(const std::function<bool()>& done);

/// The local time of a calendar date, for the clock seam.
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second);
/// Makes the clock read `t` from now on.
void SetClock(std::time_t t);

class AppTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Ends the running program and starts a fresh one (state cleared).
  void StartProgram();

  app::ProgramImage image_{};
};

}  // namespace apptest
